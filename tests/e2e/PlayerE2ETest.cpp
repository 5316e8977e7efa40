// The whole player as a user meets it: the built binary in a package of its own,
// driven with real X input and read from screenshots, its exit code and its files.

#include "Desktop.h"
#include "FinishTest.h"
#include "support/BusyCores.h"
#include "support/FolderDigests.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace Desktop;

// Places on the control panel (client coordinates of the skin).
const QPoint PlayCentre(508, 32), PauseCentre(460, 32), StopCentre(414, 32), NextCentre(565, 32);
const QRect PlayRect(484, 6, 48, 52), PauseRect(437, 3, 46, 58), TimeRect(649, 14, 80, 34);
const QRect SliderRect(7, 62, 147, 16);
constexpr int TimelineLeft = 168, TimelineTop = 66, TimelineWidth = 566;

bool IsPanelGreen(QRgb Pixel)
{
    return qGreen(Pixel) > 180 && qRed(Pixel) < 150 && qBlue(Pixel) < 150;
}

// How many pixels of a control glow in the panel colour: its checked look.
int GreenPixels(const QImage &Image)
{
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X)
            Count += IsPanelGreen(Image.pixel(X, Y)) ? 1 : 0;
    }
    return Count;
}

class EndToEnd : public ::testing::Test
{
protected:
    void Launch(const QList<QPair<QString, QString>> &Catalogue, const QStringList &Arguments,
                const QByteArray &Settings = {})
    {
        Player = std::make_unique<PlayerProcess>(Catalogue, Settings);
        ASSERT_TRUE(Player->Start(Arguments)) << "the player's window did not appear";
    }
    void ClickOn(const QPoint &ClientPoint)
    {
        Click(Player->At(ClientPoint.x(), ClientPoint.y()));
        // Away from the panel, so no control shows its hover look.
        Desktop::Run(QStringLiteral("xdotool"), {"mousemove", "--sync", "1279", "799"});
    }
    QString VideoColour() const { return ColourName(PixelAt(Player->VideoCentre())); }
    bool WaitForVideo(const QString &Colour, int TimeoutMs = 15000)
    {
        return WaitUntil([&] { return VideoColour() == Colour; }, TimeoutMs);
    }
    QImage VideoArea() const
    {
        const QRect Client = Player->Client();
        return Player->Grab(QRect(0, 81, Client.width(), Client.height() - 81));
    }
    bool TimelineFilledAt(int X) const { return IsPanelGreen(Player->Pixel(TimelineLeft + X, TimelineTop + 4)); }
    bool PlayChecked() const { return GreenPixels(Player->Grab(PlayRect)) > 30; }
    bool PauseChecked() const { return GreenPixels(Player->Grab(PauseRect)) > 30; }
    void TearDown() override { FinishTest(Player.get()); }

    std::unique_ptr<PlayerProcess> Player;
};

const QList<QPair<QString, QString>> Primaries{{"One", "red.mp4"}, {"Two", "green.mp4"}, {"Three", "blue.mp4"}};
const QList<QPair<QString, QString>> Longs{{"Cyan", "cyan.mp4"}, {"Magenta", "magenta.mp4"}, {"Yellow", "yellow.mp4"}};

TEST_F(EndToEnd, AutoPlayShowsEveryVideoInOrderThenStops)
{
    Launch(Primaries, {QStringLiteral("autoplay")});
    QStringList Seen;
    WaitUntil(
        [&] {
            const QString Colour = VideoColour();
            if ((Colour == "red" || Colour == "green" || Colour == "blue") && (Seen.isEmpty() || Seen.last() != Colour))
                Seen << Colour;
            return Seen.size() == 3 && !PlayChecked();
        },
        25000);
    EXPECT_EQ(Seen, (QStringList{"red", "green", "blue"}));
    Pause(1500);
    EXPECT_FALSE(PlayChecked());
    EXPECT_FALSE(TimelineFilledAt(10));
    const QImage Time = Player->Grab(TimeRect);
    Pause(600);
    EXPECT_EQ(Player->Grab(TimeRect), Time);
}

TEST_F(EndToEnd, TheOpenGlVideoSurfacePlaysToo)
{
    // Xvfb's OpenGL is a software rasteriser, so the player picks its software
    // surface by itself; here the OpenGL one is forced.
    Player = std::make_unique<PlayerProcess>(Primaries);
    QProcessEnvironment Surface;
    Surface.insert(QStringLiteral("TOVI_VIDEO_SURFACE"), QStringLiteral("gl"));
    ASSERT_TRUE(Player->Start({QStringLiteral("video=Three"), QStringLiteral("autoplay")}, Surface));
    EXPECT_TRUE(WaitForVideo("blue"));
    // The last video of the catalogue ends, and no picture stays behind.
    EXPECT_TRUE(WaitUntil([&] { return !PlayChecked(); }));
    EXPECT_TRUE(WaitForVideo("black", 3000));
}

