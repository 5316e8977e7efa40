// The libmpv media control on real clips: the play states the player relies on,
// positions, volume, and files it cannot open.

#include "RealPackage.h"
#include "media/mpv/MpvFileProbe.h"
#include "media/mpv/MpvSoftwareSurface.h"
#include "support/BusyCores.h"
#include "support/ColourName.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The surface the engine draws on: the software one, or the OpenGL one when
// TOVI_TEST_SURFACE=gl (which needs an X server: see engine-gl).
SurfaceKind SurfaceUnderTest()
{
    return qgetenv("TOVI_TEST_SURFACE") == "gl" ? SurfaceKind::Gl : SurfaceKind::Software;
}

class Engine : public ::testing::Test
{
protected:
    Engine() : Media(SurfaceUnderTest()), Log(&Media)
    {
        Video.reset(Media.VideoWidget());
        Video->resize(320, 240);
        Video->show();
    }
    ~Engine() override
    {
        // The control frees its surface itself.
        (void)Video.release();
    }
    double Read(HResult (MediaControl::*Reader)(double &))
    {
        double Value = -1;
        EXPECT_EQ((Media.*Reader)(Value), HResults::Ok);
        return Value;
    }
    PlayStates State()
    {
        PlayStates Value = PlayStates::Undefined;
        Media.playState(Value);
        return Value;
    }

    // The colour at the centre of the video widget, roughly named.
    QString ShownColour() { return ColourName(Video->grab().toImage().pixel(Video->width() / 2, Video->height() / 2)); }
    // Opens each file in turn, all in this one turn of the event loop.
    void OpenInOneTurn(const QStringList &Clips)
    {
        for (const QString &Clip : Clips) {
            Media.setURL(TestClip(Clip));
            Media.setCurrentPosition(0);
            Media.play();
        }
    }

    // A file of these bytes, which are no video,, in a folder of the test's own.
    QString DamagedFile(const QByteArray &Bytes)
    {
        const QString Path = Scratch.filePath(QStringLiteral("damaged.mp4"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
        return Path;
    }

    QTemporaryDir Scratch;
    MpvMediaControl Media;
    StateLog Log;
    std::unique_ptr<QWidget> Video;
};

TEST_F(Engine, StartsAndHasTheDecoderTheVideosNeed)
{
    ASSERT_TRUE(Media.EngineReady());
    EXPECT_TRUE(Media.HasVideoDecoder(QStringLiteral("h264")));
    EXPECT_FALSE(Media.HasVideoDecoder(QStringLiteral("no-such-codec")));
}

TEST_F(Engine, ItsLibraryFolderIsWhereLibmpvWasLoadedFrom)
{
    const QString Folder = Media.LibraryFolder();
    EXPECT_FALSE(Folder.endsWith(u'/'));
    EXPECT_FALSE(QDir(Folder).entryList({QStringLiteral("libmpv.so*")}, QDir::Files).isEmpty()) << Folder.toStdString();
}

TEST_F(Engine, AClipPlaysToItsEndAndReportsStoppedAfterItsPlayingStates)
{
    Media.setURL(TestClip(QStringLiteral("red.mp4")));
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Playing); }));
    double Length = 0;
    ASSERT_TRUE(WaitUntil([&] { return (Length = Read(&MediaControl::duration)) > 0; }));
    EXPECT_NEAR(Length, 2.0, 0.1);
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::currentPosition) > 0.3; }));
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Stopped); }));
    EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded,
                                             PlayStates::Stopped}));
    EXPECT_EQ(State(), PlayStates::Stopped);
}

