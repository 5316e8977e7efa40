#pragma once
// PackageFolder: a package folder in a temporary directory (Data/ with the
// settings file, Video/ with stand-ins for the videos), for the player's
// tests; PackageFixture adds the skin and a window.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PackageFolder
{
public:
    PackageFolder();

    QString AppDir() const;                        // with a trailing '/'
    QString PathOf(const QString &Relative) const; // AppDir() + Relative
    void WriteFile(const QString &Relative, const QByteArray &Content);
    void WriteSettings(const QByteArray &Ini); // Data/tovi.ini
    // Writes Data/tovi.ini with a [Video] section naming Video/<id>.mp4 for each
    // ID (files created), plus any further lines.
    void WriteCatalogue(const QStringList &Ids, const QByteArray &MoreSettings = {});

private:
    QTemporaryDir Dir;
};
