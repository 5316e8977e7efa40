// The learner's controls as a user meets them: real keys and clicks under X,
// the desktop's view over the private session bus (busctl), and what shows on
// the screen. colours.mp4 is red for 10 s, then green, then blue, with
// chapters where each colour begins. Each test prints what it measured.

#include "Desktop.h"
#include "FinishTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace Desktop;

// The id is what Launch passes as video=Colours; the second string is the clip copied into the
// package.
const QList<QPair<QString, QString>> Colours{{"Colours", "colours.mp4"}};

// A caption of full blocks for the whole clip: white on the video.
const QByteArray BlockCaptions = "1\n00:00:00,000 --> 00:00:30,000\n\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88"
                                 "\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\n";

// Builds busctl's argument list around the fixed service, object path and interface. busctl wants
// its verb before those three and the operands after, so the first word is split off:
// {get-property, Rate} becomes --user get-property, the three names, then Rate.
QStringList BusctlPlayer(const QStringList &Words)
{
    return QStringList{"--user"} + Words.mid(0, 1)
           + QStringList{"org.mpris.MediaPlayer2.tovi", "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Player"}
           + Words.mid(1);
}

// Each test calls Launch first, since the helpers dereference Player. The tests then act through
// keys, clicks or busctl and poll the screen or the bus until the effect shows, because the player
// runs as a separate process and answers in its own time.
class Learner : public ::testing::Test
{
protected:
    // The player on colours.mp4, auto-playing, with Files written into its
    // package first (relative path, content).
    void Launch(const QList<QPair<QString, QByteArray>> &Files = {})
    {
        // Constructing the process object makes the package folder without starting the player, so
        // the extra files can be put in place before Start.
        Player = std::make_unique<PlayerProcess>(Colours);
        for (const auto &[Relative, Content] : Files) {
            QFile File(QDir(Player->PackagePath()).filePath(Relative));
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            // File goes out of scope at the end of each pass, which flushes and closes it before
            // the player starts.
            File.write(Content);
        }
        ASSERT_TRUE(Player->Start({QStringLiteral("video=Colours"), QStringLiteral("autoplay")}));
        // Red on the screen proves that playback is showing and still within the first 10 s, the
        // starting point the tests count on.
        ASSERT_TRUE(WaitForVideo(QStringLiteral("red")));
    }
    QString VideoColour() const { return ColourName(PixelAt(Player->VideoCentre())); }
    bool WaitForVideo(const QString &Colour, int TimeoutMs = 15000)
    {
        return WaitUntil([&] { return VideoColour() == Colour; }, TimeoutMs);
    }
    // Milliseconds until the video shows Colour, or -1.
    qint64 MillisecondsUntil(const QString &Colour, int TimeoutMs)
    {
        QElapsedTimer Clock;
        Clock.start();
        return WaitForVideo(Colour, TimeoutMs) ? Clock.elapsed() : -1;
    }
    // busctl answers with a type letter and the value, such as "d 1.5", and the comparisons
    // include that letter. Trimming removes the final newline.
    QString Property(const QString &Name)
    {
        return Desktop::Run(QStringLiteral("busctl"), BusctlPlayer({QStringLiteral("get-property"), Name})).trimmed();
    }
    // As a desktop client writes it.
    void SetRate(const QString &Rate)
    {
        Desktop::Run(QStringLiteral("busctl"),
                     BusctlPlayer({QStringLiteral("set-property"), QStringLiteral("Rate"), QStringLiteral("d"), Rate}));
    }
    // MPRIS gives the position in microseconds: "x 2500000" becomes 2.5. An empty answer reads as
    // 0, so a wait for a later position simply goes on polling.
    double Seconds() { return Property(QStringLiteral("Position")).section(u' ', 1).toDouble() / 1e6; }
    // White pixels in the lower half of the video area.
    int WhiteBelow()
    {
        const QRect Client = Player->Client();
        // The video begins 81 pixels down the client area. With a client height of 681, Top is 81
        // + 300 = 381 and the grabbed strip is the last 300 rows.
        const int Top = 81 + (Client.height() - 81) / 2;
        const QImage Area = Player->Grab(QRect(0, Top, Client.width(), Client.height() - Top));
        int Count = 0;
        for (int Y = 0; Y < Area.height(); ++Y) {
            for (int X = 0; X < Area.width(); ++X) {
                const QRgb Pixel = Area.pixel(X, Y);
                // All three channels must be bright, so the clip's plain red, green or blue never
                // counts, only the caption does.
                Count += qRed(Pixel) > 200 && qGreen(Pixel) > 200 && qBlue(Pixel) > 200 ? 1 : 0;
            }
        }
        return Count;
    }
    // Runs after a failed assertion too, and accepts a null Player when no launch took place.
    void TearDown() override { FinishTest(Player.get()); }

    std::unique_ptr<PlayerProcess> Player;
};

TEST_F(Learner, LAndJSeekTenSeconds)
{
    Launch();
    // From about 2 s, L lands near 12 s, in the green part, and J returns to the red. Plain
    // playback would need some 8 s more to reach green, so the 3 s limit tells a seek from
    // waiting.
    ASSERT_TRUE(WaitUntil([&] { return Seconds() >= 2; }));
    Key(QStringLiteral("l"));
    const qint64 Forward = MillisecondsUntil(QStringLiteral("green"), 3000);
    Key(QStringLiteral("j"));
    const qint64 Back = MillisecondsUntil(QStringLiteral("red"), 3000);
    std::cout << "L at 2 s: green after " << Forward << " ms; J: red after " << Back << " ms\n";
    // A timeout gives -1, which would pass the upper limit alone; hence both checks.
    EXPECT_GE(Forward, 0);
    EXPECT_LE(Forward, 1000);
    EXPECT_GE(Back, 0);
    EXPECT_LE(Back, 1000);
}

