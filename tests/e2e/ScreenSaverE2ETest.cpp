// A bare X11 session: no session bus, so no desktop service keeps the screen
// awake, and the player suspends the X server's own screen saver while a
// video plays. Read back from the server through the screen-saver extension,
// with the saver's time out at a few seconds.

#include "Desktop.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

// Xlib's macros (Status, None) are kept below everything else.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

using namespace Desktop;

constexpr int SaverSeconds = 2;

// The X server's screen saver as the extension reports it.
class ServerSaver
{
public:
    ServerSaver() : Server(XOpenDisplay(nullptr)), Info(XScreenSaverAllocInfo())
    {
        Run(QStringLiteral("xset"), {"s", QString::number(SaverSeconds), "0"});
    }
    ~ServerSaver()
    {
        // The other tests share this server and take screenshots.
        Run(QStringLiteral("xset"), {"s", "default"});
        XFree(Info);
        if (Server)
            XCloseDisplay(Server);
    }
    bool Connected() const { return Server != nullptr; }
    bool On()
    {
        XScreenSaverQueryInfo(Server, DefaultRootWindow(Server), Info);
        return Info->state == ScreenSaverOn;
    }
    // How long the server has seen no input, in milliseconds.
    unsigned long Idle()
    {
        XScreenSaverQueryInfo(Server, DefaultRootWindow(Server), Info);
        return Info->idle;
    }
    // Whether the saver stayed off for Milliseconds on end.
    bool StaysOff(int Milliseconds)
    {
        QElapsedTimer Clock;
        Clock.start();
        while (Clock.elapsed() < Milliseconds) {
            if (On())
                return false;
            Pause(100);
        }
        return true;
    }

private:
    Display *Server;
    XScreenSaverInfo *Info;
};

// Off while playing, on again once paused or stopped: each time past the
// saver's time out without input.
TEST(BareX11, TheScreenSaverIsSuspendedWhileAVideoPlays)
{
    ServerSaver Saver;
    ASSERT_TRUE(Saver.Connected());
    PlayerProcess Player(QList<QPair<QString, QString>>{{"Cyan", "cyan.mp4"}});
    QProcessEnvironment NoBus;
    NoBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/tovi-no-bus"));
    ASSERT_TRUE(Player.Start({QStringLiteral("autoplay")}, NoBus));
    ASSERT_TRUE(WaitUntil([&] { return ColourName(PixelAt(Player.VideoCentre())) == QStringLiteral("cyan"); }));

    EXPECT_TRUE(Saver.StaysOff((SaverSeconds + 2) * 1000));
    EXPECT_GT(Saver.Idle(), SaverSeconds * 1000UL);

    Key(QStringLiteral("space"));
    EXPECT_TRUE(WaitUntil([&] { return Saver.On(); }, (SaverSeconds + 4) * 1000)) << "not on while paused";
    Key(QStringLiteral("space"));
    EXPECT_TRUE(Saver.StaysOff((SaverSeconds + 2) * 1000)) << "not off again when resumed";

    // The keyboard's stop key.
    Key(QStringLiteral("XF86AudioStop"));
    EXPECT_TRUE(WaitUntil([&] { return Saver.On(); }, (SaverSeconds + 4) * 1000)) << "not on after the stop";
    EXPECT_EQ(Player.Close(), 0);
}

} // namespace
