#pragma once
// PackageFixture: a package folder with the test skin, and the start-up
// environment of a main window on it: the scripted engine, the real secondary
// windows, and a desktop that records the addresses it is asked to open.

#include "secondary/SecondaryWindows.h"
#include "support/PackageFolder.h"
#include "support/ScriptedMediaControl.h"
#include "support/ScriptedPreview.h"
#include "window/TMainForm.h"

#include <QUrl>

#include <memory>

class PackageFixture : public PackageFolder
{
public:
    PackageFixture();

    StartupEnvironment Environment(const QStringList &Parameters = {});
    // Creates the window (not shown) on this package with the scripted engine.
    std::unique_ptr<TMainForm> MakeForm(const QStringList &Parameters = {});

    ScriptedMediaControl *Media = nullptr; // the engine of the last window made
    ScriptedPreview *Preview = nullptr;    // the preview pictures the last window made; it owns them
    QStringList Journal;                   // every call of every engine, kept after it is gone
    QList<int> ExitCodes;                  // what Terminate was called with
    QList<QUrl> Opened;                    // the addresses handed to the desktop
    SecondaryWindows Windows;              // splash, hints and the About window, as in the program
    QString MemoryFolder;                  // the memory's folder the windows start with; none by default
};