TEST_F(Learner, SpeedKeysAndTheDesktopsRate)
{
    Launch();
    EXPECT_EQ(Property(QStringLiteral("MinimumRate")), QStringLiteral("d 0.5"));
    EXPECT_EQ(Property(QStringLiteral("MaximumRate")), QStringLiteral("d 2"));
    Key(QStringLiteral("bracketright"));
    Key(QStringLiteral("bracketright"));
    // The new rate must be in force before the first position is read, or part of the measured
    // stretch would run at the old speed.
    ASSERT_TRUE(WaitUntil([&] { return Property(QStringLiteral("Rate")) == QStringLiteral("d 1.5"); }));
    Screenshot().save(QStringLiteral("/tmp/tovi-e2e-speed-notice.png"));
    const double From = Seconds();
    QElapsedTimer Clock;
    Clock.start();
    Pause(2000);
    // Divides by the time really elapsed, as the pause can overrun: 3 s of video in 2 s gives 1.5.
    // The limits below leave room for the delay of the busctl calls yet exclude rates 1 and 2.
    const double PerSecond = (Seconds() - From) / (Clock.elapsed() / 1000.0);
    std::cout << "Rate 1.5: the position advanced " << PerSecond << " s a second\n";
    EXPECT_GT(PerSecond, 1.3);
    EXPECT_LT(PerSecond, 1.7);

    SetRate(QStringLiteral("2"));
    EXPECT_TRUE(WaitUntil([&] { return Property(QStringLiteral("Rate")) == QStringLiteral("d 2"); }));
    // Returning to 1 also matters for the next step: were the rate still 2, reading 2 after
    // writing 3 would not show that the write had been taken and limited to the maximum.
    Key(QStringLiteral("BackSpace"));
    EXPECT_TRUE(WaitUntil([&] { return Property(QStringLiteral("Rate")) == QStringLiteral("d 1"); }));
    SetRate(QStringLiteral("3"));
    EXPECT_TRUE(WaitUntil([&] { return Property(QStringLiteral("Rate")) == QStringLiteral("d 2"); }));
    std::cout << "Rate written 3: reads " << Property(QStringLiteral("Rate")).toStdString() << "\n";
}

TEST_F(Learner, ACaptionFileShowsAndCHidesIt)
{
    // The caption file has the clip's base name and lies beside it in Video/.
    Launch({{QStringLiteral("Video/colours.srt"), BlockCaptions}});
    ASSERT_TRUE(WaitUntil([&] { return WhiteBelow() > 200; }));
    const int Shown = WhiteBelow();
    Screenshot().save(QStringLiteral("/tmp/tovi-e2e-captions.png"));
    Key(QStringLiteral("c"));
    // Exactly zero can be asked for because the bare video has no pixel that WhiteBelow counts.
    EXPECT_TRUE(WaitUntil([&] { return WhiteBelow() == 0; }, 3000));
    std::cout << "Captions: " << Shown << " white pixels in the lower video area; after C: " << WhiteBelow() << "\n";
}

TEST_F(Learner, PageDownGoesToTheNextChapter)
{
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return Seconds() >= 1; }));
    // Next is X's keysym name for Page Down.
    Key(QStringLiteral("Next"));
    const qint64 Took = MillisecondsUntil(QStringLiteral("green"), 3000);
    std::cout << "Page Down at 1 s: green (the chapter at 10 s) after " << Took << " ms\n";
    EXPECT_GE(Took, 0);
    EXPECT_GE(Seconds(), 10);
}

TEST_F(Learner, ARightClickOnTheVideoOpensAMenu)
{
    Launch();
    const QString Pid = QString::number(Player->Process.processId());
    // Counts the visible windows of this process alone; the pattern "." accepts any non-empty
    // class.
    auto Windows = [&] {
        return Desktop::Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", Pid, "--class", "."})
            .split('\n', Qt::SkipEmptyParts)
            .size();
    };
    // Later counts are relative to this one, so the test need not know how many windows the player
    // has open.
    const int Before = Windows();
    Click(Player->VideoCentre(), 3);
    // A popup menu is a window of its own under X: the menu adds one, its submenu a second.
    ASSERT_TRUE(WaitUntil([&] { return Windows() == Before + 1; }, 3000));
    // The keyboard goes through it: the first item, Speed, opens its submenu.
    Key(QStringLiteral("Down"));
    Key(QStringLiteral("Right"));
    EXPECT_TRUE(WaitUntil([&] { return Windows() == Before + 2; }, 3000));
    Screenshot().save(QStringLiteral("/tmp/tovi-e2e-video-menu.png"));
    // One Escape for each open level, submenu and menu, to bring the count from Before + 2 back to
    // Before.
    Key(QStringLiteral("Escape"));
    Key(QStringLiteral("Escape"));
    EXPECT_TRUE(WaitUntil([&] { return Windows() == Before; }, 3000));
}

} // namespace
