#pragma once
// Every file under a folder with the SHA-256 of its contents, to show that
// something left the folder exactly as it was.

#include <QByteArray>
#include <QMap>
#include <QString>

QMap<QString, QByteArray> FolderDigests(const QString &Folder);