// mpv ends the file at the stop position; that is no end of the media. A stop
// position past the end is never reached: the media ends as it would without.
TEST_F(Engine, AStopPositionEndsTheFileThereAndIsReportedAsSuch)
{
    struct Row
    {
        double StopAt;
        bool Reached;
    };
    for (const Row &Case : {Row{1.0, true}, Row{5.0, false}}) {
        SCOPED_TRACE(Case.StopAt);
        int ReachedReports = 0;
        const auto Connection = QObject::connect(&Media, &MediaControl::stopPositionReached, [&] { ++ReachedReports; });
        Log.States.clear();
        Media.setStopPosition(Case.StopAt);
        Media.setURL(TestClip(QStringLiteral("red.mp4")));
        Media.play();
        ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Stopped); }));
        QObject::disconnect(Connection);
        EXPECT_EQ(ReachedReports, Case.Reached ? 1 : 0);
        EXPECT_EQ(Log.Saw(PlayStates::MediaEnded), !Case.Reached);
        EXPECT_EQ(Log.States.last(), PlayStates::Stopped);
    }
}

TEST_F(Engine, PauseHoldsAndStopReportsStopped)
{
    Media.setURL(TestClip(QStringLiteral("long.mp4")));
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::currentPosition) > 0.5; }));
    Media.pause();
    EXPECT_EQ(State(), PlayStates::Paused);
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Paused); }));
    QTest::qWait(300);
    const double Held = Read(&MediaControl::currentPosition);
    QTest::qWait(400);
    EXPECT_NEAR(Read(&MediaControl::currentPosition), Held, 0.05);

    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::currentPosition) > Held + 0.3; }));
    Media.stop();
    // Reported before stop() returns, so the player repaints knowing it.
    EXPECT_EQ(Log.States.last(), PlayStates::Stopped);
    QTest::qWait(300);
    EXPECT_EQ(Log.States.last(), PlayStates::Stopped);
    EXPECT_EQ(Log.States.count(PlayStates::Stopped), 1);
}

TEST_F(Engine, OpeningAnotherFileWhilePlayingNeverReportsStopped)
{
    Media.setURL(TestClip(QStringLiteral("long.mp4")));
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::currentPosition) > 0.3; }));
    Media.setURL(TestClip(QStringLiteral("green.mp4")));
    Media.setCurrentPosition(0);
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::MediaEnded); }));
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Stopped); }));
    // One stop, at the end of the second file.
    EXPECT_EQ(Log.States.count(PlayStates::Stopped), 1);
    EXPECT_EQ(Log.States.last(), PlayStates::Stopped);
    EXPECT_LT(Log.States.indexOf(PlayStates::Transitioning, 1), Log.States.indexOf(PlayStates::MediaEnded));
}

TEST_F(Engine, APositionWrittenBeforePlayTakesEffectAtTheStart)
{
    Media.setURL(TestClip(QStringLiteral("long.mp4")));
    Media.setCurrentPosition(3.0);
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Playing); }));
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::duration) > 0; }));
    QTest::qWait(200);
    const double At = Read(&MediaControl::currentPosition);
    EXPECT_GE(At, 2.95);
    EXPECT_LT(At, 4.5);
}

TEST_F(Engine, AFileItCannotOpenReportsReadyOnceAndNothingElse)
{
    QRandomGenerator Random(1234);
    QByteArray Bytes(64 * 1024, 0);
    for (char &Byte : Bytes)
        Byte = char(Random.bounded(256));
    const QString Damaged = DamagedFile(Bytes);

    Media.setURL(Damaged);
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Ready); }));
    QTest::qWait(500);
    EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Ready}));
    EXPECT_EQ(Read(&MediaControl::duration), 0);
}

// Two or three openings in one turn of the event loop: mpv starts only the last
// file, and the control follows it to its end. Run with every core busy, where
// the engine's events come late and bunched.
TEST_F(Engine, OpeningsInOneTurnEndWithTheLastFilePlayingToItsEnd)
{
    BusyCores Busy;
    const QStringList Clips{"red-short.mp4", "green-short.mp4", "blue-short.mp4"};
    for (int Round = 0; Round < 40; ++Round) {
        const int Count = Round % 2 == 0 ? 2 : 3;
        QStringList Opened;
        for (int Index = 0; Index < Count; ++Index)
            Opened << Clips[(Round + Index) % Clips.size()];
        const QString Last = QString(Opened.last()).remove(QStringLiteral("-short.mp4"));
        Log.States.clear();
        OpenInOneTurn(Opened);
        QStringList Shown; // the colours shown while playing, each run once
        const bool Ended = WaitUntil([&] {
            const QString Colour = ShownColour();
            if (State() == PlayStates::Playing && Colour != QStringLiteral("black")
                && (Shown.isEmpty() || Shown.last() != Colour))
                Shown << Colour;
            return Log.Saw(PlayStates::Stopped);
        });
        ASSERT_TRUE(Ended) << "round " << Round << ": stuck at " << StateNumber(State()) << " after "
                           << DebugText(Log.States);
        EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded,
                                                 PlayStates::Stopped}))
            << "round " << Round;
        // mpv may have begun an earlier file of the round before the next
        // loadfile reached it; its frame can show until the last file's first.
        ASSERT_FALSE(Shown.isEmpty()) << "round " << Round;
        EXPECT_EQ(Shown.last(), Last) << "round " << Round << ": " << Shown.join(QStringLiteral(" > ")).toStdString();
    }
}

