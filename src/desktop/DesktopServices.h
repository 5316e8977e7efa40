#pragma once
// DesktopServices: what the player offers the desktop while it runs. It keeps
// the screen awake while a video plays, and answers the desktop's media
// controls over MPRIS. It drives the Player, and asks the window that shows it
// only for what is a window's (DesktopWindow). main.cpp makes one.

#include "desktop/DesktopPlayback.h"
#include "desktop/DesktopWindow.h"
#include "desktop/MprisService.h"
#include "desktop/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>

class Player;

class DesktopServices : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // The session bus; when it is not connected, only the X server's
        // screen saver is kept from blanking.
        QDBusConnection Bus{QString()};
        bool Sandboxed = false;
        MprisService::Options Mpris;
    };

    DesktopServices(Player &Core, DesktopWindow Window, Options Settings, QObject *Parent = nullptr);
    ~DesktopServices() override;

    // Whether the player runs inside a Flatpak or Snap sandbox.
    static bool RunsSandboxed();
    // How many players are on Bus now, each by its MPRIS name.
    static int RunningPlayers(const QDBusConnection &Bus);

    QString BusName() const;
    ScreenSaverInhibitor::Method InhibitMethod() const { return Inhibitor.MethodInUse(); }
    bool KeepsScreenAwake() const { return Inhibitor.Holds(); }
    void SetPackageFolder(const QString &Folder);

private:
    void Update();
    void Close();

    Player &Core;
    QDBusConnection Bus;
    DesktopPlayback Playback = DesktopPlayback::Stopped;
    ScreenSaverInhibitor Inhibitor;
    std::unique_ptr<MprisService> Mpris;
};
