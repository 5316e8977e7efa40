// The desktop services with the real engine on generated clips: playerctl
// drives the player over a private session bus, and a scripted screen-saver
// service on it records when the screen is kept awake.

#include "RealPackage.h"
#include "desktop/DesktopServices.h"
#include "support/MainFormAccess.h"
#include "support/PrivateBus.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedScreenSaver.h"

#include <QDBusConnection>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class Desktop : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Bus.Running()) << "no dbus-daemon"; }
    void Start(const QStringList &Parameters)
    {
        Form = Package.MakeRealForm(Parameters);
        DesktopServices::Options Options;
        Options.Bus = Bus.Connect(QStringLiteral("player"));
        Options.Mpris.DesktopEntry = QStringLiteral("org.example.tovi");
        Services = std::make_unique<DesktopServices>(Form->Core(), DesktopWindow(), Options);
        Form->show();
    }
    bool WaitForState(PlayStates State, int TimeoutMs = 20000)
    {
        return WaitUntil([&] { return Form->Core().Status().PlayState == State; }, TimeoutMs);
    }
    // What playerctl prints; it fails the test when playerctl does.
    QString Playerctl(const QStringList &Arguments)
    {
        const PrivateBus::Output Out = Bus.Run(QStringLiteral("playerctl"), QStringList{"--player=tovi"} + Arguments);
        EXPECT_EQ(Out.ExitCode, 0) << Arguments.join(u' ').toStdString() << ": " << Out.Error.toStdString();
        return Out.Out;
    }

    ScriptedDialogs Dialogs;
    PrivateBus Bus;
    ScriptedScreenSaver Saver{Bus.Connect(QStringLiteral("saver"))};
    RealPackage Package;
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<DesktopServices> Services;
};

TEST_F(Desktop, PlayerctlPlaysPausesSkipsAndStopsAndNothingFollowsTheStop)
{
    Package.WriteCatalogueOf({{"One", "magenta-long.mp4"}, {"Two", "long.mp4"}, {"Three", "green.mp4"}},
                             "[Settings]\nMainCaption=Course One\n");
    Start({});
    ASSERT_TRUE(WaitUntil([&] { return Inside(Form).Shown; }));
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Stopped"));

    Playerctl({"play"});
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().Status().Length > 0; }));
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Playing"));
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}), QStringLiteral("One"));
    EXPECT_EQ(Playerctl({"metadata", "xesam:url"}),
              QUrl::fromLocalFile(Package.PathOf(QStringLiteral("Video/magenta-long.mp4"))).toString());
    EXPECT_NEAR(Playerctl({"metadata", "mpris:length"}).toDouble(), 12e6, 0.1e6);
    // Held once the saver has answered the Inhibit call, which is asynchronous.
    EXPECT_TRUE(WaitUntil([&] { return Services->KeepsScreenAwake(); }));

    Playerctl({"play-pause"});
    ASSERT_TRUE(WaitForState(PlayStates::Paused));
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Paused"));
    ASSERT_TRUE(WaitUntil([&] { return Saver.Held() == 0; }));
    Playerctl({"play-pause"});
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitUntil([&] { return Saver.Held() == 1; }));

    Playerctl({"next"});
    ASSERT_TRUE(WaitUntil([&] {
        return Form->Core().CurrentVideoId() == QStringLiteral("Two")
               && Form->Core().Status().PlayState == PlayStates::Playing;
    }));
    EXPECT_EQ(Playerctl({"metadata", "xesam:title"}), QStringLiteral("Two"));
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Playing"));

    Playerctl({"stop"});
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    // Long enough for the timer that opens the next video.
    QTest::qWait(500);
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Stopped);
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Two"));
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Stopped"));

    ASSERT_TRUE(WaitUntil([&] { return Saver.Held() == 0; }));
    EXPECT_EQ(Saver.MostHeld, 1);
    EXPECT_EQ(Saver.Calls.first(), QStringLiteral("Inhibit Tovi|Course One"));
    EXPECT_TRUE(Saver.Calls.last().startsWith(QStringLiteral("UnInhibit "))) << Saver.Calls.last().toStdString();
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

TEST_F(Desktop, PlayerctlSeeksInsideTheClipAndTheClipsEndStopsIt)
{
    Package.WriteCatalogueOf({{"One", "long.mp4"}, {"Two", "green.mp4"}});
    Start({QStringLiteral("video=One"), QStringLiteral("starttime=1"), QStringLiteral("endtime=5"),
           QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().KnownLength() > 0; }));
    const QString Metadata = Playerctl({"metadata"});
    EXPECT_TRUE(Metadata.contains(QRegularExpression(QStringLiteral("mpris:length +4000000\\n"))))
        << Metadata.toStdString();
    EXPECT_TRUE(Metadata.contains(QRegularExpression(QStringLiteral("xesam:title +One\\n"))));

    // To 2.5 s into the clip: 3.5 s into the file.
    Playerctl({"position", "2.5"});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() >= 2.5; }, 3000));
    double Now = 0;
    Package.Engine->currentPosition(Now);
    EXPECT_GE(Now, 3.5);
    EXPECT_LT(Now, 4.5);
    EXPECT_NEAR(Playerctl({"position"}).toDouble(), Form->Core().ShownPosition(), 0.5);

    // Back 2 s, then the clip plays on to its end at 5 s and stops there.
    Playerctl({"position", "2-"});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() < 2; }, 3000));
    ASSERT_TRUE(WaitForState(PlayStates::Stopped, 10000));
    QTest::qWait(500);
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Stopped);
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Stopped"));
    ASSERT_TRUE(WaitUntil([&] { return Saver.Held() == 0; }));
    EXPECT_EQ(Saver.MostHeld, 1);
}