// An opening and a stop in one turn: stopped at once, and nothing comes later;
// the next opening plays as if nothing had happened. (The opening's own state
// was still queued, so after the first round the stop is no change to report.)
TEST_F(Engine, AnOpeningStoppedInItsOwnTurnStaysStoppedAndTheNextPlays)
{
    BusyCores Busy;
    for (int Round = 0; Round < 20; ++Round) {
        OpenInOneTurn({QStringLiteral("red-short.mp4")});
        Media.stop();
        EXPECT_EQ(State(), PlayStates::Stopped);
        EXPECT_EQ(Log.States, QList<PlayStates>{PlayStates::Stopped}) << "round " << Round;
        QTest::qWait(150);
        EXPECT_EQ(Log.States, QList<PlayStates>{PlayStates::Stopped}) << "round " << Round;
    }
    Log.States.clear();
    OpenInOneTurn({QStringLiteral("green-short.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Stopped); }));
    EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded,
                                             PlayStates::Stopped}));
}

// A position read after a seek is the seek's or later, never one that mpv
// measured before it and had not yet handed over: a step from there would
// land from the wrong place.
TEST_F(Engine, APositionReadAfterASeekIsNeverFromBeforeIt)
{
    Media.setURL(TestClip(QStringLiteral("colours.mp4")));
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::currentPosition) > 0.3; }));
    for (const double Target : {12.0, 22.0, 14.0, 25.0}) {
        SCOPED_TRACE(Target);
        // mpv goes on measuring while this thread is busy elsewhere.
        QThread::msleep(150);
        Media.setCurrentPosition(Target);
        double Lowest = Read(&MediaControl::currentPosition);
        QElapsedTimer Clock;
        Clock.start();
        while (Clock.elapsed() < 500) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            Lowest = std::min(Lowest, Read(&MediaControl::currentPosition));
        }
        EXPECT_GE(Lowest, Target - 0.01);
    }
}

