#pragma once
// SecondaryWindows: the splash, the hints and the About window as the main
// window reaches them, through its start-up environment. The About window is
// made once, after the main window, whose title is its default caption.

#include <QString>

#include <memory>

struct StartupEnvironment;
class TAboutForm;

class SecondaryWindows
{
public:
    SecondaryWindows();
    ~SecondaryWindows();
    SecondaryWindows(const SecondaryWindows &) = delete;
    SecondaryWindows &operator=(const SecondaryWindows &) = delete;

    // Sets the environment's splash, hints and About functions to these windows.
    void Attach(StartupEnvironment &Environment);

    // Makes the About window of the run, reading its settings and document now.
    void MakeAboutWindow(const QString &AppDir, const QString &SettingsFile, const QString &DefaultCaption);
    TAboutForm *About() const { return AboutWindow.get(); }

private:
    std::unique_ptr<TAboutForm> AboutWindow;
};