TEST_F(EndToEnd, AVideoThatEndsInFullScreenLeavesTheScreenBlack)
{
    Launch(Primaries, {QStringLiteral("video=Three"), QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitForVideo("blue"));
    DoubleClick(Player->VideoCentre());
    ASSERT_TRUE(WaitUntil([&] { return Player->Client().size() == QSize(1280, 800); }));
    EXPECT_TRUE(WaitUntil([&] { return ColourName(PixelAt({640, 400})) == QStringLiteral("black"); }, 8000));
    EXPECT_EQ(ColourName(PixelAt({640, 20})), QStringLiteral("black"));
}

TEST_F(EndToEnd, PlayPauseStopAndNextByClickingTheButtons)
{
    Launch(Longs, {});
    EXPECT_FALSE(PlayChecked());
    ClickOn(PlayCentre);
    ASSERT_TRUE(WaitForVideo("cyan"));
    EXPECT_TRUE(WaitUntil([&] { return PlayChecked(); }));
    EXPECT_FALSE(PauseChecked());

    ClickOn(PauseCentre);
    EXPECT_TRUE(WaitUntil([&] { return PauseChecked() && !PlayChecked(); }));
    const QImage Time = Player->Grab(TimeRect);
    Pause(1200);
    EXPECT_EQ(Player->Grab(TimeRect), Time) << "the time must stand still while paused";

    ClickOn(NextCentre);
    ASSERT_TRUE(WaitForVideo("magenta"));
    EXPECT_TRUE(WaitUntil([&] { return PlayChecked(); }));

    ClickOn(StopCentre);
    EXPECT_TRUE(WaitUntil([&] { return !PlayChecked() && !PauseChecked() && !TimelineFilledAt(10); }));
    Pause(1500);
    EXPECT_NE(VideoColour(), QStringLiteral("yellow")) << "a stop by the user must not advance";
}

TEST_F(EndToEnd, ADoubleClickOnNextGoesOneVideoOn)
{
    Launch(Longs, {QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitForVideo("cyan"));
    DoubleClick(Player->At(NextCentre.x(), NextCentre.y()));
    ASSERT_TRUE(WaitForVideo("magenta"));
    Pause(1500);
    EXPECT_EQ(VideoColour(), QStringLiteral("magenta"));
}

// As the desktop opens a file with the player: its path alone plays it.
TEST_F(EndToEnd, AFilesPathAlonePlaysIt)
{
    Player = std::make_unique<PlayerProcess>(Longs);
    ASSERT_TRUE(Player->Start({Player->PackagePath() + QStringLiteral("/Video/magenta.mp4")}));
    EXPECT_TRUE(WaitForVideo("magenta"));
}

// A link as a browser hands it over: its clip plays; a broken one is said in
// one box, and the player then starts as it would without it.
TEST_F(EndToEnd, ALinkOpensItsClipAndABrokenOneIsSaidOnce)
{
    Launch(Longs, {QStringLiteral("tovi:video/magenta?start=2&autoplay=1")});
    EXPECT_TRUE(WaitForVideo("magenta"));
    EXPECT_EQ(Player->Close(), 0);

    Player = std::make_unique<PlayerProcess>(Longs);
    Player->Process.start(QDir(Player->PackagePath()).filePath(QStringLiteral("tovi")),
                          {QStringLiteral("tovi:video/Cyan?videofile=/etc/passwd")});
    ASSERT_TRUE(Player->Process.waitForStarted(10000));
    QString Box;
    ASSERT_TRUE(WaitUntil([&] {
        Box = Desktop::Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Tovi$"});
        return !Box.isEmpty();
    })) << "no box for the broken link";
    Desktop::Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", Box.section(u'\n', 0, 0)});
    Key(QStringLiteral("Return"));
    EXPECT_TRUE(Player->WaitForWindow()) << "the player did not start after the box";
}

TEST_F(EndToEnd, SpaceAndTheArrowKeys)
{
    Launch(Longs, {});
    Key(QStringLiteral("space"));
    ASSERT_TRUE(WaitForVideo("cyan"));
    Key(QStringLiteral("Right"));
    ASSERT_TRUE(WaitForVideo("magenta"));
    Key(QStringLiteral("Right"));
    ASSERT_TRUE(WaitForVideo("yellow"));
    Key(QStringLiteral("Right")); // the last video: nothing follows
    Pause(800);
    EXPECT_EQ(VideoColour(), QStringLiteral("yellow"));
    Key(QStringLiteral("Left"));
    ASSERT_TRUE(WaitForVideo("magenta"));
    EXPECT_TRUE(WaitUntil([&] { return PlayChecked(); }));
    Key(QStringLiteral("space"));
    EXPECT_TRUE(WaitUntil([&] { return PauseChecked(); }));
    Key(QStringLiteral("space"));
    EXPECT_TRUE(WaitUntil([&] { return PlayChecked(); }));
    // Alt held: the arrow still acts as a plain arrow. (Alt with Space is the
    // window manager's own menu on X11; it never reaches the player.)
    Key(QStringLiteral("alt+Right"));
    ASSERT_TRUE(WaitForVideo("yellow"));
}

// The colours the video centre shows over a while, each run of one colour once.
QStringList WatchColours(const std::function<QString()> &Colour, int Milliseconds)
{
    QStringList Runs;
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Milliseconds) {
        const QString Now = Colour();
        if (Runs.isEmpty() || Runs.last() != Now)
            Runs << Now;
        Pause(30);
    }
    return Runs;
}

// One input while the first video plays opens the next video once, and it
// plays on, even with every core busy. Each round is a new start of the player
// with auto-play, and the input comes 1.5 s into the first video, while the
// start-up's own work (the redraw after the first resize) may still be under way.
// One test for each input, so that the two can run side by side, each in an X
// session of its own: then the machine is busier still.
struct NextInput
{
    const char *Name;
    std::function<void(const std::function<void(QPoint)> &)> Give;
};

class BusyNext : public EndToEnd, public ::testing::WithParamInterface<NextInput>
{};

TEST_P(BusyNext, OneNextWhilePlayingOnABusyMachineOpensTheNextVideoOnce)
{
    BusyCores Busy;
    QStringList Wrong;
    for (int Round = 0; Round < 20; ++Round) {
        Launch(Longs, {QStringLiteral("autoplay")});
        ASSERT_TRUE(WaitForVideo("cyan", 30000));
        Pause(1500);
        GetParam().Give([&](QPoint Centre) { ClickOn(Centre); });
        const QStringList Seen = WatchColours([&] { return VideoColour(); }, 3000);
        const bool Playing = PlayChecked();
        if (!(Seen == QStringList{"cyan", "magenta"} || Seen == QStringList{"magenta"}) || !Playing)
            Wrong << QString::number(Round) + QStringLiteral(": ") + Seen.join(QStringLiteral(" > "))
                         + (Playing ? "" : " (not playing)");
        EXPECT_EQ(Player->Close(), 0);
    }
    EXPECT_TRUE(Wrong.isEmpty()) << Wrong.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Inputs, BusyNext,
                         ::testing::Values(NextInput{"ClickOnNext", [](const auto &ClickOn) { ClickOn(NextCentre); }},
                                           NextInput{"Right", [](const auto &) { Key(QStringLiteral("Right")); }}),
                         [](const ::testing::TestParamInfo<NextInput> &Info) { return Info.param.Name; });

TEST_F(EndToEnd, AClickOnTheTimelineWhilePausedFillsItToThatPoint)
{
    Launch({{"Count", "count.mp4"}}, {QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return TimelineFilledAt(40); }));
    ClickOn(PauseCentre);
    ASSERT_TRUE(WaitUntil([&] { return PauseChecked(); }));
    ClickOn({TimelineLeft + TimelineWidth / 2, TimelineTop + 4});
    EXPECT_TRUE(WaitUntil(
        [&] { return TimelineFilledAt(TimelineWidth / 2 - 15) && !TimelineFilledAt(TimelineWidth / 2 + 15); }));
    const QImage Frame = VideoArea();
    Pause(800);
    EXPECT_TRUE(PauseChecked());
    EXPECT_EQ(VideoArea(), Frame) << "the video must stay paused";
    EXPECT_FALSE(TimelineFilledAt(TimelineWidth / 2 + 15));
}

