// The learner's controls on the real engine: the speed and its tempo filter,
// the clip window at other speeds, captions beside a video, chapters, seek
// keys and the notice, on clips made at build time. colours.mp4 is red for
// 10 s, green for 10 s and blue for 10 s, with chapters where each begins.

#include "RealPackage.h"
#include "media/mpv/MpvSoftwareSurface.h"
#include "support/BusyCores.h"
#include "support/ColourName.h"
#include "support/MainFormAccess.h"
#include "support/ScriptedDialogs.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

namespace {

// A caption of full blocks from the start to the end of colours.mp4: white
// where the captions are, and nowhere else in its saturated colours.
const QByteArray BlockCaptions = "1\n00:00:00,000 --> 00:00:30,000\n\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88"
                                 "\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\n";

bool IsWhite(QRgb Pixel)
{
    return qRed(Pixel) > 200 && qGreen(Pixel) > 200 && qBlue(Pixel) > 200;
}

class Learning : public ::testing::Test
{
protected:
    void Start(const QStringList &Parameters, const QByteArray &Settings = {})
    {
        Package.WriteCatalogueOf({{"Colours", "colours.mp4"}, {"Thirds", "thirds.mp4"}, {"ColoursMkv", "colours.mkv"}},
                                 Settings);
        Form = Package.MakeRealForm(Parameters);
        Form->show();
    }
    const QImage &Frame() const
    {
        return static_cast<MpvSoftwareSurface *>(Package.Engine->VideoWidget())->FrameImage();
    }
    // White pixels in the rows of the frame from From to To (fractions of its height).
    int WhitePixels(double From, double To) const
    {
        const QImage &Shown = Frame();
        int Count = 0;
        for (int Y = int(Shown.height() * From); Y < int(Shown.height() * To); ++Y) {
            for (int X = 0; X < Shown.width(); ++X)
                Count += IsWhite(Shown.pixel(X, Y)) ? 1 : 0;
        }
        return Count;
    }
    QString CentreColour() const
    {
        const QImage &Shown = Frame();
        return Shown.isNull() ? QString() : ColourName(Shown.pixel(Shown.width() / 2, Shown.height() / 2));
    }
    bool PlaysAt(double Seconds)
    {
        return WaitUntil([&] {
            return Form->Core().Status().PlayState == PlayStates::Playing && Form->Core().KnownLength() > 0
                   && Form->Core().ShownPosition() >= Seconds;
        });
    }

    ScriptedDialogs Dialogs;
    RealPackage Package;
    std::unique_ptr<TMainForm> Form;
};

// What mpv writes in its log as it changes its audio filters.
QStringList EngineLogLines;

void KeepEngineLog(QtMsgType, const QMessageLogContext &Context, const QString &Text)
{
    if (qstrcmp(Context.category, "tovi.engine") == 0)
        EngineLogLines << Text;
}

// The tempo filter keeps the voice's pitch at other speeds, and is out of the
// chain at normal speed: kept in, libmpv 0.35's filter could spin for good
// after a return to it, and nothing played again.
TEST(LearningEngine, TheVoiceKeepsItsPitchThroughTheTempoFilterOnlyAtOtherSpeeds)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tovi.engine.debug=true"));
    const QtMessageHandler Before = qInstallMessageHandler(KeepEngineLog);
    {
        MpvMediaControl Media(SurfaceKind::Software);
        QWidget *Video = Media.VideoWidget();
        Video->resize(320, 240);
        Video->show();
        const auto Said = [](const char *Words) {
            return WaitUntil([&] { return !EngineLogLines.filter(QLatin1String(Words)).isEmpty(); }, 5000);
        };
        Media.setURL(TestClip(QStringLiteral("colours.mp4")));
        Media.play();
        ASSERT_TRUE(Said("playback restart complete"));
        EXPECT_TRUE(EngineLogLines.filter(QStringLiteral("scaletempo2")).isEmpty());
        Media.setRate(1.5);
        EXPECT_TRUE(Said("adding scaletempo2"));
        Media.setRate(1.0);
        EXPECT_TRUE(Said("removing audio speed filter"));
    }
    qInstallMessageHandler(Before);
    QLoggingCategory::setFilterRules(QString());
    EngineLogLines.clear();
}

