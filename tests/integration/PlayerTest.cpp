// The main window with the real engine on a package of generated clips.

#include "RealPackage.h"
#include "controls/Lumocomponentutils.h"
#include "media/mpv/MpvSoftwareSurface.h"
#include "support/BusyCores.h"
#include "support/ColourName.h"
#include "support/MainFormAccess.h"
#include "support/ScriptedDialogs.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class Player : public ::testing::Test
{
protected:
    void Start(const QStringList &Parameters)
    {
        Form = Package.MakeRealForm(Parameters);
        Log = std::make_unique<StateLog>(Package.Engine);
        Form->show();
    }
    bool WaitForState(PlayStates State, int TimeoutMs = 20000)
    {
        return WaitUntil([&] { return Form->Core().Status().PlayState == State; }, TimeoutMs);
    }
    // The 6-second long.mp4 playing past its first half second, then paused.
    void StartPausedInLongClip()
    {
        Package.WriteCatalogueOf({{"One", "long.mp4"}});
        Start({QStringLiteral("autoplay")});
        ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > 0.5 && Form->Core().KnownLength() > 0; }));
        Form->PauseButtonClick();
        ASSERT_TRUE(WaitForState(PlayStates::Paused));
    }

    ScriptedDialogs Dialogs;
    RealPackage Package;
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<StateLog> Log;
};

TEST_F(Player, AClipFromTheCommandLinePlaysToItsEndAndTheWindowClosesWithZero)
{
    Start({QStringLiteral("videofile=") + TestClip(QStringLiteral("red.mp4")), QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("red.mp4"));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().KnownLength() > 0 && Form->Core().ShownPosition() > 0.2; }));
    EXPECT_NEAR(Form->Core().Status().Length, 2.0, 0.1);
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    EXPECT_LT(Log->States.indexOf(PlayStates::Playing), Log->States.indexOf(PlayStates::Stopped));
    EXPECT_DOUBLE_EQ(Form->Core().Status().Length, 0);

    Form->close();
    EXPECT_EQ(Package.ExitCodes, QList<int>{0});
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

TEST_F(Player, ACatalogueWithAutoPlayPlaysEveryVideoInOrderThenStaysStopped)
{
    Package.WriteCatalogueOf({{"One", "red.mp4"}, {"Two", "green.mp4"}, {"Three", "blue.mp4"}});
    Start({QStringLiteral("autoplay")});
    QStringList Played;
    QObject::connect(Package.Engine, &MediaControl::playStateChange, Form.get(), [&](PlayStates State) {
        // The redraw after the first resize pauses and plays once more: count
        // each file once.
        const QString File = QFileInfo(Package.Engine->URL()).fileName();
        if (State == PlayStates::Playing && (Played.isEmpty() || Played.last() != File))
            Played << File;
    });
    ASSERT_TRUE(
        WaitUntil([&] { return Played.size() == 3 && Form->Core().Status().PlayState == PlayStates::Stopped; }, 40000));
    QTest::qWait(500);
    EXPECT_EQ(Played, (QStringList{"red.mp4", "green.mp4", "blue.mp4"}));
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Three"));
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Stopped);
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_EQ(Log->States.count(PlayStates::Stopped), 3);
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

TEST_F(Player, StopDoesNotAdvance)
{
    Package.WriteCatalogueOf({{"One", "long.mp4"}, {"Two", "green.mp4"}});
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > 0.3; }));
    Form->StopButtonClick();
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    QTest::qWait(500);
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("One"));
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Stopped);
    EXPECT_FALSE(Form->Core().NextOnItsWay());
}

// A play and a stop in one turn: the states the opening queued must not come
// after the stop and pass for a video that ended by itself.
TEST_F(Player, PlayAndStopInOneTurnStayStoppedWithoutAdvancing)
{
    BusyCores Busy;
    Package.WriteCatalogueOf({{"One", "red.mp4"}, {"Two", "green.mp4"}});
    Start({});
    ASSERT_TRUE(WaitUntil([&] { return Inside(Form).Shown; }));
    for (int Round = 0; Round < 3; ++Round) {
        Form->PlayButtonClick();
        Form->StopButtonClick();
        QTest::qWait(800);
        EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Stopped) << "round " << Round;
        EXPECT_FALSE(Form->Core().NextOnItsWay()) << "round " << Round;
        EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("One")) << "round " << Round;
        EXPECT_FALSE(Log->Saw(PlayStates::Playing)) << "round " << Round;
    }
}