TEST_F(Desktop, TheScreenSaverIsFreeAfterAVideoEndsAndWhenTheNextCannotOpen)
{
    QByteArray Bytes(48 * 1024, 0);
    QRandomGenerator Random(99);
    for (char &Byte : Bytes)
        Byte = char(Random.bounded(256));
    Package.WriteCatalogueOf({{"Short", "red-short.mp4"}, {"Broken", "broken.mp4"}},
                             "[Settings]\nMainCaption=Course One\n");
    Package.WriteFile(QStringLiteral("Video/broken.mp4"), Bytes);
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().CurrentVideoId() == QStringLiteral("Broken"); }));
    ASSERT_TRUE(WaitForState(PlayStates::Ready));
    ASSERT_TRUE(WaitUntil([&] { return Saver.Held() == 0 && !Saver.Calls.isEmpty(); }));
    EXPECT_EQ(Saver.Calls.first(), QStringLiteral("Inhibit Tovi|Course One"));
    EXPECT_TRUE(Saver.Calls.last().startsWith(QStringLiteral("UnInhibit "))) << Saver.Calls.last().toStdString();
    EXPECT_FALSE(Services->KeepsScreenAwake());
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Stopped"));
}

// What a desktop's media controls hear of the playback status.
class StatusListener : public QObject
{
    Q_OBJECT
public:
    explicit StatusListener(QDBusConnection Bus)
    {
        Bus.connect(QString(), QStringLiteral("/org/mpris/MediaPlayer2"),
                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
                    SLOT(Changed(QString, QVariantMap, QStringList)));
    }
    QStringList Heard;

public slots:
    void Changed(const QString &, const QVariantMap &Properties, const QStringList &)
    {
        if (Properties.contains(QStringLiteral("PlaybackStatus")))
            Heard << Properties.value(QStringLiteral("PlaybackStatus")).toString();
    }
};

// The video draws itself anew at every size: resizes, full screen and a click
// on the video change no state, so the desktop hears nothing of them and the
// screen stays awake.
TEST_F(Desktop, ResizesFullScreenAndClicksOnTheVideoTellTheDesktopNothing)
{
    Package.WriteCatalogueOf({{"One", "magenta-long.mp4"}}, "[Settings]\nMainCaption=Course One\n");
    StatusListener Listener(Bus.Connect(QStringLiteral("listener")));
    Start({});
    ASSERT_TRUE(WaitUntil([&] { return Inside(Form).Shown; }));
    Playerctl({"play"});
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitUntil([&] { return Listener.Heard == QStringList{"Playing"} && Saver.Held() == 1; }));
    const auto Churn = [&] {
        for (int Step = 1; Step <= 5; ++Step) {
            Form->resize(820 + 40 * Step, 520 + 30 * Step);
            // Past the 200 ms after which the video is drawn at its new size.
            QTest::qWait(350);
        }
        Form->Core().ToggleFullScreen(true);
        QTest::qWait(350);
        emit Form->VideoSurfaceInput().click();
        QTest::qWait(350);
    };
    Churn();
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Playing);
    EXPECT_EQ(Saver.Calls.size(), 1) << Saver.Calls.join(u' ').toStdString();

    Playerctl({"pause"});
    ASSERT_TRUE(WaitForState(PlayStates::Paused));
    Churn();
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Paused);
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Paused"));
    EXPECT_EQ(Listener.Heard, (QStringList{"Playing", "Paused"}));
    EXPECT_EQ(Saver.Held(), 0);
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

// Auto-advance moves from one video to the next without a stop the desktop
// would see: its media controls say Playing throughout, and the screen saver
// is held once and given back once, at the end of the last video.
TEST_F(Desktop, AutoAdvanceKeepsTheDesktopsViewAndTheScreenAwakeBetweenVideos)
{
    Package.WriteCatalogueOf({{"One", "red-short.mp4"}, {"Two", "green-short.mp4"}, {"Three", "blue-short.mp4"}},
                             "[Settings]\nMainCaption=Course One\n");
    StatusListener Listener(Bus.Connect(QStringLiteral("listener")));
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().CurrentVideoId() == QStringLiteral("Three"); }));
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    ASSERT_TRUE(WaitUntil([&] { return Listener.Heard.size() >= 2 && Saver.Held() == 0; }));
    QTest::qWait(300);
    EXPECT_EQ(Listener.Heard, (QStringList{"Playing", "Stopped"}));
    EXPECT_EQ(Saver.Calls.size(), 2) << Saver.Calls.join(u' ').toStdString();
}

} // namespace

#include "DesktopTest.moc"