// A sound track chosen in one file (a language, say) is kept by mpv for the
// next files with the same tracks; a file with other tracks, here one, still
// plays its sound.
TEST(LearningEngine, ASoundTrackChosenNeverSilencesTheNextFile)
{
    MpvMediaControl Media(SurfaceKind::Software);
    QWidget *Video = Media.VideoWidget(); // the control's own
    Video->resize(320, 240);
    Video->show();
    const auto Open = [&](const char *Clip, qsizetype Tracks) {
        Media.setURL(TestClip(QLatin1String(Clip)));
        Media.play();
        return WaitUntil([&] { return Media.tracks(TrackKind::Audio).size() == Tracks; });
    };
    ASSERT_TRUE(Open("two-sounds.mp4", 2));
    EXPECT_TRUE(Media.tracks(TrackKind::Audio).first().Selected);
    Media.setTrack(TrackKind::Audio, Media.tracks(TrackKind::Audio).last().Id);
    QTest::qWait(300);
    ASSERT_TRUE(Media.tracks(TrackKind::Audio).last().Selected);
    ASSERT_TRUE(Open("magenta-long.mp4", 1));
    EXPECT_TRUE(WaitUntil([&] { return Media.tracks(TrackKind::Audio).first().Selected; }, 2000));
}

// The speed set once holds for the next file: playback advances about twice
// as fast as the clock on both.
TEST_F(Learning, TheSpeedHoldsForTheNextVideo)
{
    Start({});
    Form->Core().SetSpeed(2);
    Form->Core().Play();
    for (const QString &Video : {QStringLiteral("Colours"), QStringLiteral("Thirds")}) {
        if (Video != QStringLiteral("Colours"))
            Form->Core().Next();
        ASSERT_TRUE(WaitUntil([&] { return Form->Core().CurrentVideoId() == Video; }));
        ASSERT_TRUE(PlaysAt(0.2)) << Video.toStdString();
        const double From = Form->Core().ShownPosition();
        QElapsedTimer Clock;
        Clock.start();
        QTest::qWait(800);
        const double Rate = (Form->Core().ShownPosition() - From) / (Clock.elapsed() / 1000.0);
        EXPECT_GT(Rate, 1.5) << Video.toStdString();
        EXPECT_LT(Rate, 2.6) << Video.toStdString();
    }
}

// On thirds.mp4, red before 1 s, green to 2 s and blue after: the window from
// 1 to 2 shows green frames only, fast or slow.
TEST_F(Learning, TheClipWindowShowsNoFrameFromOutsideItAtOtherSpeeds)
{
    for (const double Speed : {2.0, 0.5}) {
        Start({QStringLiteral("video=Thirds"), QStringLiteral("starttime=1"), QStringLiteral("endtime=2")});
        QMap<QString, int> Shown;
        Package.Engine->OnFramePresented = [&] { ++Shown[CentreColour()]; };
        StateLog Log(Package.Engine);
        Form->Core().SetSpeed(Speed);
        Form->Core().Play();
        ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Playing); }));
        ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Stopped); }));
        QTest::qWait(300);
        EXPECT_GT(Shown.value(QStringLiteral("green")), 5) << Speed;
        EXPECT_EQ(Shown.value(QStringLiteral("red")), 0) << Speed;
        EXPECT_EQ(Shown.value(QStringLiteral("blue")), 0) << Speed;
        EXPECT_FALSE(Log.Saw(PlayStates::MediaEnded)) << Speed;
        Package.Engine->OnFramePresented = nullptr;
        Form.reset();
    }
}

