#pragma once
// A package folder for the benchmarks that make a main window: the demo's
// skin (TOVI_DEMO_DATA names the demo's Data folder) and the start-up of a
// window on it with the scripted engine.

#include "support/ScriptedMediaControl.h"
#include "window/TMainForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct DemoSkinPackage
{
    DemoSkinPackage()
    {
        QDir(Folder.path()).mkpath(QStringLiteral("Data/pics"));
        const QDir Skin(QStringLiteral(TOVI_DEMO_DATA "/pics"));
        for (const QString &Name : Skin.entryList(QDir::Files))
            QFile::copy(Skin.filePath(Name), Folder.filePath(QStringLiteral("Data/pics/") + Name));
    }
    // A window on the package, whose engine Engine is set to when made.
    StartupEnvironment Startup()
    {
        StartupEnvironment Result;
        Result.AppDir = Folder.path() + QLatin1Char('/');
        Result.ExeFileName = QStringLiteral("tovi");
        Result.CreateMediaControl = [this](QWidget *Parent) {
            Engine = new ScriptedMediaControl(Parent);
            return Engine;
        };
        Result.Terminate = [](int) {};
        return Result;
    }

    QTemporaryDir Folder;
    ScriptedMediaControl *Engine = nullptr;
};
