// The player in a desktop session of its own: a private session bus with a
// scripted screen saver on it. The signals that end a session, a terminal's
// program or a service close the player as its close button does; a later
// start hands its link over even while the splash still holds the first.

#include "Desktop.h"

#include "support/PrivateBus.h"
#include "support/ScriptedScreenSaver.h"

#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

using namespace Desktop;

const QList<QPair<QString, QString>> Longs{{"Cyan", "cyan.mp4"}, {"Magenta", "magenta.mp4"}};

struct SignalRow
{
    const char *Name;
    int Number;
};

class EndingSignal : public ::testing::TestWithParam<SignalRow>
{};

TEST_P(EndingSignal, ClosesThePlayerAsItsCloseButtonDoes)
{
    PrivateBus Bus;
    ASSERT_TRUE(Bus.Running());
    ScriptedScreenSaver Saver(Bus.Connect(QStringLiteral("saver")));
    PlayerProcess Player(Longs);
    ASSERT_TRUE(Player.Start({QStringLiteral("autoplay")}, Bus.Environment()));
    ASSERT_TRUE(WaitUntil([&] { return Saver.Held() == 1; })) << "the screen was never kept awake";

    ::kill(pid_t(Player.Process.processId()), GetParam().Number);
    ASSERT_TRUE(Player.Process.waitForFinished(10000)) << "still running after the signal";
    EXPECT_EQ(Player.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Player.Process.exitCode(), 0);
    // Given back by the player itself, not only dropped as it left the bus.
    EXPECT_TRUE(WaitUntil([&] { return Saver.Calls.contains(QStringLiteral("UnInhibit 1")); }, 3000))
        << Saver.Calls.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SignalRow{"SIGTERM", SIGTERM}, SignalRow{"SIGINT", SIGINT},
                                           SignalRow{"SIGHUP", SIGHUP}),
                         [](const ::testing::TestParamInfo<SignalRow> &Info) { return Info.param.Name; });

TEST(Splash, ALaterStartHandsItsLinkOverWhileTheSplashShows)
{
    PrivateBus Bus;
    ASSERT_TRUE(Bus.Running());
    QDBusConnection Client = Bus.Connect(QStringLiteral("client"));
    ASSERT_TRUE(Client.isConnected() && Client.interface());
    PlayerProcess Player(Longs, "ShowSplashSec=8\nSplashImage=Splash.png");
    ASSERT_TRUE(Player.Launch({}, Bus.Environment()));
    ASSERT_TRUE(WaitUntil([&] {
        return Client.interface()->isServiceRegistered(QStringLiteral("org.mpris.MediaPlayer2.tovi")).value();
    })) << "the first player never took its name on the bus";

    QProcess Later;
    Later.setProcessEnvironment(Player.Environment(Bus.Environment()));
    Later.start(QDir(Player.PackagePath()).filePath(QStringLiteral("tovi")),
                {QStringLiteral("tovi:video/Magenta?autoplay=1")});
    ASSERT_TRUE(WaitUntil([&] { return Later.state() == QProcess::NotRunning; }, 10000))
        << "the later start opened a window of its own";
    EXPECT_EQ(Later.exitCode(), 0);
    // The splash and the main window both bear the title: they differ in width.
    const auto Widths = [&] {
        QList<int> Found;
        const QStringList Windows =
            Desktop::Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid",
                                                     QString::number(Player.Process.processId()), "--name", "Tovi E2E"})
                .split(u'\n', Qt::SkipEmptyParts);
        for (const QString &Window : Windows)
            Found << WindowRect(Window).width();
        return Found;
    };
    const QList<int> Shown = Widths();
    EXPECT_TRUE(std::all_of(Shown.begin(), Shown.end(), [](int Width) { return Width < 800; }))
        << "the main window showed before the link was handed over: the test proves less";
    ASSERT_TRUE(WaitUntil(
        [&] {
            const QList<int> Now = Widths();
            return Now.size() == 1 && Now.first() >= 800;
        },
        15000));

    // Once the splash has gone, the first player plays the link's video.
    ASSERT_TRUE(Player.WaitForWindow());
    EXPECT_TRUE(WaitUntil([&] { return ColourName(PixelAt(Player.VideoCentre())) == QStringLiteral("magenta"); }));
    EXPECT_EQ(Player.Close(), 0);
}

} // namespace

namespace {

// A link that cannot be opened, given while a player of its package runs: the
// box says why, and the learner is sent back to that player, not to a second
// window of the same course.
TEST(Links, ABadLinkToARunningCourseIsSaidAndOpensNoSecondWindow)
{
    PrivateBus Bus;
    ASSERT_TRUE(Bus.Running());
    QDBusConnection Client = Bus.Connect(QStringLiteral("client"));
    ASSERT_TRUE(Client.isConnected() && Client.interface());
    PlayerProcess Player(Longs);
    ASSERT_TRUE(Player.Start({}, Bus.Environment()));
    ASSERT_TRUE(WaitUntil([&] {
        return Client.interface()->isServiceRegistered(QStringLiteral("org.mpris.MediaPlayer2.tovi")).value();
    }));

    QProcess Later;
    Later.setProcessEnvironment(Player.Environment(Bus.Environment()));
    Later.start(QDir(Player.PackagePath()).filePath(QStringLiteral("tovi")), {QStringLiteral("tovi:video/Nope")});
    ASSERT_TRUE(Later.waitForStarted(10000));
    QString Box;
    ASSERT_TRUE(WaitUntil([&] {
        Box = Desktop::Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid",
                                                       QString::number(Later.processId()), "--name", "^Tovi$"});
        return !Box.isEmpty();
    })) << "no box for the bad link";
    Desktop::Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", Box.section(u'\n', 0, 0)});
    Key(QStringLiteral("Return"));
    ASSERT_TRUE(WaitUntil([&] { return Later.state() == QProcess::NotRunning; }, 10000))
        << "the later start opened a window of its own";
    EXPECT_EQ(Later.exitCode(), 1);
    EXPECT_EQ(Player.Close(), 0);
}

} // namespace
