/*
 * Gives the start-up environment its functions for the splash, the hints and the About window.
 * Attach may run before MakeAboutWindow, because the About function looks for the window only when
 * called.
 */
#include "secondary/SecondaryWindows.h"

#include "secondary/Hintsfromini.h"
#include "secondary/TAboutForm.h"
#include "secondary/TSplashForm.h"
#include "window/TMainForm.h"

// Defined here, where TAboutForm is complete, as the unique_ptr needs to delete it.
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
    // Holds this, so this object must outlive any call.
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
