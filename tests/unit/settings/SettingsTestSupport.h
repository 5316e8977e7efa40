#pragma once
// Small helpers shared by the settings tests: readable failure output for Qt strings
// and files written into a folder the test owns.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &Text, std::ostream *Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

inline void PrintTo(const QStringList &List, std::ostream *Out)
{
    *Out << '{';
    for (qsizetype I = 0; I < List.size(); ++I) {
        *Out << (I ? ", " : "");
        PrintTo(List[I], Out);
    }
    *Out << '}';
}

// Writes Bytes to Folder/RelativePath, making the folders on the way.
inline QString WriteTestFile(const QString &Folder, const QString &RelativePath, const QByteArray &Bytes)
{
    const QString Path = Folder + u'/' + RelativePath;
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        return QString();
    return Path;
}
