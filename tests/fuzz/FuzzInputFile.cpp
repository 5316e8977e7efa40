/*
 * Puts a fuzz input into a real file and returns its path. The first write makes a folder for the
 * process, later ones reuse it, and a name written again replaces its earlier content. A failed
 * check, here or in a caller, aborts the process.
 */
#include "FuzzInputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString MakeFolder()
{
    const QByteArray Base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QByteArray("/dev/shm")
                                                                               : QFile::encodeName(QDir::tempPath());
    std::string Template = Base.toStdString() + "/tovi-fuzz-XXXXXX";
    // mkdtemp replaces the six X's inside Template itself, so afterwards the string holds the
    // folder's real path.
    if (!mkdtemp(Template.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return QString::fromStdString(Template);
}

QString &Folder()
{
    static QString Made = [] {
        QString Path = MakeFolder();
        std::atexit([] { QDir(Folder()).removeRecursively(); });
        return Path;
    }();
    return Made;
}

} // namespace

QString WriteFuzzInput(const uint8_t *Data, size_t Size, const QString &Name)
{
    const QString Path = Folder() + u'/' + Name;
    const QByteArray Native = QFile::encodeName(Path);
    // Plain system calls: a QFile per run would cost more than many inputs do.
    const int File = open(Native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FuzzCheck(File >= 0, "the input file opens");
    size_t Written = 0;
    // write may take fewer bytes than asked: if 4 of 10 go in, the next call sends 6 from Data +
    // 4. Empty input skips the loop and leaves an empty file.
    while (Written < Size) {
        const ssize_t Now = write(File, Data + Written, Size - Written);
        FuzzCheck(Now > 0, "the input file is written");
        Written += size_t(Now);
    }
    close(File);
    return Path;
}

void FuzzCheck(bool Condition, const char *What)
{
    if (Condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", What);
    std::abort();
}
