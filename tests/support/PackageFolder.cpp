/*
 * Builds a package on disk. Each path is the temporary folder's root plus a relative part, and
 * both the settings and the catalogue end in WriteFile, which creates missing folders first.
 */
#include "support/PackageFolder.h"

#include "player/Application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PackageFolder::PackageFolder()
{
    // As at the start of the program.
    Application::SetTitle(QStringLiteral("Tovi"));
    QDir(Dir.path()).mkpath(QStringLiteral("Video"));
}

QString PackageFolder::AppDir() const
{
    return Dir.path() + QLatin1Char('/');
}

QString PackageFolder::PathOf(const QString &Relative) const
{
    return AppDir() + Relative;
}

void PackageFolder::WriteFile(const QString &Relative, const QByteArray &Content)
{
    const QString Path = PathOf(Relative);
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        File.write(Content);
}

void PackageFolder::WriteSettings(const QByteArray &Ini)
{
    // Replaces the whole file, so a call after WriteCatalogue drops the catalogue.
    WriteFile(QStringLiteral("Data/tovi.ini"), Ini);
}

void PackageFolder::WriteCatalogue(const QStringList &Ids, const QByteArray &MoreSettings)
{
    // The ID a gives the line a=a.mp4 and the file Video/a.mp4. MoreSettings follows directly, so
    // its keys belong to [Video] until it opens another section.
    QByteArray Ini = "[Video]\n";
    for (const QString &Id : Ids) {
        Ini += Id.toUtf8() + "=" + Id.toUtf8() + ".mp4\n";
        WriteFile(QStringLiteral("Video/") + Id + QStringLiteral(".mp4"), "not really a video");
    }
    WriteSettings(Ini + MoreSettings);
}
