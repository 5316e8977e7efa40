#include "DesktopTestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

void DesktopFixture::Serve(const QStringList &Parameters, const QByteArray &More, DesktopServices::Options Options)
{
    Start(Parameters, ThreeIds, Caption + More);
    PlayerBus = Bus.Connect(QStringLiteral("player"));
    Options.Bus = PlayerBus;
    DesktopWindow Window;
    Window.Raise = [this] { ++Raised; };
    Window.Quit = [this] { ++Quitted; };
    Services = std::make_unique<DesktopServices>(*Core, std::move(Window), std::move(Options));
}

void DesktopFixture::Settle()
{
    // Messages from one connection arrive in the order sent, and the event
    // loop handles them in the order they came: a ping to every other client
    // of the bus comes back after the calls the player sent before it have
    // been handled. Three rounds: the player's call, the service's answer, and
    // what the player sends on hearing it.
    for (int Round = 0; Round < 3; ++Round) {
        const QStringList Names = PlayerBus.interface()->registeredServiceNames().value();
        for (const QString &Name : Names) {
            if (!Name.startsWith(u':') || Name == PlayerBus.baseService())
                continue;
            PrivateBus::Call(PlayerBus, QDBusMessage::createMethodCall(Name, QStringLiteral("/"),
                                                                       QStringLiteral("org.freedesktop.DBus.Peer"),
                                                                       QStringLiteral("Ping")));
        }
    }
}
