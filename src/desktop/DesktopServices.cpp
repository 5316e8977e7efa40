#include "desktop/DesktopServices.h"

#include "player/Application.h"
#include "player/Player.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>

namespace {

ScreenSaverInhibitor::Options InhibitorOptions(const DesktopWindow &Window, const DesktopServices::Options &Settings)
{
    ScreenSaverInhibitor::Options Inhibit;
    Inhibit.Bus = Settings.Bus;
    Inhibit.Sandboxed = Settings.Sandboxed;
    // Who asks is the player; why is the window's title, the package's caption.
    Inhibit.ApplicationName = QStringLiteral("Tovi");
    Inhibit.ParentWindow = [Handle = Window.PortalHandle] { return Handle ? Handle() : QString(); };
    return Inhibit;
}

// A call the bus answers itself: once the answer is in, every message sent
// before it has left.
void FlushBus(const QDBusConnection &Bus)
{
    Bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                            QStringLiteral("/org/freedesktop/DBus"),
                                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")),
             QDBus::Block, 2000);
}

} // namespace

DesktopServices::DesktopServices(Player &Playing, DesktopWindow Window, Options Settings, QObject *Parent)
    : QObject(Parent), Core(Playing), Bus(Settings.Bus), Inhibitor(InhibitorOptions(Window, Settings))
{
    if (Bus.isConnected())
        Mpris = std::make_unique<MprisService>(Core, std::move(Window), Bus, std::move(Settings.Mpris));
    connect(&Core, &Player::Changed, this, [this] { Application::Guarded([this] { Update(); }); });
    connect(&Core, &Player::Seeked, this, [this] {
        if (Mpris)
            Mpris->PublishSeek();
    });
    connect(&Core, &Player::Closing, this, [this] { Application::Guarded([this] { Close(); }); });
}

DesktopServices::~DesktopServices() = default;

bool DesktopServices::RunsSandboxed()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

int DesktopServices::RunningPlayers(const QDBusConnection &Bus)
{
    if (!Bus.isConnected() || !Bus.interface())
        return 0;
    const QString Instance = MprisService::BaseName + QStringLiteral(".instance");
    int Count = 0;
    for (const QString &Name : Bus.interface()->registeredServiceNames().value()) {
        if (Name == MprisService::BaseName || Name.startsWith(Instance))
            ++Count;
    }
    return Count;
}

QString DesktopServices::BusName() const
{
    return Mpris ? Mpris->BusName() : QString();
}

void DesktopServices::SetPackageFolder(const QString &Folder)
{
    if (Mpris)
        Mpris->SetPackageFolder(Folder);
}

void DesktopServices::Update()
{
    const PlayerStatus Status = Core.Status();
    Playback = DesktopPlaybackOf(Status.PlayState, Playback, Status.MovingOn);
    Inhibitor.SetInhibited(Playback == DesktopPlayback::Playing, Status.Title);
    if (!Mpris)
        return;
    // A player that took to the user's own files is no package's player:
    // later starts hand their links to another, or play them themselves.
    if (Core.PlaysFiles() && !Mpris->Settings().PackageFolder.isEmpty())
        Mpris->SetPackageFolder(QString());
    Mpris->Publish(Status, Playback);
}

void DesktopServices::Close()
{
    // The player stopped the engine: the clients hear so, and the screen saver
    // is free again. The process ends right after this, before the bus's
    // thread would send what is still queued.
    Update();
    Inhibitor.SetInhibited(false, QString());
    if (Mpris)
        Mpris->Close();
    if (Bus.isConnected())
        FlushBus(Bus);
}