// States still queued when stop() comes are dropped: after the stop nothing
// says that a file plays, or that it ended by itself.
TEST_F(Engine, AStopDropsTheStatesStillOnTheirWay)
{
    OpenInOneTurn({QStringLiteral("long.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::currentPosition) > 0.3; }));
    Log.States.clear();
    Media.pause();
    Media.play();
    Media.stop();
    QTest::qWait(300);
    EXPECT_EQ(Log.States, QList<PlayStates>{PlayStates::Stopped});
}

// The frame is painted as an opaque picture: a compositor that takes the fourth
// byte for alpha (Wayland) must not see through the video.
TEST_F(Engine, TheSoftwareSurfacesFrameIsOpaque)
{
    // Wider than the video: the bars beside it must be opaque too.
    Video->resize(400, 120);
    OpenInOneTurn({QStringLiteral("long.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return ShownColour() != QStringLiteral("black"); }));
    const QImage Frame = static_cast<MpvSoftwareSurface *>(Video.get())->FrameImage();
    ASSERT_FALSE(Frame.isNull());
    int Transparent = 0;
    for (int Y = 0; Y < Frame.height(); ++Y) {
        const auto *Line = reinterpret_cast<const QRgb *>(Frame.constScanLine(Y));
        for (int X = 0; X < Frame.width(); ++X)
            Transparent += qAlpha(Line[X]) != 255 ? 1 : 0;
    }
    EXPECT_EQ(Transparent, 0) << "of " << Frame.width() * Frame.height() << " pixels";
}

// Captions that take seconds to draw (a huge font, stretched and blurred) are
// drawn away from the window's thread: its event loop keeps turning while they
// show, and the video goes on.
TEST_F(Engine, CaptionsThatTakeLongToDrawNeverHoldTheWindow)
{
    QByteArray Heavy = "[Script Info]\nScriptType: v4.00+\nPlayResX: 640\nPlayResY: 360\n\n[V4+ Styles]\n"
                       "Format: Name, Fontname, Fontsize, PrimaryColour, Bold, Alignment\n"
                       "Style: Default,DejaVu Sans,2000,&H00FFFFFF,0,2\n\n[Events]\n"
                       "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";
    for (int Line = 0; Line < 3; ++Line)
        Heavy += "Dialogue: 0,0:00:00.00,0:00:06.00,Default,,0,0,0,,{\\blur100\\fscx1000}Line "
                 + QByteArray::number(Line) + " of heavy captions\n";
    const QString Captions = Scratch.filePath(QStringLiteral("heavy.ass"));
    QFile File(Captions);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Heavy);
    File.close();
    Video->resize(640, 360);
    Media.setCaptionFiles({Captions});
    OpenInOneTurn({QStringLiteral("long.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return Media.tracks(TrackKind::Caption).size() == 1; }));
    Media.setTrack(TrackKind::Caption, Media.tracks(TrackKind::Caption).first().Id);
    // The longest the event loop was away, while the captions show.
    QElapsedTimer Clock;
    Clock.start();
    qint64 Last = 0;
    qint64 LongestGap = 0;
    while (Clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        LongestGap = std::max(LongestGap, Clock.elapsed() - Last);
        Last = Clock.elapsed();
    }
    // Drawing them takes seconds; a second is slack for a busy machine.
    EXPECT_LT(LongestGap, 1000);
}

// Found by the random walk through the player: a state of the old file still
// on its way when another was opened reached the player as news of the new one.
TEST_F(Engine, AnOpeningDropsWhatTheReplacedFileStillReports)
{
    OpenInOneTurn({QStringLiteral("long.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return Read(&MediaControl::currentPosition) > 0.3; }));
    Log.States.clear();
    Media.pause(); // queues Paused
    OpenInOneTurn({QStringLiteral("red.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Playing); }));
    EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing}));
}

// A stopped, ended or failed file leaves no picture behind.
TEST_F(Engine, TheVideoIsBlackAfterStopAtTheEndAndAfterAFailedOpening)
{
    OpenInOneTurn({QStringLiteral("long.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return ShownColour() != QStringLiteral("black"); }));
    Media.stop();
    EXPECT_EQ(ShownColour(), QStringLiteral("black")) << "after stop";
    QTest::qWait(300);
    EXPECT_EQ(ShownColour(), QStringLiteral("black")) << "after stop, once mpv has stopped";

    OpenInOneTurn({QStringLiteral("red.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return ShownColour() == QStringLiteral("red"); }));
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::MediaEnded); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownColour(), QStringLiteral("black")) << "at the end";

    OpenInOneTurn({QStringLiteral("green.mp4")});
    ASSERT_TRUE(WaitUntil([&] { return ShownColour() == QStringLiteral("green"); }));
    const QString Damaged = DamagedFile(QByteArray(4096, 'x'));
    Log.States.clear();
    OpenInOneTurn({Damaged});
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Ready); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownColour(), QStringLiteral("black")) << "after a failed opening";
}

// A prepared file waits paused on its first frame, from its start, and nothing
// is said of it; its opening then plays it on, with an opening's states and the
// duration mpv told while it waited.
TEST_F(Engine, APreparedFileShowsItsFirstFrameSilentlyAndItsOpeningPlaysItOn)
{
    const QString Thirds = TestClip(QStringLiteral("thirds.mp4"));
    Media.PrepareOpening(Thirds, 1.0, 0);
    ASSERT_TRUE(WaitUntil([&] { return ShownColour() == QStringLiteral("green"); }));
    QTest::qWait(300);
    EXPECT_EQ(ShownColour(), QStringLiteral("green")) << "it waits";
    EXPECT_TRUE(Log.States.isEmpty());
    EXPECT_EQ(State(), PlayStates::Undefined);
    EXPECT_TRUE(Media.URL().isEmpty());

    Media.setURL(Thirds);
    Media.setCurrentPosition(1.0);
    Media.setStopPosition(0);
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Playing); }));
    EXPECT_NEAR(Read(&MediaControl::duration), 3.0, 0.1);
    ASSERT_TRUE(WaitUntil([&] { return ShownColour() == QStringLiteral("blue"); }));
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Stopped); }));
    EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded,
                                             PlayStates::Stopped}));
}

// Whatever comes instead of the prepared file's own opening discards it.
TEST_F(Engine, APreparedFileGivesWayToAnyOtherOpeningAndToStop)
{
    struct Row
    {
        const char *Name;
        std::function<void()> Instead;
        QList<PlayStates> States;
        QString Colour; // shown once the states have come
    };
    const QString Thirds = TestClip(QStringLiteral("thirds.mp4"));
    const Row Rows[] = {
        {"another file",
         [&] { OpenInOneTurn({QStringLiteral("long.mp4")}); },
         {PlayStates::Transitioning, PlayStates::Playing},
         QString()},
        {"another start",
         [&] {
             Media.setURL(Thirds);
             Media.setCurrentPosition(2.2);
             Media.play();
         },
         {PlayStates::Transitioning, PlayStates::Playing},
         QStringLiteral("blue")},
        {"a stop", [&] { Media.stop(); }, {}, QStringLiteral("black")},
    };
    for (const Row &Case : Rows) {
        SCOPED_TRACE(Case.Name);
        Media.stop();
        Log.States.clear();
        Media.PrepareOpening(Thirds, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return ShownColour() == QStringLiteral("red"); }));
        Case.Instead();
        if (!Case.States.isEmpty()) {
            ASSERT_TRUE(WaitUntil([&] { return Log.Saw(Case.States.last()); }));
        }
        QTest::qWait(300);
        EXPECT_EQ(Log.States, Case.States);
        if (!Case.Colour.isEmpty()) {
            EXPECT_EQ(ShownColour(), Case.Colour);
        } else {
            EXPECT_NE(ShownColour(), QStringLiteral("red"));
        }
    }
}

