// The settings reader on a large file: the time of the first read, of a read
// of the same unchanged file, and of a read after the file was touched (same
// bytes, new modification time), with the process's peak memory. The file is written here in one of three shapes:
//   same       "a=" lines in the section Video (one key name, many times)
//   distinct   "k<number>=v" lines in the section Video (every name new)
//   sections   "[s<number>]" headers each with one key
//   settings_read SHAPE MIB

#include "settings/ProfileFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace {

long PeakKiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

// The next line of the file in the given shape.
QByteArray Line(const char *Shape, long Number)
{
    if (std::strcmp(Shape, "distinct") == 0)
        return "k" + QByteArray::number(qlonglong(Number)) + "=v\n";
    if (std::strcmp(Shape, "sections") == 0)
        return "[s" + QByteArray::number(qlonglong(Number)) + "]\na=\n";
    return "a=\n";
}

// Written in pieces, so making the file costs this process little memory.
bool WriteFile(const QString &Path, const char *Shape, qint64 Bytes)
{
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly))
        return false;
    QByteArray Piece = "[Video]\nFirst=first\n";
    long Number = 0;
    qint64 Written = 0;
    while (Written < Bytes) {
        while (Piece.size() < 1024 * 1024)
            Piece += Line(Shape, Number++);
        Piece.truncate(qMin<qint64>(Piece.size(), Bytes - Written));
        Written += File.write(Piece);
        Piece.clear();
    }
    return true;
}

double CpuSeconds()
{
    timespec Now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
    return double(Now.tv_sec) + double(Now.tv_nsec) / 1e9;
}

// One reader as the player makes it, asked for one key: the time it took, and
// the processor time, which other work on the machine does not stretch.
QByteArray TimedRead(const QString &Path)
{
    QElapsedTimer Timer;
    Timer.start();
    const double Cpu = CpuSeconds();
    const ProfileFile Settings(Path);
    const QString Value = Settings.ReadString(QStringLiteral("Video"), QStringLiteral("First"), QString());
    const double Seconds = Timer.nsecsElapsed() / 1e9;
    if (Value != QLatin1String("first"))
        std::fprintf(stderr, "settings_read: the key was not found\n");
    return QByteArray::number(Seconds, 'f', 3) + " s (cpu " + QByteArray::number(CpuSeconds() - Cpu, 'f', 3) + " s)";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: settings_read same|distinct|sections MIB\n");
        return 2;
    }
    const char *Shape = argv[1];
    const qint64 Bytes = qint64(std::atof(argv[2]) * 1024 * 1024);
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("tovi.ini"));
    if (!WriteFile(Path, Shape, Bytes)) {
        std::fprintf(stderr, "settings_read: cannot write %s\n", qPrintable(Path));
        return 1;
    }
    const long Before = PeakKiB();
    const QByteArray First = TimedRead(Path);
    const QByteArray Again = TimedRead(Path);
    // Touched: the same bytes, a new modification time.
    QFile(Path).setFileTime(QDateTime::currentDateTime().addSecs(1), QFileDevice::FileModificationTime);
    const QByteArray Touched = TimedRead(Path);
    const long After = PeakKiB();
    std::printf("settings_read %s %.1f MiB: first read %s, unchanged %s, touched %s; "
                "peak memory %.0f MiB (%.0f MiB before reading, %.1f x the file)\n",
                Shape, Bytes / 1048576.0, First.constData(), Again.constData(), Touched.constData(), After / 1024.0,
                Before / 1024.0, (After - Before) * 1024.0 / double(Bytes));
    return 0;
}
