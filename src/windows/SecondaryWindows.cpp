/*
 * Connects the splash, hints and about windows to the environment's callbacks, so that its caller
 * needs none of their classes.
 */
#include "windows/SecondaryWindows.h"

#include "window/TMainForm.h"
#include "windows/Hintsfromini.h"
#include "windows/TAboutForm.h"
#include "windows/TSplashForm.h"

// Defined where TAboutForm is a complete type, which unique_ptr needs to delete it.
SecondaryWindows::SecondaryWindows() = default;
SecondaryWindows::~SecondaryWindows() = default;

void SecondaryWindows::Attach(StartupEnvironment &Environment)
{
    Environment.ShowSplash = [](const QString &AppDir, const QString &SettingsFile) {
        const std::unique_ptr<TSplashForm> Splash = TSplashForm::FromSettings(AppDir, SettingsFile);
        if (Splash && Splash->ShouldShow())
            Splash->exec();
    };
    Environment.LoadHints = [](QWidget *Root, const ProfileFile &Settings) { LoadHints(Root, Settings, QString()); };
    // Reads AboutWindow when called, so Attach may come before MakeAboutWindow; this object must
    // outlive the callback.
    Environment.ShowAbout = [this](QWidget *Over) {
        if (AboutWindow)
            AboutWindow->ShowOver(Over);
    };
}

void SecondaryWindows::MakeAboutWindow(const QString &AppDir, const QString &SettingsFile,
                                       const QString &DefaultCaption)
{
    AboutWindow = std::make_unique<TAboutForm>(AppDir, SettingsFile, DefaultCaption);
}
