// The libmpv media control on real clips: the play states the player relies on,
// positions, volume, and files it cannot open.

#include "RealPackage.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Engine : public ::testing::Test
{
protected:
    Engine() : Media(MpvMediaControl::SurfaceKind::Software), Log(&Media)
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
    int State()
    {
        int Value = -1;
        Media.playState(Value);
        return Value;
    }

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
    EXPECT_EQ(Log.States, (QList<int>{PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded,
                                      PlayStates::Stopped}));
    EXPECT_EQ(State(), PlayStates::Stopped);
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
    QTemporaryDir Dir;
    const QString Damaged = Dir.filePath(QStringLiteral("damaged.mp4"));
    QFile File(Damaged);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    QRandomGenerator Random(1234);
    QByteArray Bytes(64 * 1024, 0);
    for (char &Byte : Bytes)
        Byte = char(Random.bounded(256));
    File.write(Bytes);
    File.close();

    Media.setURL(Damaged);
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Ready); }));
    QTest::qWait(500);
    EXPECT_EQ(Log.States, (QList<int>{PlayStates::Transitioning, PlayStates::Ready}));
    EXPECT_EQ(Read(&MediaControl::duration), 0);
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
