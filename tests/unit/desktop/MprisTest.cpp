// The player as an MPRIS media player on a private session bus, with the
// scripted engine: what clients read, what each method does to the engine
// (through the handlers of the buttons and keys), odd requests, and the
// signals that tell clients of changes.

#include "DesktopTestSupport.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <tuple>

namespace {

const QString Root = QStringLiteral("org.mpris.MediaPlayer2");
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString Path = QStringLiteral("/org/mpris/MediaPlayer2");

class Mpris : public DesktopFixture
{
protected:
    // Hides the fixture's Serve to fill in the two options these tests read back, leaving the
    // others, such as OpenUri, as the caller gave them. The client gets a connection of its own,
    // so requests cross the bus as another program's would. The last check requires the plain bus
    // name, so a test in which that name is already taken must call DesktopFixture::Serve instead.
    void Serve(const QStringList &Parameters = {}, const QByteArray &More = {},
               DesktopServices::Options Options = DesktopServices::Options())
    {
        Options.Mpris.DesktopEntry = QStringLiteral("org.example.tovi");
        Options.Mpris.PackageFolder = QStringLiteral("/opt/course");
        DesktopFixture::Serve(Parameters, More, Options);
        Client = Bus.Connect(QStringLiteral("client"));
        ASSERT_EQ(Services->BusName(), QStringLiteral("org.mpris.MediaPlayer2.tovi"));
    }

    QDBusMessage Invoke(const QString &Method, const QVariantList &Arguments = {},
                        const QString &Interface = PlayerInterface)
    {
        QDBusMessage Call = QDBusMessage::createMethodCall(Services->BusName(), Path, Interface, Method);
        Call.setArguments(Arguments);
        return PrivateBus::Call(Client, Call);
    }
    // A reply without arguments gives an invalid QVariant, which reads as false, 0 or an empty
    // string in the callers' conversions.
    QVariant Get(const QString &Interface, const QString &Property)
    {
        const QDBusMessage Reply =
            Invoke(QStringLiteral("Get"), {Interface, Property}, QStringLiteral("org.freedesktop.DBus.Properties"));
        return Reply.arguments().isEmpty() ? QVariant() : Reply.arguments().first().value<QDBusVariant>().variant();
    }
    // The Properties interface takes the value as a D-Bus variant, hence the QDBusVariant around
    // it. The reply is returned so that a test can tell a refusal from an acceptance.
    QDBusMessage Set(const QString &Interface, const QString &Property, const QVariant &Value)
    {
        return Invoke(QStringLiteral("Set"), {Interface, Property, QVariant::fromValue(QDBusVariant(Value))},
                      QStringLiteral("org.freedesktop.DBus.Properties"));
    }
    // What playerctl prints, asked of this player only.
    QString Playerctl(const QStringList &Arguments)
    {
        const PrivateBus::Output Out = Bus.Run(QStringLiteral("playerctl"), QStringList{"--player=tovi"} + Arguments);
        EXPECT_EQ(Out.ExitCode, 0) << Arguments.join(u' ').toStdString() << ": " << Out.Error.toStdString();
        return Out.Out;
    }
    // The engine's calls since the last time, with an opening by the name of
    // its video, and without the redraw after the window's first showing,
    // which may come while the bus is waited for.
    QStringList EngineCalls()
    {
        QStringList Calls = Shortened(Media->TakeCalls());
        Calls.removeAll(QStringLiteral("RedrawVideo"));
        return Calls;
    }