// On thirds.mp4 at half speed: A at about 1.1 s and again at about 1.8 s
// loops inside the green third, and no red or blue frame shows while the
// loop repeats; a third A lets the video play on into blue.
TEST_F(Learning, TheABLoopShowsNoFrameFromOutsideIt)
{
    Start({QStringLiteral("video=Thirds")});
    Form->Core().SetSpeed(0.5);
    Form->Core().Play();
    ASSERT_TRUE(PlaysAt(1.1));
    Form->FormKeyUp(Qt::Key_A);
    ASSERT_TRUE(PlaysAt(1.7));
    QMap<QString, int> Shown;
    Package.Engine->OnFramePresented = [&] { ++Shown[CentreColour()]; };
    StateLog Log(Package.Engine);
    QElapsedTimer Clock;
    Clock.start();
    Form->FormKeyUp(Qt::Key_A);
    ASSERT_TRUE(Form->Core().LoopSpan());
    const auto [From, To] = *Form->Core().LoopSpan();
    EXPECT_GE(From, 1.0);
    EXPECT_LT(To, 2.0);
    // Three times round: each round opens the video again at the loop's start.
    ASSERT_TRUE(WaitUntil([&] { return Log.States.count(PlayStates::Playing) >= 4; }, 15000));
    // Three rounds played at half speed between the first opening and the
    // fourth; the rest of the time went to opening the video again.
    const double Reopening = (Clock.elapsed() / 1000.0 - 3 * (To - From) / 0.5) / 4;
    EXPECT_FALSE(Log.Saw(PlayStates::Stopped));
    EXPECT_FALSE(Log.Saw(PlayStates::MediaEnded));
    EXPECT_GT(Shown.value(QStringLiteral("green")), 20);
    EXPECT_EQ(Shown.value(QStringLiteral("red")), 0);
    EXPECT_EQ(Shown.value(QStringLiteral("blue")), 0);
    std::printf("[ loop     ] frames shown: %d green, %d black; each opening again took about %.0f ms\n",
                Shown.value(QStringLiteral("green")), Shown.value(QStringLiteral("black")), Reopening * 1000);
    Package.Engine->OnFramePresented = nullptr;

    Form->FormKeyUp(Qt::Key_A);
    EXPECT_FALSE(Form->Core().LoopSpan());
    EXPECT_TRUE(WaitUntil([&] { return CentreColour() == QStringLiteral("blue"); }, 5000));
}

// Pressed as soon as a seek has landed, on busy cores, where mpv may hold no
// frame for a moment: S still copies the frame.
TEST_F(Learning, SCopiesTheFrameAtTheVideosOwnSize)
{
    BusyCores Busy;
    Start({QStringLiteral("video=Colours")});
    for (const double Place : {12.0, 14.0, 16.0}) {
        Form->Core().GoTo(Place);
        ASSERT_TRUE(PlaysAt(Place));
        QGuiApplication::clipboard()->clear();
        Form->FormKeyUp(Qt::Key_S);
        ASSERT_TRUE(WaitUntil([] { return !QGuiApplication::clipboard()->image().isNull(); })) << "at " << Place;
        const QImage Copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(Copied.size(), QSize(320, 240)) << "the video's size, not the window's";
        EXPECT_EQ(ColourName(Copied.pixel(160, 120)), QStringLiteral("green"));
    }
}

TEST_F(Learning, ACaptionFileBesideTheVideoShowsAndCRemovesIt)
{
    Package.WriteFile(QStringLiteral("Video/colours.srt"), BlockCaptions);
    Start({QStringLiteral("video=Colours"), QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return WhitePixels(0.6, 1.0) > 100; }));
    EXPECT_EQ(WhitePixels(0, 0.5), 0);
    ASSERT_EQ(Form->Core().CaptionTracks().size(), 1);
    EXPECT_EQ(Form->Core().CaptionTracks().first().Title, QStringLiteral("colours.srt"));

    Form->FormKeyUp(Qt::Key_C);
    EXPECT_TRUE(WaitUntil([&] { return WhitePixels(0.6, 1.0) == 0; }));
    Form->FormKeyUp(Qt::Key_C);
    EXPECT_TRUE(WaitUntil([&] { return WhitePixels(0.6, 1.0) > 100; }));
}

TEST_F(Learning, WithCaptionsSwitchedOffTheCaptionFileIsOfferedButNotShown)
{
    Package.WriteFile(QStringLiteral("Video/colours.en.srt"), BlockCaptions);
    Start({QStringLiteral("video=Colours"), QStringLiteral("autoplay")}, "[Settings]\nCaptions=0\n");
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().CaptionTracks().size() == 1; }));
    EXPECT_EQ(Form->Core().CaptionTracks().first().Language, QStringLiteral("en"));
    ASSERT_TRUE(PlaysAt(1));
    QTest::qWait(300);
    EXPECT_EQ(WhitePixels(0.6, 1.0), 0);
}