TEST_F(EndToEnd, TheVolumeKnobDraggedToTheLeftEnd)
{
    Launch(Longs, {});
    auto KnobLeft = [&] {
        // The knob is the brightest thing on the slider.
        const QImage Slider = Player->Grab(SliderRect);
        int Best = -1, BestX = -1;
        for (int X = 0; X < Slider.width(); ++X) {
            const int Light = qGray(Slider.pixel(X, 8));
            if (Light > Best) {
                Best = Light;
                BestX = X;
            }
        }
        return BestX;
    };
    const int Before = KnobLeft();
    EXPECT_NEAR(Before, 73, 10);
    const QPoint Knob = Player->At(SliderRect.x() + 73, SliderRect.y() + 8);
    Drag(Knob, Knob - QPoint(150, 0));
    Desktop::Run(QStringLiteral("xdotool"), {"mousemove", "--sync", "1279", "799"});
    EXPECT_TRUE(WaitUntil([&] { return KnobLeft() < 13; }));
}

TEST_F(EndToEnd, DoubleClickGoesFullScreenAndEscapeComesBack)
{
    Launch(Longs, {QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitForVideo("cyan"));
    const QRect Before = Player->Client();
    DoubleClick(Player->VideoCentre());
    ASSERT_TRUE(WaitUntil([&] { return Player->Client().size() == QSize(1280, 800); }));
    Pause(500);
    // The video fills the screen: no control panel at the top.
    EXPECT_EQ(ColourName(PixelAt({640, 20})), QStringLiteral("cyan"));
    Key(QStringLiteral("Escape"));
    ASSERT_TRUE(WaitUntil([&] { return Player->Client() == Before; }));
    Pause(300);
    EXPECT_TRUE(PlayChecked());
}

TEST_F(EndToEnd, DraggingTheWindowWiderMovesWebAndAboutWithTheEdge)
{
    Launch(Longs, {});
    const QRect Before = Player->Client();
    // Web and About stand against the right edge.
    const QRect WebBefore(Before.width() - 47, 7, 47, 49);
    const QImage WebAndAbout = Player->Grab(WebBefore);
    const QImage Play = Player->Grab(PlayRect);
    // Openbox resizes a window dragged with Alt and the right button.
    const QPoint Grip = Player->At(Before.width() - 20, Before.height() - 20);
    Drag(Grip, Grip + QPoint(250, 0), 3, QStringLiteral("alt"));
    ASSERT_TRUE(WaitUntil([&] { return Player->Client().width() > Before.width() + 150; }));
    Pause(500);
    const QRect After = Player->Client();
    EXPECT_EQ(Player->Grab(QRect(After.width() - 47, 7, 47, 49)), WebAndAbout);
    // The transport buttons stay where they were.
    EXPECT_EQ(Player->Grab(PlayRect), Play);
}

TEST_F(EndToEnd, TheAboutWindowOpensOnItsButtonAndClosesWithOk)
{
    Launch(Longs, {});
    auto AboutWindows = [] {
        return Desktop::Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "About E2E"});
    };
    EXPECT_TRUE(AboutWindows().isEmpty());
    ClickOn({Player->Client().width() - 24, 32 + 12});
    ASSERT_TRUE(WaitUntil([&] { return !AboutWindows().isEmpty(); }));
    Pause(300);
    Key(QStringLiteral("Return"));
    EXPECT_TRUE(WaitUntil([&] { return AboutWindows().isEmpty(); }));
    // The player goes on as before.
    ClickOn(PlayCentre);
    EXPECT_TRUE(WaitForVideo("cyan"));
}

TEST_F(EndToEnd, ADeepLinkPlaysItsClipAndStopsAtItsEnd)
{
    Launch({{"Count", "count.mp4"}, {"Cyan", "cyan.mp4"}},
           {QStringLiteral("video=count"), QStringLiteral("starttime=2"), QStringLiteral("endtime=4"),
            QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return PlayChecked(); }));
    ASSERT_TRUE(WaitUntil([&] { return !PlayChecked(); }, 10000));
    const QImage Frame = VideoArea();
    Pause(1000);
    EXPECT_NE(VideoColour(), QStringLiteral("cyan"));
    EXPECT_EQ(VideoArea(), Frame);
    EXPECT_FALSE(TimelineFilledAt(10));
}

TEST_F(EndToEnd, ClosingGivesExitCodeZeroAndLeavesThePackageAsItWas)
{
    Player = std::make_unique<PlayerProcess>(Primaries);
    const auto Before = FolderDigests(Player->PackagePath());
    ASSERT_TRUE(Player->Start({QStringLiteral("autoplay")}));
    ASSERT_TRUE(WaitForVideo("red"));
    EXPECT_EQ(Player->Close(), 0);
    EXPECT_EQ(FolderDigests(Player->PackagePath()), Before);
}

} // namespace