// Next twice in one turn (two quick presses of Right): the third video plays,
// to its end, and nothing is left waiting.
TEST_F(Player, TwoNextsInOneTurnPlayTheThirdVideoToItsEnd)
{
    BusyCores Busy;
    Package.WriteCatalogueOf({{"One", "long.mp4"}, {"Two", "green.mp4"}, {"Three", "red-short.mp4"}});
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > 0.3; }));
    Form->NextButtonClick();
    Form->NextButtonClick();
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Three"));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().KnownLength() > 0; }))
        << "stuck at " << Form->Core().Status().PlayState;
    EXPECT_NEAR(Form->Core().Status().Length, 0.8, 0.1);
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    QTest::qWait(300);
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Three"));
    EXPECT_EQ(Log->States.count(PlayStates::MediaEnded), 1);
}

// Changes in quick turns on a busy machine, the window sometimes too busy to
// read mpv's news of an opening before the next has begun: each video knows its
// length, also after one as long as itself (mpv tells a length only when it
// differs from the last it told).
TEST_F(Player, EachVideoKnowsItsLengthHoweverTheChangesMeetTheEngine)
{
    BusyCores Busy;
    const struct
    {
        const char *Second;
        double Lengths[2];
    } Rows[] = {{"long.mp4", {2, 6}}, {"green.mp4", {2, 2}}};
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Second);
        Package.WriteCatalogueOf({{"One", "red.mp4"}, {"Two", Row.Second}});
        Start({QStringLiteral("autoplay")});
        for (int Change = 0; Change < 16; ++Change) {
            SCOPED_TRACE(Change);
            ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > 0.2; }, 5000));
            ASSERT_TRUE(WaitUntil([&] { return Form->Core().KnownLength() > 0; }, 3000))
                << "stuck at " << Form->Core().Status().PlayState;
            EXPECT_NEAR(Form->Core().Status().Length, Row.Lengths[Change % 2], 0.1);
            if (Change % 2 == 0)
                Form->NextButtonClick();
            else
                Form->PrevButtonClick();
            QThread::msleep((Change % 4) * 40);
        }
    }
}

TEST_F(Player, PlayResumesWhenPausedAndRestartsWhenPlaying)
{
    Package.WriteCatalogueOf({{"One", "long.mp4"}});
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > 1.5; }));
    Form->PauseButtonClick();
    ASSERT_TRUE(WaitForState(PlayStates::Paused));
    const double Held = Form->Core().ShownPosition();
    Form->PlayButtonClick();
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > Held + 0.1; }));
    EXPECT_LT(Form->Core().ShownPosition(), Held + 1.0);

    Form->PlayButtonClick();
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > 0 && Form->Core().ShownPosition() < 1.0; }));
    EXPECT_EQ(Log->States.count(PlayStates::Stopped), 0);
}

TEST_F(Player, AClipWindowStartsAtItsStartAndStopsAtItsEndWithoutAdvancing)
{
    Package.WriteCatalogueOf({{"One", "long.mp4"}, {"Two", "green.mp4"}});
    Start({QStringLiteral("video=one"), QStringLiteral("starttime=1"), QStringLiteral("endtime=2"),
           QStringLiteral("autoplay")});
    double FirstRead = -1;
    // Told after every poll.
    QObject::connect(&Form->Core(), &::Player::Changed, Form.get(), [&] {
        if (FirstRead < 0 && Form->Core().KnownLength() > 0)
            FirstRead = Form->Core().ShownPosition();
    });
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    // Positions count from the clip's start.
    EXPECT_GE(FirstRead, 0);
    EXPECT_LT(FirstRead, 0.5);
    // The last position read lies within a poll's interval before the end.
    EXPECT_GT(Form->Core().ShownPosition(), 0.8);
    EXPECT_LE(Form->Core().ShownPosition(), 1.0);
    QTest::qWait(500);
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("One"));
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_EQ(Log->States.count(PlayStates::Stopped), 1);
}