    QDBusConnection Client{QString()};
};

TEST_F(Mpris, TheRootTellsWhoThePlayerIs)
{
    Serve();
    // The name is the MainCaption that the fixture's Caption puts in the package's settings.
    EXPECT_EQ(Get(Root, "Identity").toString(), QStringLiteral("Course One"));
    EXPECT_EQ(Get(Root, "DesktopEntry").toString(), QStringLiteral("org.example.tovi"));
    EXPECT_EQ(Get(Root, "SupportedUriSchemes").toStringList(), QStringList{"tovi"});
    EXPECT_EQ(Get(Root, "SupportedMimeTypes").toStringList(), QStringList());
    EXPECT_TRUE(Get(Root, "CanQuit").toBool());
    EXPECT_TRUE(Get(Root, "CanRaise").toBool());
    EXPECT_FALSE(Get(Root, "HasTrackList").toBool());
    EXPECT_TRUE(Get(Root, "CanSetFullscreen").toBool());
    EXPECT_FALSE(Get(Root, "Fullscreen").toBool());
    EXPECT_EQ(Get(QStringLiteral("org.example.tovi.Instance"), "PackageFolder").toString(),
              QStringLiteral("/opt/course"));
    // Read-only properties stay so.
    EXPECT_EQ(Set(Root, "Identity", QStringLiteral("Other")).type(), QDBusMessage::ErrorMessage);
}

TEST_F(Mpris, PlayerctlSeesWhatPlaysAndWhere)
{
    Serve();
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Stopped"));
    Playing(100, 25);
    Core->UpdateDisplay();
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Playing"));
    // MPRIS counts in microseconds, so the 100 seconds of the video are 100 * 1000000. The track's
    // path ends in the video's place in the package, counted from 0.
    EXPECT_EQ(Playerctl({"metadata", "--format", "{{xesam:title}}|{{mpris:length}}|{{mpris:trackid}}"}),
              QStringLiteral("Intro|100000000|'/org/example/tovi/Video/0'"));
    EXPECT_EQ(Playerctl({"metadata", "xesam:url"}),
              QUrl::fromLocalFile(Package.PathOf(QStringLiteral("Video/Intro.mp4"))).toString());
    // playerctl adds the time since it read the place of a playing video.
    EXPECT_NEAR(Playerctl({"position"}).toDouble(), 25, 0.5);
    EXPECT_EQ(Playerctl({"volume"}).toDouble(), 0.5);
}

// A file's artist tag is its artist on the desktop; none, no artist.
TEST(MprisMetadata, NamesTheArtistWhenTheFileHasOne)
{
    // The metadata are computed from a PlayerStatus alone, so this test needs neither a bus nor a
    // player.
    PlayerStatus Status;
    Status.Video = QStringLiteral("Setting the key");
    EXPECT_FALSE(MprisMetadata(Status).contains(QStringLiteral("xesam:artist")));
    Status.Artist = QStringLiteral("Ada");
    const QVariantMap Metadata = MprisMetadata(Status);
    EXPECT_EQ(Metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Setting the key"));
    // MPRIS defines the artist as a list of strings, so even a single name has to arrive as a list
    // of one.
    EXPECT_EQ(Metadata.value(QStringLiteral("xesam:artist")).toStringList(), QStringList{QStringLiteral("Ada")});
}

// One method called in one state, with the engine calls it must cause, in order. An empty list
// means that the method has nothing to do there, which is still answered without an error.
struct MethodRow
{
    const char *Name;
    PlayStates State;
    const char *Method;
    QStringList Calls;

    friend void PrintTo(const MethodRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class Methods : public Mpris, public ::testing::WithParamInterface<MethodRow>
{};

TEST_P(Methods, GoThroughTheButtonsAndKeys)
{
    Serve();
    // Basics lies between Intro and Advanced, so Next and Previous both have a video to go to.
    Reach(QStringLiteral("Basics"), GetParam().State);
    const QDBusMessage Reply = Invoke(QLatin1String(GetParam().Method));
    EXPECT_EQ(Reply.type(), QDBusMessage::ReplyMessage) << Reply.errorMessage().toStdString();
    EXPECT_EQ(EngineCalls(), GetParam().Calls);
}

// Play opens the file only from a stop; from a pause a bare "play" goes on where the video was,
// without setting the position back to 0. Play while playing, and Pause while paused or stopped,
// leave the engine alone, whereas PlayPause acts in all three states.
INSTANTIATE_TEST_SUITE_P(
    Rows, Methods,
    ::testing::Values(MethodRow{"play_stopped",
                                PlayStates::Stopped,
                                "Play",
                                {"open Basics", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      MethodRow{"play_paused", PlayStates::Paused, "Play", {"play"}},
                      MethodRow{"play_playing", PlayStates::Playing, "Play", {}},
                      MethodRow{"pause_playing", PlayStates::Playing, "Pause", {"pause"}},
                      MethodRow{"pause_paused", PlayStates::Paused, "Pause", {}},
                      MethodRow{"pause_stopped", PlayStates::Stopped, "Pause", {}},
                      MethodRow{"play_pause_stopped",
                                PlayStates::Stopped,
                                "PlayPause",
                                {"open Basics", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      MethodRow{"play_pause_playing", PlayStates::Playing, "PlayPause", {"pause"}},
                      MethodRow{"play_pause_paused", PlayStates::Paused, "PlayPause", {"play"}},
                      MethodRow{"stop", PlayStates::Playing, "Stop", {"stop", "setMute 0"}},
                      MethodRow{"next",
                                PlayStates::Playing,
                                "Next",
                                {"open Advanced", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      MethodRow{"previous",
                                PlayStates::Playing,
                                "Previous",
                                {"open Intro", "setCurrentPosition 0", "setStopPosition 0", "play"}}),
    RowName());

TEST_F(Mpris, AStopFromTheDesktopIsNoEndOfTheVideo)
{
    Serve();
    Playing(100, 25);
    Playerctl({"stop"});
    EXPECT_EQ(EngineCalls(), (QStringList{"stop", "setMute 0"}));
    // The end of a video may lead on to the next one by itself. A stop asked for by a client must
    // not: no advance may be due and no next video under way.
    EXPECT_FALSE(Core->AutoAdvances());
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_EQ(Playerctl({"status"}), QStringLiteral("Stopped"));
}

TEST_F(Mpris, NextAndPreviousAreOfferedExactlyWhenTheirButtonsAre)
{
    // With the whole package the first video plays, so there is a next one and no previous one.
    // Started with "video=Basics" the player has a single video, and both are off.
    for (const auto &[Parameters, Next, Previous] :
         {std::tuple{QStringList{}, true, false}, std::tuple{QStringList{"video=Basics"}, false, false}}) {
        Serve(Parameters);
        Playing(100);
        EXPECT_EQ(Get(PlayerInterface, "CanGoNext").toBool(), Next);
        EXPECT_EQ(Get(PlayerInterface, "CanGoPrevious").toBool(), Previous);
        // Drops the calls made by the start of playback, so that what is left below comes from
        // Next alone: some calls where CanGoNext was true, none where it was false.
        Media->TakeCalls();
        Invoke(QStringLiteral("Next"));
        EXPECT_EQ(EngineCalls().isEmpty(), !Next);
        // Serve builds the new services before its assignment destroys the old ones. Without this
        // reset both would exist at once in the next round, while the new ones ask for the bus
        // name.
        Services.reset();
    }
}

struct SeekRow
{
    const char *Name;
    QStringList Parameters;
    // A negative value leaves the player stopped, since the test then skips Playing.
    double At;          // the engine's position, from the file's start
    const char *Method; // Seek or SetPosition
    QString Track;      // for SetPosition
    // In microseconds. For SetPosition it counts from the start of the clip, not of the file: in a
    // clip that starts at 30 s, a place of 10 s is the engine's 40.
    qlonglong Micro;    // the offset or the place
    QStringList Calls;

    friend void PrintTo(const SeekRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class Seeking : public Mpris, public ::testing::WithParamInterface<SeekRow>
{};

TEST_P(Seeking, GoesThroughTheTimelineAndRefusesWhatMakesNoSense)
{
    const SeekRow &Row = GetParam();
    Serve(Row.Parameters);
    if (Row.At >= 0) {
        Playing(100, Row.At);
        Core->UpdateDisplay();
    }
    QVariantList Arguments;
    // SetPosition takes the track before the place, and as a D-Bus object path; a plain string
    // would give the call another signature. Seek takes the offset only.
    if (QLatin1String(Row.Method) == QLatin1String("SetPosition"))
        Arguments << QVariant::fromValue(QDBusObjectPath(Row.Track));
    Arguments << Row.Micro;
    const QDBusMessage Reply = Invoke(QLatin1String(Row.Method), Arguments);
    // A request that makes no sense is ignored, not answered with an error, so a refusal shows
    // only in the empty list of engine calls.
    EXPECT_EQ(Reply.type(), QDBusMessage::ReplyMessage) << Reply.errorMessage().toStdString();
    EXPECT_EQ(EngineCalls(), Row.Calls);
}

// The number is the video's index in the package. A player started on Basics alone keeps the index
// 1 for it, as the rows with Clip show.
const QString Intro = QStringLiteral("/org/example/tovi/Video/0");
const QString Basics = QStringLiteral("/org/example/tovi/Video/1");
// Seconds 30 to 90 of the file, a timeline of 60 seconds.
const QStringList Clip{"video=Basics", "starttime=30", "endtime=90"};
constexpr qlonglong Second = 1000000;

// Seek stops at the start, as 25 - 60 gives 0, and past the end it acts as Next: 25 + 200 is
// beyond 100. In the clip 60 + 40 is beyond 90, but no video follows, so nothing happens.
// SetPosition ignores a place outside the timeline instead of moving it to the nearest end: -1,
// 101 s of 100, or 61 s of the clip's 60. The rows with the largest and smallest qlonglong need
// the offset to be added to the position without overflow.
INSTANTIATE_TEST_SUITE_P(
    Rows, Seeking,
    ::testing::Values(
        SeekRow{"seek_forward", {}, 25, "Seek", {}, 10 * Second, {"setCurrentPosition 35"}},
        SeekRow{"seek_back_past_the_start", {}, 25, "Seek", {}, -60 * Second, {"setCurrentPosition 0"}},
        SeekRow{"seek_past_the_end_is_next",
                {},
                25,
                "Seek",
                {},
                200 * Second,
                {"open Basics", "setCurrentPosition 0", "setStopPosition 0", "play"}},
        SeekRow{"seek_farthest",
                {},
                25,
                "Seek",
                {},
                std::numeric_limits<qlonglong>::max(),
                {"open Basics", "setCurrentPosition 0", "setStopPosition 0", "play"}},
        SeekRow{"seek_in_the_clip", Clip, 60, "Seek", {}, 15 * Second, {"setCurrentPosition 75"}},
        SeekRow{"seek_past_the_clips_end", Clip, 60, "Seek", {}, 40 * Second, {}},
        SeekRow{"seek_while_stopped", {}, -1, "Seek", {}, 10 * Second, {}},
        SeekRow{"set_position", {}, 25, "SetPosition", Intro, 40 * Second, {"setCurrentPosition 40"}},
        SeekRow{"set_position_in_the_clip", Clip, 60, "SetPosition", Basics, 10 * Second, {"setCurrentPosition 40"}},
        SeekRow{"set_position_of_another_track", {}, 25, "SetPosition", Basics, 40 * Second, {}},
        SeekRow{"set_position_before_the_start", {}, 25, "SetPosition", Intro, -1, {}},
        SeekRow{"set_position_past_the_end", {}, 25, "SetPosition", Intro, 101 * Second, {}},
        SeekRow{"set_position_past_the_clips_end", Clip, 60, "SetPosition", Basics, 61 * Second, {}},
        SeekRow{"set_position_while_stopped", {}, -1, "SetPosition", Intro, 10 * Second, {}},
        // Stopped, the engine holds no file: a desktop's seek neither moves nor starts anything.
        SeekRow{"set_position_in_a_stopped_clip", Clip, -1, "SetPosition", Basics, 15 * Second, {}},
        SeekRow{
            "seek_farthest_back_in_a_stopped_clip", Clip, -1, "Seek", {}, std::numeric_limits<qlonglong>::min(), {}},
        SeekRow{"seek_past_the_end_while_stopped", {}, -1, "Seek", {}, 200 * Second, {}}),
    RowName());

TEST_F(Mpris, APlaceAskedWhileTheClipOpensIsTakenOnceItsLengthIsKnown)
{
    Serve(Clip);
    Core->Play();
    // The engine is still opening the file and has reported no length yet, so the seek cannot be
    // carried out at once.
    Media->EmitPlayState(PlayStates::Transitioning);
    Media->TakeCalls();
    Invoke(QStringLiteral("SetPosition"), {QVariant::fromValue(QDBusObjectPath(Basics)), 15 * Second});
    EXPECT_TRUE(Core->SeekWaitsForLength());
    // The timeline already shows the place asked for, though the engine has not moved: 15 of the
    // clip's 60 seconds is 0.25.
    EXPECT_DOUBLE_EQ(Core->TimelineFraction(), 0.25);
    EXPECT_EQ(EngineCalls(), QStringList{}) << "the clip is opening already";
    Media->SetDuration(100);
    Media->SetPosition(30);
    Media->EmitPlayState(PlayStates::Playing);
    Media->TakeCalls();
    // The waiting seek is carried out by this timer's handler, called here directly, once the
    // length is known. The clip starts at 30, so 15 s into it is 45 in the file.
    Core->PositionTimerTimer();
    EXPECT_EQ(EngineCalls(), QStringList{"setCurrentPosition 45"});
}

TEST_F(Mpris, TheVolumeIsTheKnobsInWholePercent)
{
    Serve();
    // The rows run in order on one player, and the last two depend on it: not-a-number and text
    // are ignored, so they read back the 0 that the row before them set. Numbers outside 0 to 1
    // are held to that range, and a fraction of a percent is rounded: 0.294 becomes 29, which
    // reads back as 0.29.
    const struct
    {
        QVariant Asked;
        QStringList Calls;
        double Read;
    } Rows[] = {
        {0.25, {"setVolume 25"}, 0.25},
        {0.294, {"setVolume 29"}, 0.29},
        {1.5, {"setVolume 100"}, 1.0},
        {-0.5, {"setVolume 0"}, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), {}, 0.0},
        {QStringLiteral("loud"), {}, 0.0},
    };
    for (const auto &Row : Rows) {
        Set(PlayerInterface, "Volume", Row.Asked);
        EXPECT_EQ(EngineCalls(), Row.Calls) << Row.Asked.toString().toStdString();
        EXPECT_DOUBLE_EQ(Get(PlayerInterface, "Volume").toDouble(), Row.Read) << Row.Asked.toString().toStdString();
    }
    Playerctl({"volume", "0.7"});
    EXPECT_EQ(EngineCalls(), QStringList{"setVolume 70"});
}

TEST_F(Mpris, FullScreenOnlyWhereTheSettingsAllowIt)
{
    // Serve appends the setting straight after the MainCaption line, so it belongs to the
    // [Settings] section.
    for (const auto &[Setting, Allowed] : {std::pair{QByteArray("FullScreenEnabled=1\n"), true},
                                           std::pair{QByteArray("FullScreenEnabled=0\n"), false}}) {
        Serve({}, Setting);
        EXPECT_EQ(Get(Root, "CanSetFullscreen").toBool(), Allowed);
        // Sent in both rounds. Where full screen is not allowed, the request must change neither
        // the engine's state nor the property that clients read.
        Set(Root, "Fullscreen", true);
        EXPECT_EQ(Media->FullScreenValue(), Allowed);
        EXPECT_EQ(Get(Root, "Fullscreen").toBool(), Allowed);
        Services.reset();
    }
}

// A client that listens, as the desktop's media controls do.
class Listener : public QObject
{
    Q_OBJECT
public:
    explicit Listener(QDBusConnection Bus)
    {
        // The empty service name takes the signal from any sender on the bus, so the listener need
        // not know the player's name. The old-style SLOT strings are looked up at run time, which
        // is why this class needs Q_OBJECT and the .moc file included at the end.
        Bus.connect(QString(), Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), this, SLOT(Changed(QString, QVariantMap, QStringList)));
        Bus.connect(QString(), Path, PlayerInterface, QStringLiteral("Seeked"), this, SLOT(Seeked(qlonglong)));
    }
    QList<QVariantMap> Changes; // of the player interface
    QList<qlonglong> Seeks;
    // The property names of all changes heard so far, in the order they came; a property that
    // changed twice is listed twice.
    QStringList ChangedNames() const
    {
        QStringList Names;
        for (const QVariantMap &Change : Changes)
            Names << Change.keys();
        return Names;
    }

public slots:
    // PropertiesChanged is one signal for all interfaces of the object, with the interface as its
    // first argument. Changes to the root interface, such as Fullscreen, are left out here.
    void Changed(const QString &Interface, const QVariantMap &Properties, const QStringList &)
    {
        if (Interface == PlayerInterface)
            Changes << Properties;
    }
    void Seeked(qlonglong Position) { Seeks << Position; }
};

TEST_F(Mpris, ClientsHearWhatChangedAndNothingElse)
{
    Serve();
    Listener Heard(Client);
    Playing(100, 10);
    Core->UpdateDisplay();
    // Signals reach the listener only through the event loop. Settle also pings the client's
    // connection, so the signals the player sent before the ping have been handled when it
    // returns; without it the checks would run too early.
    Settle();
    ASSERT_FALSE(Heard.Changes.isEmpty());
    EXPECT_EQ(Heard.Changes.last().value(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));

    // Playing on changes only the place, which clients work out themselves.
    Heard.Changes.clear();
    Media->SetPosition(11);
    Core->UpdateDisplayTimerTimer();
    Settle();
    EXPECT_TRUE(Heard.Changes.isEmpty()) << Heard.ChangedNames().join(u' ').toStdString();

    // Going from the first video to the second changes the title and makes Previous possible, so
    // both have to be announced, together with the volume set below. The position starts anew as
    // well, yet stays out of the changed properties.
    Core->Next();
    Media->EmitPlayState(PlayStates::Transitioning);
    Core->SetVolume(0.4f);
    Settle();
    EXPECT_TRUE(Heard.ChangedNames().contains(QStringLiteral("Metadata")));
    EXPECT_TRUE(Heard.ChangedNames().contains(QStringLiteral("CanGoPrevious")));
    EXPECT_TRUE(Heard.ChangedNames().contains(QStringLiteral("Volume")));
    EXPECT_FALSE(Heard.ChangedNames().contains(QStringLiteral("Position")));
}

// The rate is the player's speed: held to the package's range and to the
// speeds it offers, 0 pausing as MPRIS asks; clients hear every change.
TEST_F(Mpris, TheRateIsTheSpeedWithinThePackagesRange)
{
    // The range runs from the lowest to the highest speed offered: 0.5 to 2 without the setting,
    // 0.75 to 1.5 for that list, and 1 alone when the list is empty.
    for (const auto &[Setting, Minimum, Maximum] :
         {std::tuple{QByteArray(), 0.5, 2.0}, std::tuple{QByteArray("Speeds=0.75 1.5\n"), 0.75, 1.5},
          std::tuple{QByteArray("Speeds=\n"), 1.0, 1.0}}) {
        Serve({}, Setting);
        EXPECT_DOUBLE_EQ(Get(PlayerInterface, "MinimumRate").toDouble(), Minimum);
        EXPECT_DOUBLE_EQ(Get(PlayerInterface, "MaximumRate").toDouble(), Maximum);
        // The order matters: not-a-number is ignored and leaves the rate before it, so it comes
        // right after 1.0. With 0.75 to 1.5, the rates read back are 1.5, 0.75, 1 and 1; the
        // normal speed is accepted though the list does not name it.
        for (const double Asked : {3.0, 0.1, 1.0, std::numeric_limits<double>::quiet_NaN()}) {
            Set(PlayerInterface, "Rate", Asked);
            // Every comparison with not-a-number is false, so std::clamp would hand it back
            // unchanged; it needs a case of its own.
            const double Expected = std::isnan(Asked) ? 1.0 : std::clamp(Asked, Minimum, Maximum);
            EXPECT_DOUBLE_EQ(Get(PlayerInterface, "Rate").toDouble(), Expected) << Setting.toStdString() << Asked;
        }
        Services.reset();
    }
    Serve();
    Listener Heard(Client);
    Playing(100, 10);
    Media->TakeCalls();
    Set(PlayerInterface, "Rate", 1.5);
    Settle();
    // Only the setRate calls count here, as the wait may bring others. There must be exactly one
    // of them.
    EXPECT_EQ(Media->TakeCalls().filter(QStringLiteral("setRate")), QStringList{"setRate 1.5"});
    ASSERT_FALSE(Heard.Changes.isEmpty());
    EXPECT_DOUBLE_EQ(Heard.Changes.last().value(QStringLiteral("Rate")).toDouble(), 1.5);
    Set(PlayerInterface, "Rate", 0.0);
    EXPECT_EQ(EngineCalls(), QStringList{"pause"});
}

TEST_F(Mpris, ASeekIsHeardWithTheNewPlace)
{
    Serve(Clip);
    Listener Heard(Client);
    // The engine's 40 is 10 s into the clip, which starts at 30.
    Playing(100, 40);
    Core->UpdateDisplay();
    Invoke(QStringLiteral("SetPosition"), {QVariant::fromValue(QDBusObjectPath(Basics)), 20 * Second});
    Settle();
    // Clients hear of the jump once, and in the clip's own time: 20 s, not the engine's 50.
    // Reading Position gives the same place.
    EXPECT_EQ(Heard.Seeks, QList<qlonglong>{20 * Second});
    EXPECT_EQ(Get(PlayerInterface, "Position").toLongLong(), 20 * Second);
}

// Opening the next video passes through states that are neither playing nor
// stopped; the desktop keeps seeing it play.
TEST_F(Mpris, PassingStatesLeaveThePlaybackStatusAsItWas)
{
    ScriptedDialogs CannotPlay;
    Serve();
    Playing(100);
    // One player goes through the rows in order, and a row may rest on the one before it:
    // Transitioning keeps "Playing", Buffering keeps "Paused", and Waiting keeps the "Stopped"
    // that Ready brought about. Reordering them changes what is expected.
    const struct
    {
        PlayStates State;
        const char *Status;
    } Rows[] = {{PlayStates::Transitioning, "Playing"}, {PlayStates::Playing, "Playing"},
                {PlayStates::Paused, "Paused"},         {PlayStates::Buffering, "Paused"},
                {PlayStates::Ready, "Stopped"},         {PlayStates::Waiting, "Stopped"}};
    for (const auto &Row : Rows) {
        Media->EmitPlayState(Row.State);
        EXPECT_EQ(Get(PlayerInterface, "PlaybackStatus").toString(), QLatin1String(Row.Status)) << Row.State;
    }
}

TEST_F(Mpris, ASecondPlayerTakesANameOfItsOwn)
{
    QDBusConnection First = Bus.Connect(QStringLiteral("first"));
    ASSERT_TRUE(First.registerService(QStringLiteral("org.mpris.MediaPlayer2.tovi")));
    // The fixture's own Serve, because the one in Mpris requires the plain name, which the first
    // connection holds here.
    DesktopFixture::Serve();
    const QString Own =
        QStringLiteral("org.mpris.MediaPlayer2.tovi.instance%1").arg(QCoreApplication::applicationPid());
    EXPECT_EQ(Services->BusName(), Own);
    // playerctl lists players without the prefix "org.mpris.MediaPlayer2.", which is 23 characters
    // long, so what remains is "tovi.instance" and the process number.
    EXPECT_TRUE(Bus.Run(QStringLiteral("playerctl"), {"--list-all"}).Out.split(u'\n').contains(Own.mid(23)));
}

TEST_F(Mpris, OpenUriGoesToTheHandlerWhichMayRefuse)
{
    QStringList Asked;
    DesktopServices::Options Options;
    // A handler refuses by returning false and putting the reason into Error. The client receives
    // that text as the message of an InvalidArgs error.
    Options.Mpris.OpenUri = [&](const QString &Uri, QString *Error) {
        Asked << Uri;
        if (Uri.endsWith(QStringLiteral("missing"))) {
            *Error = QStringLiteral("No such video: missing");
            return false;
        }
        return true;
    };
    Serve({}, {}, Options);
    EXPECT_EQ(Invoke(QStringLiteral("OpenUri"), {QStringLiteral("tovi:course/Basics")}).type(),
              QDBusMessage::ReplyMessage);
    const QDBusMessage Refused = Invoke(QStringLiteral("OpenUri"), {QStringLiteral("tovi:course/missing")});
    EXPECT_EQ(Refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    EXPECT_EQ(Refused.errorMessage(), QStringLiteral("No such video: missing"));
    // Both addresses reached the handler once each and unchanged; the decision to refuse is the
    // handler's, not made before it is asked.
    EXPECT_EQ(Asked, (QStringList{"tovi:course/Basics", "tovi:course/missing"}));
}

TEST_F(Mpris, OpenUriWithoutAHandlerIsNotSupported)
{
    Serve();
    // Asked by a separate program, whose exit code and error text show the refusal as a client
    // outside the process sees it.
    const PrivateBus::Output Out =
        Bus.Run(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.mpris.MediaPlayer2.tovi", Path,
                                              "org.mpris.MediaPlayer2.Player.OpenUri", "string:tovi:x"});
    EXPECT_NE(Out.ExitCode, 0);
    EXPECT_TRUE(Out.Error.contains(QStringLiteral("org.freedesktop.DBus.Error.NotSupported")))
        << Out.Error.toStdString();
}

TEST_F(Mpris, QuitAndRaiseAskTheWindowAfterAnswering)
{
    Serve();
    Playing(100);
    EXPECT_EQ(Invoke(QStringLiteral("Raise"), {}, Root).type(), QDBusMessage::ReplyMessage);
    // Raising has been done by the time the answer is here, so it is checked without waiting,
    // unlike Quit below.
    EXPECT_EQ(Raised, 1);
    // The answer goes first: closing the window ends the process.
    EXPECT_EQ(Invoke(QStringLiteral("Quit"), {}, Root).type(), QDBusMessage::ReplyMessage);
    // Quit reaches the window only after its answer has gone out, so the event loop has to run on
    // for it, for up to 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Quitted == 1; }, 5000));
}

} // namespace

#include "MprisTest.moc"
