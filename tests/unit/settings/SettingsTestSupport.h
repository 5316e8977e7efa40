#pragma once
// Files written into a folder a settings test owns.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "support/QtPrinters.h"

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