// On a clip red before 1 s, green to 2 s and blue after: a clip window from 1 to 2
// shows green frames only, none from before its start or after its end.
TEST_F(Player, AClipWindowShowsNoFrameFromOutsideIt)
{
    Package.WriteCatalogueOf({{"Thirds", "thirds.mp4"}, {"Two", "green.mp4"}});
    Start({QStringLiteral("video=thirds"), QStringLiteral("starttime=1"), QStringLiteral("endtime=2"),
           QStringLiteral("autoplay")});
    auto *Surface = static_cast<MpvSoftwareSurface *>(Package.Engine->VideoWidget());
    QMap<QString, int> Shown;
    Package.Engine->OnFramePresented = [&] {
        const QImage &Frame = Surface->FrameImage();
        ++Shown[ColourName(Frame.pixel(Frame.width() / 2, Frame.height() / 2))];
    };
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    QTest::qWait(300);
    EXPECT_GT(Shown.value(QStringLiteral("green")), 10);
    EXPECT_EQ(Shown.value(QStringLiteral("red")), 0);
    EXPECT_EQ(Shown.value(QStringLiteral("blue")), 0);
    EXPECT_EQ(Log->States.count(PlayStates::Stopped), 1);
    EXPECT_FALSE(Log->Saw(PlayStates::MediaEnded));
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Thirds"));
}

TEST_F(Player, AClipThatStartsPastTheEndOfItsVideoIsSaidOnceAndNothingLoops)
{
    Package.WriteCatalogueOf({{"One", "red.mp4"}, {"Two", "green.mp4"}});
    Start({QStringLiteral("video=one"), QStringLiteral("starttime=100"), QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return !Dialogs.Asked.isEmpty(); }, 10000)) << "nothing was said";
    QTest::qWait(2000);
    EXPECT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_LE(Log->States.count(PlayStates::Stopped), 1) << "the clip opened again";
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Stopped);
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("One"));
}

// A clip from a tenth of a second before the end of its 2-second video: the
// file often ends before a poll has read its length, and the clip still
// counts as played. Several starts, as the end does not always come so soon.
TEST_F(Player, AClipThatEndsWithItsVideoIsPlayedEvenWhenTheFileEndsBeforeAPoll)
{
    Package.WriteCatalogueOf({{"One", "red.mp4"}});
    for (int Round = 0; Round < 4; ++Round) {
        Start({QStringLiteral("video=one"), QStringLiteral("starttime=1.9"), QStringLiteral("autoplay")});
        ASSERT_TRUE(WaitUntil([&] { return Log->Saw(PlayStates::Stopped); })) << Round;
        EXPECT_TRUE(Dialogs.Asked.isEmpty()) << Round << ": " << Dialogs.Asked.value(0).Text.toStdString();
        Dialogs.Asked.clear();
    }
}

// Paused, "." shows the next frame (1/25 s on) and "," the one before, and
// the video stays paused.
TEST_F(Player, FrameKeysStepOneFrameWhilePaused)
{
    ASSERT_NO_FATAL_FAILURE(StartPausedInLongClip());
    ASSERT_TRUE(WaitUntil([&] { return !Form->Core().PollsPlayback(); }));
    QTest::qWait(300);
    const double Before = Form->Core().ShownPosition();
    Form->FormKeyUp(Qt::Key_Period);
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() > Before + 0.02; }, 5000));
    EXPECT_NEAR(Form->Core().ShownPosition(), Before + 0.04, 0.015);
    const double Stepped = Form->Core().ShownPosition();
    Form->FormKeyUp(Qt::Key_Comma);
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() < Stepped - 0.02; }, 5000));
    EXPECT_NEAR(Form->Core().ShownPosition(), Before, 0.015);
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Paused);
}

