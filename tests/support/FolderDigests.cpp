/*
 * Walks the folder tree, hidden files included, and reads each file whole to hash it. Keys begin
 * with Folder as passed, so compare only maps made with the same spelling.
 */
#include "support/FolderDigests.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>

QMap<QString, QByteArray> FolderDigests(const QString &Folder)
{
    QMap<QString, QByteArray> Files;
    QDirIterator It(Folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString Path = It.next();
        QFile File(Path);
        File.open(QIODevice::ReadOnly);
        Files.insert(Path, QCryptographicHash::hash(File.readAll(), QCryptographicHash::Sha256));
    }
    return Files;
}