// A file that cannot be opened says so when it is opened, not when prepared.
TEST_F(Engine, APreparedFileItCannotOpenIsReportedByItsOpeningOnly)
{
    const QString Damaged = DamagedFile(QByteArray(4096, 'x'));
    Media.PrepareOpening(Damaged, 0, 0);
    QTest::qWait(500);
    EXPECT_TRUE(Log.States.isEmpty());
    OpenInOneTurn({Damaged});
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Ready); }));
    QTest::qWait(300);
    EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Ready}));
    EXPECT_EQ(ShownColour(), QStringLiteral("black"));
}

TEST(EngineStart, WithADecimalCommaLibmpvRefusesAndTheControlSaysWhy)
{
    std::unique_ptr<MpvMediaControl> Media;
    {
        CommaDecimalLocale German;
        ASSERT_TRUE(German.Active());
        Media = std::make_unique<MpvMediaControl>(SurfaceKind::Software);
    }
    EXPECT_FALSE(Media->EngineReady());
    EXPECT_TRUE(Media->EngineError().contains(QStringLiteral("de_DE.UTF-8"))) << Media->EngineError().toStdString();
    EXPECT_EQ(Media->VideoWidget(), nullptr);
    EXPECT_FALSE(Media->HasVideoDecoder(QStringLiteral("h264")));
}