TEST_F(Player, AMissingMediaFileOpensNothingAndReportsNothing)
{
    Package.WriteSettings("[Video]\nGone=gone.mp4\n");
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return !Form->Core().NextOnItsWay(); }));
    QTest::qWait(300);
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Gone"));
    EXPECT_TRUE(Log->States.isEmpty());
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

// A damaged video of the catalogue is said once, and the next one plays as
// after an end.
TEST_F(Player, ADamagedFileIsSaidOnceAndTheNextVideoPlays)
{
    QByteArray Bytes(48 * 1024, 0);
    QRandomGenerator Random(99);
    for (char &Byte : Bytes)
        Byte = char(Random.bounded(256));
    Package.WriteCatalogueOf({{"Broken", "broken.mp4"}, {"Two", "green.mp4"}});
    Package.WriteFile(QStringLiteral("Video/broken.mp4"), Bytes);
    Start({QStringLiteral("autoplay")});
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().CurrentVideoId() == QStringLiteral("Two"); }));
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Text, QStringLiteral("Broken cannot be played: it is not a video that Tovi can play."));
    EXPECT_EQ(Log->States.mid(0, 2), (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Ready}));
    ASSERT_TRUE(WaitForState(PlayStates::Stopped));
    QTest::qWait(500);
    EXPECT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_FALSE(Form->Core().NextOnItsWay());
}

TEST_F(Player, AClickOnTheTimelineWhileStoppedStartsTheVideoAndLandsThere)
{
    Package.WriteCatalogueOf({{"One", "long.mp4"}});
    Start({});
    ASSERT_TRUE(WaitUntil([&] { return Inside(Form).Shown; }));
    Form->TimelineImageMouseDown(283); // half of 6 seconds
    Form->TimelineImageMouseUp(283);
    ASSERT_TRUE(WaitForState(PlayStates::Playing));
    ASSERT_TRUE(WaitUntil([&] { return !Form->Core().SeekWaitsForLength(); }));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().ShownPosition() >= 2.9; }, 3000));
    EXPECT_LT(Form->Core().ShownPosition(), 4.0);
    // The timeline shows the position again, no longer the seek's place.
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), Form->Core().ShownPosition() / Form->Core().TimelineSpan());
}

TEST_F(Player, AClickOnTheTimelineWhilePausedMovesAndStaysPaused)
{
    ASSERT_NO_FATAL_FAILURE(StartPausedInLongClip());
    // Paused, nothing polls.
    EXPECT_FALSE(Form->Core().PollsPlayback());
    Form->TimelineImageMouseDown(566 * 3 / 4);
    Form->TimelineImageMouseUp(566 * 3 / 4);
    EXPECT_NEAR(Form->Core().ShownPosition(), 4.5, 0.05);
    QTest::qWait(600);
    EXPECT_FALSE(Form->Core().PollsPlayback());
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Paused);
    EXPECT_NEAR(Form->Core().ShownPosition(), 4.5, 0.1);
}

// A drag along the timeline of a paused real video: the timeline follows the
// hand all along, and the release lands on its exact place.
TEST_F(Player, ADragWhilePausedLandsExactlyWhereTheButtonComesUp)
{
    ASSERT_NO_FATAL_FAILURE(StartPausedInLongClip());
    Form->TimelineImageMouseDown(566 / 10);
    for (int X = 566 / 10; X <= 566 * 7 / 10; X += 566 / 20) {
        Form->TimelineImageMouseMove(X);
        EXPECT_NEAR(Form->Core().ShownPosition(), 6.0 * X / 566, 0.01);
        QTest::qWait(50);
    }
    const int Release = 566 * 7 / 10 + 3;
    Form->TimelineImageMouseUp(Release);
    QTest::qWait(800);
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Paused);
    double Landed = 0;
    Form->Core().Engine()->currentPosition(Landed);
    EXPECT_NEAR(Landed, 6.0 * Release / 566, 0.05);
    EXPECT_NEAR(Form->Core().ShownPosition(), 6.0 * Release / 566, 0.05);
}

} // namespace