TEST_F(Learning, PageDownAndUpGoThroughTheFilesChapters)
{
    Start({QStringLiteral("video=Colours"), QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().Chapters().size() == 3; }));
    EXPECT_EQ(Form->Core().Chapters().at(1), (MediaChapter{10, QStringLiteral("Part 2")}));
    ASSERT_TRUE(PlaysAt(1));
    Form->FormKeyUp(Qt::Key_PageDown);
    EXPECT_TRUE(WaitUntil([&] { return CentreColour() == QStringLiteral("green"); }, 2000));
    EXPECT_GE(Form->Core().ShownPosition(), 10);
    Form->FormKeyUp(Qt::Key_PageUp);
    EXPECT_TRUE(WaitUntil([&] { return CentreColour() == QStringLiteral("red"); }, 2000));
}

TEST_F(Learning, AMatroskaFilesFirstChapterBeginsTheVideo)
{
    // Its sound's start offset makes mpv put each chapter 23 ms early, the
    // first before 0.
    Start({QStringLiteral("video=ColoursMkv"), QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().Chapters().size() == 3; }));
    EXPECT_EQ(Form->Core().Chapters().first(), (MediaChapter{0, QStringLiteral("Part 1")}));
    ASSERT_TRUE(PlaysAt(1));
    Form->FormKeyUp(Qt::Key_L);
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() >= 10.5; }, 3000));
    // Within a few seconds of the second chapter: back to the first.
    Form->FormKeyUp(Qt::Key_PageUp);
    EXPECT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() < 1; }, 2000));
    EXPECT_TRUE(WaitUntil([&] { return CentreColour() == QStringLiteral("red"); }, 2000));
}

TEST_F(Learning, LAndJSeekTenSecondsEvenBeforeTheLengthIsKnown)
{
    Start({QStringLiteral("video=Colours")});
    Form->Core().Play();
    // Straight after the opening: the step waits for the length.
    Form->FormKeyUp(Qt::Key_L);
    EXPECT_TRUE(WaitUntil([&] { return CentreColour() == QStringLiteral("green"); }, 3000));
    Form->FormKeyUp(Qt::Key_L);
    EXPECT_TRUE(WaitUntil([&] { return CentreColour() == QStringLiteral("blue"); }, 1000));
    Form->FormKeyUp(Qt::Key_J);
    EXPECT_TRUE(WaitUntil([&] { return CentreColour() == QStringLiteral("green"); }, 1000));
}

TEST_F(Learning, TheNoticeShowsOnTheVideoForAboutASecond)
{
    Start({QStringLiteral("video=Colours"), QStringLiteral("autoplay")});
    ASSERT_TRUE(PlaysAt(0.5));
    EXPECT_EQ(WhitePixels(0, 1), 0);
    Package.Engine->ShowNotice(QString::fromUtf8(BlockCaptions.mid(BlockCaptions.indexOf('\xE2'), 12)));
    EXPECT_TRUE(WaitUntil([&] { return WhitePixels(0, 0.5) > 20; }, 1000));
    // Small: well inside the upper half of a 320 by 240 frame.
    EXPECT_LT(WhitePixels(0, 1), Frame().width() * Frame().height() / 10);
    EXPECT_TRUE(WaitUntil([&] { return WhitePixels(0, 1) == 0; }, 2500));
}

// A storm of the learner's keys, 60 to 90 ms apart, in an order drawn from
// a fixed seed: the engine still plays afterwards and the window closes.
TEST_F(Learning, AStormOfKeysLeavesTheEnginePlaying)
{
    const int Keys[] = {Qt::Key_Right,       Qt::Key_Left,         Qt::Key_Space,     Qt::Key_L,  Qt::Key_J,
                        Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_Backspace, Qt::Key_C,  Qt::Key_PageUp,
                        Qt::Key_PageDown,    Qt::Key_Home,         Qt::Key_M,         Qt::Key_Up, Qt::Key_Down};
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(PlaysAt(0.1));
    QRandomGenerator Draw(20261218);
    for (int Press = 0; Press < 150; ++Press) {
        const int Key = Keys[Draw.bounded(int(std::size(Keys)))];
        Form->FormKeyDown(Key);
        Form->FormKeyUp(Key);
        QTest::qWait(60 + Draw.bounded(30));
    }
    Form->Core().ResetSpeed();
    Form->Core().Stop();
    Form->Core().Play();
    ASSERT_TRUE(PlaysAt(0.5));
    const double Before = Form->Core().ShownPosition();
    EXPECT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > Before + 0.5; }, 5000));
    Form->close();
}

} // namespace