// The package check's probe: a clip decodes, a damaged file and a text file do
// not, each with a reason.
TEST(FileProbe, TellsWhatTheEngineCannotShow)
{
    MpvFileProbe Probe;
    ASSERT_TRUE(Probe.EngineError().isEmpty());
    EXPECT_EQ(Probe.ProblemWith(TestClip(QStringLiteral("red.mp4"))), QString());
    EXPECT_EQ(Probe.ProblemWith(TestClip(QStringLiteral("screen.avi"))), QString());
    QTemporaryDir Dir;
    QFile Damaged(Dir.filePath(QStringLiteral("damaged.mp4")));
    ASSERT_TRUE(Damaged.open(QIODevice::WriteOnly));
    QRandomGenerator Random(77);
    for (int Byte = 0; Byte < 16384; ++Byte)
        Damaged.putChar(char(Random.bounded(256)));
    Damaged.close();
    EXPECT_TRUE(Probe.ProblemWith(Damaged.fileName()).startsWith(QStringLiteral("the video engine cannot open it")));
    QFile Text(Dir.filePath(QStringLiteral("notes.mp4")));
    ASSERT_TRUE(Text.open(QIODevice::WriteOnly));
    Text.write("These are not the videos you are looking for.\n");
    Text.close();
    EXPECT_FALSE(Probe.ProblemWith(Text.fileName()).isEmpty());
    // A whole container whose pictures are noise, and sound alone.
    QFile Clip(TestClip(QStringLiteral("green.mp4")));
    ASSERT_TRUE(Clip.open(QIODevice::ReadOnly));
    QByteArray Noise = Clip.readAll();
    const qsizetype Pictures = Noise.indexOf("mdat") + 4;
    for (qsizetype Byte = Pictures; Byte < Noise.indexOf("moov") - 4; ++Byte)
        Noise[Byte] = char(Random.bounded(256));
    QFile Noisy(Dir.filePath(QStringLiteral("noise.mp4")));
    ASSERT_TRUE(Noisy.open(QIODevice::WriteOnly));
    Noisy.write(Noise);
    Noisy.close();
    EXPECT_FALSE(Probe.ProblemWith(Noisy.fileName()).isEmpty());
    EXPECT_FALSE(Probe.ProblemWith(TestClip(QStringLiteral("sound-only.m4a"))).isEmpty());
    // The engine is still good for the next file.
    EXPECT_EQ(Probe.ProblemWith(TestClip(QStringLiteral("green.mp4"))), QString());
    EXPECT_TRUE(Probe.HasVideoDecoder(QStringLiteral("tscc")));
}

// The video surface is chosen without asking OpenGL wherever the answer is
// known: a probe costs more than the rest of start-up.
TEST(SurfaceChoice, IsKnownWithoutAProbeWhereverItCanBe)
{
    using Kind = SurfaceKind;
    const struct
    {
        const char *Name;
        SurfaceFacts Facts;
        std::optional<Kind> Expected;
    } Rows[] = {
        {"forced OpenGL", {"gl", "xcb", false, "", false}, Kind::Gl},
        {"forced software", {"SW", "wayland", true, "", false}, Kind::Software},
        {"offscreen", {"", "offscreen", true, "", false}, Kind::Software},
        {"no GPU", {"", "xcb", false, "", false}, Kind::Software},
        {"no GPU on Wayland", {"", "wayland", false, "", false}, Kind::Software},
        {"OpenGL turned off for Qt", {"", "xcb", true, "none", false}, Kind::Software},
        {"Mesa told to rasterise", {"", "wayland", true, "", true}, Kind::Software},
        {"a GPU: only OpenGL can tell", {"", "xcb", true, "", false}, std::nullopt},
    };
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        EXPECT_EQ(KnownSurfaceKind(Row.Facts), Row.Expected);
    }
}

TEST_F(Engine, VolumeStartsAtFiftyAndStaysInItsRange)
{
    int Volume = -1;
    Media.volume(Volume);
    EXPECT_EQ(Volume, 50);
    for (const auto &[Written, Read] : {std::pair{130, 100}, std::pair{-5, 0}, std::pair{37, 37}}) {
        Media.setVolume(Written);
        Media.volume(Volume);
        EXPECT_EQ(Volume, Read) << Written;
    }
}

} // namespace
