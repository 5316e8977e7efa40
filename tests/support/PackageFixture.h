#pragma once
// PackageFixture: a package folder (Data/ with the test skin, Video/, the
// settings file) in a temporary directory, and the start-up environment of a
// main window on it: the scripted engine, the real secondary windows, and a
// desktop that records the addresses it is asked to open.

#include "app/TMainForm.h"
#include "support/ScriptedMediaControl.h"
#include "windows/SecondaryWindows.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class PackageFixture
{
public:
    PackageFixture();

    QString AppDir() const;                        // with a trailing '/'
    QString PathOf(const QString &Relative) const; // AppDir() + Relative
    void WriteFile(const QString &Relative, const QByteArray &Content);
    void WriteSettings(const QByteArray &Ini); // Data/tovi.ini
    // Writes Data/tovi.ini with a [Video] section naming Video/<id>.mp4 for each
    // ID (files created), plus any further lines.
    void WriteCatalogue(const QStringList &Ids, const QByteArray &MoreSettings = {});

    StartupEnvironment Environment(const QStringList &Parameters = {});
    // Creates the window (not shown) on this package with the scripted engine.
    std::unique_ptr<TMainForm> MakeForm(const QStringList &Parameters = {});

    ScriptedMediaControl *Media = nullptr; // the engine of the last window made
    QStringList Journal;                   // every call of every engine, kept after it is gone
    QList<int> ExitCodes;                  // what Terminate was called with
    QList<QUrl> Opened;                    // the addresses handed to the desktop
    SecondaryWindows Windows;              // splash, hints and the About window, as in the program

private:
    QTemporaryDir Dir;
};
