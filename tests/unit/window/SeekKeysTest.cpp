// Seeking on the timeline, the pending seek, keys and full screen, against the
// scripted engine.

#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "controls/TImage.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "support/RowName.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

// Adds to the player fixture what the seek tests share. Report brings the player to a state and
// then empties the engine's log, so a later check sees only what came after. Opened counts the
// setURL entries still in that log, so it starts again from 0 after each Report.
class Seeking : public PlayerFixture
{
protected:
    void Report(PlayStates State)
    {
        Media->EmitPlayState(State);
        Media->TakeCalls();
    }
    int Opened() const { return Media->Calls.filter(QStringLiteral("setURL")).size(); }
};

// One seek and its two results, which differ in a clip: the engine is given a place in the file,
// while the player shows the distance from the clip's start. For the clip from 30 to 90 and a
// fraction of 0.5, 30 + 0.5 * 60 writes 60 and shows 30.
struct SeekRow
{
    const char *Name;
    QStringList Parameters;
    // Not limited to the range from 0 to 1: rows with 1.2 and -0.25 pin down that SeekTo itself
    // does not clamp what it writes.
    double Fraction;
    double Written;  // the position written to the engine
    double Position; // the position shown afterwards (from the clip's start in clip mode)

    friend void PrintTo(const SeekRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class SeekArithmetic : public Seeking, public ::testing::WithParamInterface<SeekRow>
{};

TEST_P(SeekArithmetic, LandsAtTheSpanStartPlusTheFractionOfItsLength)
{
    Start(GetParam().Parameters);
    Playing(100);
    Form->Core().SeekTo(GetParam().Fraction);
    // An assertion that stops the test, because first() must not be called on an empty list.
    ASSERT_FALSE(Media->Calls.isEmpty());
    // QString::number writes a whole double without decimals, so 50.0 becomes "50", which is the
    // form the scripted engine records.
    EXPECT_EQ(Media->Calls.first(), QStringLiteral("setCurrentPosition ") + QString::number(GetParam().Written));
    EXPECT_DOUBLE_EQ(Form->Core().ShownPosition(), GetParam().Position);
}

// Two rows are easy to get wrong. With a start time but no end time the fraction is taken of the
// whole 100 s, so 30 + 0.5 * 100 gives 80. A fraction of -1 in the clip from 30 to 90 writes 30 -
// 60 = -30 and yet shows 0, while the whole file shows its -25 as it is. Times without a video
// word do not make a clip.
INSTANTIATE_TEST_SUITE_P(
    Rows, SeekArithmetic,
    ::testing::Values(SeekRow{"whole_file", {}, 0.5, 50, 50}, SeekRow{"whole_file_past_the_end", {}, 1.2, 120, 120},
                      SeekRow{"whole_file_before_the_start", {}, -0.25, -25, -25},
                      SeekRow{"clip_middle", {"video=Intro", "starttime=30", "endtime=90"}, 0.5, 60, 30},
                      SeekRow{"clip_start_only", {"video=Intro", "starttime=30"}, 0.5, 80, 50},
                      SeekRow{"clip_end_only", {"video=Intro", "endtime=60"}, 0.5, 30, 30},
                      SeekRow{"clip_before_its_start", {"video=Intro", "starttime=30", "endtime=90"}, -1, -30, 0},
                      SeekRow{"times_without_a_video_word", {"starttime=30", "endtime=90"}, 0.5, 50, 50}),
    RowName());

TEST_F(Seeking, SeekingBeforeTheDurationIsKnownDoesNothing)
{
    Start();
    // Start gives no duration, so there is nothing to take half of, and no position may reach the
    // engine.
    Form->Core().SeekTo(0.5);
    EXPECT_TRUE(Media->Calls.isEmpty());
}

TEST_F(Seeking, AClickWhileStoppedStartsPlaybackAndLandsOnceTheDurationIsKnown)
{
    Start();
    Form->TimelineImageMouseDown(283); // the middle of the 566-pixel bar
    // The press alone opens the video, before the button is released, and the fraction below
    // already holds the place clicked although no length is known.
    EXPECT_EQ(Opened(), 1);
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), 0.5);
    ASSERT_TRUE(Form->Core().SeekWaitsForLength());
    // Shown from the first state the engine reports, before playback gets there.
    Report(PlayStates::Transitioning);
    // Column 282 lies just left of the press at 283, so the bar must be filled up to the hand
    // while the engine has no position to offer.
    EXPECT_EQ(Inside(Form).TimelineImage->Picture.pixel(282, 4), qRgb(20, 255, 20));
    Form->TimelineImageMouseUp(283);

    // A tick without a duration must keep the seek waiting and not use it up.
    Form->Core().PositionTimerTimer();
    EXPECT_TRUE(Form->Core().SeekWaitsForLength());

    // Only now can the place be worked out: 0.5 of 200 is the 100 expected below. It is the next
    // timer tick that writes it, and that tick also ends the wait.
    Media->SetDuration(200);
    Report(PlayStates::Playing);
    Form->Core().PositionTimerTimer();
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 100")));
    EXPECT_FALSE(Form->Core().SeekWaitsForLength());
    // The timeline follows playback again, no longer the seek's place.
    Media->SetPosition(150);
    // 150 of 200 gives 0.75. Had the seek's place been kept, this would still read 0.5.
    Form->Core().UpdateDisplay();
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), 0.75);
}

TEST_F(Seeking, APendingSeekThatNeverSeesADurationIsDroppedAfterTwoHundredAndTwoTicks)
{
    Start();
    Form->TimelineImageMouseDown(100);
    // Tick 201 still has to find the seek waiting, and tick 202 drops it. The two checks around
    // the last call pin the limit to the exact tick.
    for (int Tick = 1; Tick <= 201; ++Tick)
        Form->Core().PositionTimerTimer();
    EXPECT_TRUE(Form->Core().SeekWaitsForLength());
    Form->Core().PositionTimerTimer();
    EXPECT_FALSE(Form->Core().SeekWaitsForLength());
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), 0);
    // Opening a video writes position 0 by itself, so the search is for a position that begins
    // with 1 and not for any position write.
    EXPECT_FALSE(Media->Calls.join(' ').contains(QStringLiteral("setCurrentPosition 1")));
}

TEST_F(Seeking, FurtherClicksWhileArmedOnlyDragAndAClickWhilePlayingDisarms)
{
    Start();
    Form->TimelineImageMouseDown(283);
    Form->TimelineImageMouseUp(283);
    // The first click has opened the video and its seek still waits. A second press elsewhere must
    // neither open the video again nor move the waiting place from 0.5.
    Form->TimelineImageMouseDown(100);
    EXPECT_EQ(Opened(), 1);
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), 0.5);
    Form->TimelineImageMouseUp(100);

    Media->SetDuration(100);
    Report(PlayStates::Playing);
    // With a length known and the video playing, a press seeks at once, and that takes the place
    // of the seek that was waiting.
    Form->TimelineImageMouseDown(0);
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), 0);
    EXPECT_FALSE(Form->Core().SeekWaitsForLength());
}

TEST_F(Seeking, AClickAtTheLeftEdgeArmsNothingVisibleYetStillSeeksToTheStart)
{
    Start({QStringLiteral("video=Intro"), QStringLiteral("starttime=30")});
    Form->TimelineImageMouseDown(0);
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), 0);
    // A waiting seek to 0 gives the same fraction as no seek at all, so only this flag tells them
    // apart.
    ASSERT_TRUE(Form->Core().SeekWaitsForLength());
    Media->SetDuration(100);
    Media->SetPosition(30);
    // Report empties the log, so the write of 30 found below comes from the tick after it and not
    // from the opening of the clip. The fraction 0 stands for the clip's start, hence 30 and not
    // 0.
    Report(PlayStates::Playing);
    Form->Core().PositionTimerTimer();
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 30")));
}

TEST_F(Seeking, AClickWhilePausedMovesAndStaysPaused)
{
    Start();
    Playing(100);
    Report(PlayStates::Paused);
    Form->TimelineImageMouseDown(283);
    Form->TimelineImageMouseUp(283);
    // The whole log is compared, so a play or pause slipped in around the seek would fail here.
    // The release at the same point adds no second write.
    EXPECT_EQ(Media->Calls, QStringList{QStringLiteral("setCurrentPosition 50")});
    EXPECT_DOUBLE_EQ(Form->Core().ShownPosition(), 50);
}

// A drag looks quickly at each place on the way, within the bar, with the
// timeline at the hand and not at the keyframe the engine shows; the release
// lands exactly, and nothing moves once the button is up.
TEST_F(Seeking, ADragLooksQuicklyOnTheWayAndLandsExactlyAtTheRelease)
{
    Start();
    Playing(100);
    Form->TimelineImageMouseDown(0);
    // The pointer leaves the bar on both sides: -283 is half a bar before it and 849 half a bar
    // past its end. The looks stop at the ends, at 0 and 100.
    Form->TimelineImageMouseMove(-283);
    Form->TimelineImageMouseMove(849);
    Form->TimelineImageMouseMove(283);
    // The engine reports 48, a keyframe near the 50 asked for. While the button is held the shown
    // position must stay at the hand's 50.
    Media->SetPosition(48);
    Form->Core().UpdateDisplay();
    EXPECT_DOUBLE_EQ(Form->Core().ShownPosition(), 50);
    EXPECT_EQ(Inside(Form).TimelineImage->Picture.pixel(282, 4), qRgb(20, 255, 20));
    Form->TimelineImageMouseUp(283);
    Form->TimelineImageMouseMove(100);
    // The press and the release are exact seeks and the three moves between them are previews. The
    // move to 100 after the release has no entry.
    EXPECT_EQ(Media->Calls, (QStringList{"setCurrentPosition 0", "previewPosition 0", "previewPosition 100",
                                         "previewPosition 50", "setCurrentPosition 50"}));
    // Once the button is up the engine's own position counts again, so the 50.5 must show.
    Media->SetPosition(50.5);
    Form->Core().UpdateDisplay();
    EXPECT_DOUBLE_EQ(Form->Core().ShownPosition(), 50.5);
}

// A keyframe may lie outside the clip window: in a clip, every place of a drag
// is sought exactly.
TEST_F(Seeking, InAClipADragSeeksExactlyAllAlong)
{
    Start({QStringLiteral("video=Intro"), QStringLiteral("starttime=30"), QStringLiteral("endtime=80")});
    Playing(100);
    Media->SetPosition(30);
    // Drops the calls made so far, so that the comparison below holds the drag alone.
    Media->TakeCalls();
    Form->TimelineImageMouseDown(0);
    Form->TimelineImageMouseMove(283);
    Form->TimelineImageMouseUp(283);
    // The clip runs from 30 to 80, so the middle of the bar is 30 + 0.5 * 50 = 55. The move has
    // already sought that place exactly, so the release has nothing left to write.
    EXPECT_EQ(Media->Calls, (QStringList{"setCurrentPosition 30", "setCurrentPosition 55"}));
}

// Found by the random walk: in clip mode without a start time the position
// read back after a drag past the left end went below 0.
TEST_F(Seeking, InClipModeThePositionNeverGoesBelowZero)
{
    // Both forms of a clip are tried, as the shown position is counted from 0 in the first and
    // from 30 in the second. The words are added to each failure to tell which one broke.
    for (const QStringList &Words : {QStringList{"video=Basics"}, QStringList{"video=Basics", "starttime=30"}}) {
        Start(Words);
        Playing(100, 40);
        Form->TimelineImageMouseDown(10);
        Form->TimelineImageMouseMove(-283); // the engine holds the position written, -50 or -20
        EXPECT_DOUBLE_EQ(Form->Core().ShownPosition(), 0) << Words.join(u' ').toStdString();
        // Here the engine itself reports a place before the file's start, so the limit must hold
        // for positions read back and not only for those of the hand.
        Media->SetPosition(-1);
        Form->Core().UpdateDisplay();
        EXPECT_DOUBLE_EQ(Form->Core().ShownPosition(), 0) << Words.join(u' ').toStdString();
    }
}

// One key released in one state of the player. An empty Calls is an expectation too: from that
// state the key must leave the engine alone.
struct KeyRow
{
    const char *Name;
    PlayStates State;
    int Key;
    QStringList Calls; // engine calls the key makes (setURL reduced to "open")

    friend void PrintTo(const KeyRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// The rows also fix where keys that look alike part ways. The media pause key pauses a playing
// video and does nothing to a paused one, while Space plays it again. The period key steps a frame
// when paused and makes no call while playing.
class Keys : public Seeking, public ::testing::WithParamInterface<KeyRow>
{};

TEST_P(Keys, ActOnRelease)
{
    Start();
    Reach(QStringLiteral("Basics"), GetParam().State);
    QKeyEvent Press(QEvent::KeyPress, GetParam().Key, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &Press);
    // Acting on the press as well would run each key twice. The check also relies on Reach leaving
    // the log empty.
    EXPECT_TRUE(Media->Calls.isEmpty());
    // The release carries Alt although the press did not, so a modifier held at that moment must
    // not stop the key from acting.
    QKeyEvent Release(QEvent::KeyRelease, GetParam().Key, Qt::AltModifier);
    QApplication::sendEvent(Form.get(), &Release);
    EXPECT_EQ(Shortened(Media->Calls), GetParam().Calls);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, Keys,
    ::testing::Values(KeyRow{"space_before_anything",
                             PlayStates::Undefined,
                             Qt::Key_Space,
                             {"open Basics", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      KeyRow{"space_stopped",
                             PlayStates::Stopped,
                             Qt::Key_Space,
                             {"open Basics", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      KeyRow{"space_paused", PlayStates::Paused, Qt::Key_Space, {"play"}},
                      KeyRow{"space_playing", PlayStates::Playing, Qt::Key_Space, {"pause"}},
                      KeyRow{"right",
                             PlayStates::Playing,
                             Qt::Key_Right,
                             {"open Advanced", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      KeyRow{"left",
                             PlayStates::Playing,
                             Qt::Key_Left,
                             {"open Intro", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      KeyRow{"escape_playing", PlayStates::Playing, Qt::Key_Escape, {"setFullScreen 0"}},
                      KeyRow{"escape_paused", PlayStates::Paused, Qt::Key_Escape, {"setFullScreen 0"}},
                      KeyRow{"f_playing", PlayStates::Playing, Qt::Key_F, {"setFullScreen 1"}},
                      KeyRow{"f11_paused", PlayStates::Paused, Qt::Key_F11, {"setFullScreen 1"}},
                      KeyRow{"m_mutes", PlayStates::Playing, Qt::Key_M, {"setMute 1"}},
                      KeyRow{"up", PlayStates::Playing, Qt::Key_Up, {"setVolume 55", "notice Volume 55%"}},
                      KeyRow{"down_while_stopped", PlayStates::Stopped, Qt::Key_Down, {"setVolume 45", "notice Volume 45%"}},
                      KeyRow{"home_before_the_length_is_known", PlayStates::Playing, Qt::Key_Home, {}},
                      KeyRow{"media_play_stopped",
                             PlayStates::Stopped,
                             Qt::Key_MediaPlay,
                             {"open Basics", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      KeyRow{"media_play_playing", PlayStates::Playing, Qt::Key_MediaPlay, {"pause"}},
                      KeyRow{"media_toggle_paused", PlayStates::Paused, Qt::Key_MediaTogglePlayPause, {"play"}},
                      KeyRow{"media_pause_playing", PlayStates::Playing, Qt::Key_MediaPause, {"pause"}},
                      KeyRow{"media_pause_paused", PlayStates::Paused, Qt::Key_MediaPause, {}},
                      KeyRow{"media_pause_stopped", PlayStates::Stopped, Qt::Key_MediaPause, {}},
                      KeyRow{"media_stop", PlayStates::Playing, Qt::Key_MediaStop, {"stop", "setMute 0"}},
                      KeyRow{"media_next",
                             PlayStates::Playing,
                             Qt::Key_MediaNext,
                             {"open Advanced", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      KeyRow{"media_previous",
                             PlayStates::Paused,
                             Qt::Key_MediaPrevious,
                             {"open Intro", "setCurrentPosition 0", "setStopPosition 0", "play"}},
                      KeyRow{"volume_mute", PlayStates::Playing, Qt::Key_VolumeMute, {"setMute 1"}},
                      KeyRow{"volume_up", PlayStates::Playing, Qt::Key_VolumeUp, {"setVolume 55", "notice Volume 55%"}},
                      KeyRow{"volume_down", PlayStates::Playing, Qt::Key_VolumeDown, {"setVolume 45", "notice Volume 45%"}},
                      KeyRow{"period_paused", PlayStates::Paused, Qt::Key_Period, {"stepFrame forward"}},
                      KeyRow{"comma_paused", PlayStates::Paused, Qt::Key_Comma, {"stepFrame back"}},
                      KeyRow{"period_playing", PlayStates::Playing, Qt::Key_Period, {}},
                      KeyRow{"comma_stopped", PlayStates::Stopped, Qt::Key_Comma, {}},
                      KeyRow{"other_key", PlayStates::Playing, Qt::Key_A, {}}),
    RowName());
// clang-format on

TEST_F(Seeking, VolumeKeysStepFromTheEnginesPercentAndStopAtTheEnds)
{
    Start();
    // 29 percent reads back as a fraction just below 0.29.
    for (const auto &[From, Key, To] :
         {std::tuple{29, Qt::Key_Up, 34}, std::tuple{98, Qt::Key_Up, 100}, std::tuple{100, Qt::Key_Up, 100},
          std::tuple{3, Qt::Key_Down, 0}, std::tuple{0, Qt::Key_VolumeDown, 0}}) {
        // The volume is changed in the engine behind the player's back, so the step has to start
        // from the engine's value. From 29 the key must give 34: cutting the fraction off instead
        // of rounding it would start from 28 and give 33. At the ends 98 + 5 stops at 100 and 3 -
        // 5 at 0.
        Media->SetVolumeValue(From);
        Form->FormKeyUp(Key);
        EXPECT_EQ(Media->VolumeWritten(), To) << From;
    }
}

TEST_F(Seeking, HomeGoesBackToTheStartOfTheVideoOrTheClip)
{
    const struct
    {
        QStringList Parameters;
        QString Written;
    } Rows[] = {{{}, "setCurrentPosition 0"},
                {{"video=Basics", "starttime=30", "endtime=90"}, "setCurrentPosition 30"},
                {{"video=Basics", "starttime=30"}, "setCurrentPosition 30"}};
    for (const auto &Row : Rows) {
        Start(Row.Parameters);
        // Begins at 60 of 100, away from each of the starts expected, so that Home has a real move
        // to make.
        Playing(100, 60);
        Form->FormKeyUp(Qt::Key_Home);
        // value(0) gives an empty string when nothing was called, so a silent Home fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(Media->Calls.value(0), Row.Written) << Row.Parameters.join(u' ').toStdString();
        // The shown position is 0 in every row, even where 30 was written, because a clip counts
        // from its own start.
        EXPECT_DOUBLE_EQ(Form->Core().ShownPosition(), 0) << Row.Parameters.join(u' ').toStdString();
    }
}

TEST_F(Seeking, HomeWhileStoppedStartsNothing)
{
    Start();
    Playing(100, 60);
    Form->StopButtonClick();
    // Stopping makes engine calls of its own. They are dropped here, so the empty log below speaks
    // for Home alone.
    Media->TakeCalls();
    Form->FormKeyUp(Qt::Key_Home);
    EXPECT_TRUE(Media->Calls.isEmpty());
    // A click on the timeline of a stopped player opens the video and leaves a seek waiting. Home
    // must do neither.
    EXPECT_FALSE(Form->Core().SeekWaitsForLength());
}

// A click on the timeline while stopped starts the video and waits for its
// length; Home meanwhile means the start, so the waiting seek is dropped.
TEST_F(Seeking, HomeDropsASeekThatWaitsForTheLength)
{
    Start();
    Form->TimelineImageMouseDown(283);
    Form->TimelineImageMouseUp(283);
    // The video is on its way but has no length yet, which is the only time a seek can be waiting
    // when Home arrives.
    Media->EmitPlayState(PlayStates::Transitioning);
    Form->FormKeyUp(Qt::Key_Home);
    EXPECT_DOUBLE_EQ(Form->Core().TimelineFraction(), 0);
    EXPECT_FALSE(Form->Core().SeekWaitsForLength());
}

TEST_F(Seeking, AHeldKeyActsOnceAtItsRelease)
{
    Start();
    ASSERT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Intro"));
    // Imitates the keyboard's auto-repeat: the first press is genuine, the later ones are marked
    // as repeats, and so is each release in the loop. A player that acted on those releases would
    // move on five times.
    for (int Repeat = 0; Repeat < 5; ++Repeat) {
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), Repeat > 0);
        QApplication::sendEvent(Form.get(), &Press);
        QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Form.get(), &Release);
    }
    EXPECT_EQ(Opened(), 0);
    // Only this release is not marked as a repeat. It moves one video on, from Intro to Basics.
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &Release);
    EXPECT_EQ(Opened(), 1);
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Basics"));
}

TEST_F(Seeking, KeysOfTheVideoReachTheWindowsKeyHandling)
{
    Start();
    Reach(QStringLiteral("Intro"), PlayStates::Playing);
    // Keys pressed over the video arrive as signals and not as key events of the form, but the
    // same rule holds: nothing on the press, the action on the release.
    emit Form->VideoSurfaceInput().keyDown(Qt::Key_Space);
    EXPECT_TRUE(Media->Calls.isEmpty());
    emit Form->VideoSurfaceInput().keyUp(Qt::Key_Space);
    EXPECT_EQ(Media->Calls, QStringList{QStringLiteral("pause")});
}

TEST_F(Seeking, DoubleClickTogglesFullScreenAndTheWindowComesBackAsItWas)
{
    Start();
    Form->resize(900, 600);
    // Taken after the resize, so the comparisons below ask for the user's own 900 by 600 window
    // and not for a default size.
    const QRect Before = Form->geometry();
    emit Form->VideoSurfaceInput().doubleClick();
    EXPECT_TRUE(Media->FullScreenValue());
    EXPECT_TRUE(Form->isFullScreen());
    EXPECT_FALSE(Inside(Form).ControlPanel->isVisible());
    emit Form->VideoSurfaceInput().doubleClick();
    EXPECT_FALSE(Form->isFullScreen());
    EXPECT_TRUE(Inside(Form).ControlPanel->isVisible());
    EXPECT_EQ(Form->geometry(), Before);

    // Enters full screen once more to leave it the other way, by a single click, which must
    // restore the same geometry.
    emit Form->VideoSurfaceInput().doubleClick();
    emit Form->VideoSurfaceInput().click();
    EXPECT_FALSE(Form->isFullScreen());
    EXPECT_EQ(Form->geometry(), Before);
}

TEST_F(Seeking, WithFullScreenDisabledNothingChangesIt)
{
    Start({}, ThreeIds, "[Settings]\nFullScreenEnabled=0\n");
    Reach(QStringLiteral("Intro"), PlayStates::Paused);
    emit Form->VideoSurfaceInput().doubleClick();
    emit Form->VideoSurfaceInput().click();
    // Escape belongs in the list although the window is not in full screen: with the setting on,
    // it writes setFullScreen 0 even then. With the setting off that call must be missing as well.
    for (int Key : {Qt::Key_Escape, Qt::Key_F, Qt::Key_F11})
        Form->FormKeyUp(Key);
    EXPECT_TRUE(Media->Calls.isEmpty());
    EXPECT_FALSE(Form->isFullScreen());
}

// The video draws itself anew after a resize and in full screen: nothing
// pauses or plays for it, whatever the state, reported or still queued, so
// nobody who watches the state sees a resize.
TEST_F(Seeking, TheRedrawAfterAResizeOrFullScreenOnlyRedraws)
{
    Start();
    const PlayStates States[] = {PlayStates::Stopped, PlayStates::Playing, PlayStates::Paused};
    for (const PlayStates State : States) {
        // Pairs each reported state with each one still queued, nine rounds in all, since a player
        // that paused or played around a redraw could go wrong in just one of them.
        for (const PlayStates Queued : States) {
            Playing(100);
            Media->EmitPlayState(State);
            Media->QueuePlayState(Queued);
            Media->TakeCalls();
            Form->FormResize();
            // The resize must leave this timer running. The test then calls its handler directly
            // instead of waiting for it, and the handler must stop the timer, or the redraw would
            // come again and again.
            ASSERT_TRUE(Inside(Form).WMPUTimer->isActive());
            Form->WMPUTimerTimer();
            EXPECT_FALSE(Inside(Form).WMPUTimer->isActive());
            Form->FormKeyUp(Qt::Key_F);
            Form->FormKeyUp(Qt::Key_Escape);
            // One redraw for the resize and its tick together, then F and Escape, each with its
            // single call. A play or pause among them would break the equality.
            EXPECT_EQ(Media->TakeCalls(), (QStringList{"RedrawVideo", "setFullScreen 1", "setFullScreen 0"}))
                << State << " " << Queued;
            // The status must still be the state last reported. The queued one has not been
            // delivered and must not show early.
            EXPECT_EQ(Form->Core().Status().PlayState, State);
            // Empties the queue before the next round, so that a state left over from this one
            // cannot arrive in the middle of it.
            Media->DeliverQueuedStates();
        }
    }
}

TEST_F(Seeking, MuteTogglesTheButtonAndTheEngine)
{
    Start();
    Form->MuteButtonClick();
    EXPECT_TRUE(Inside(Form).MuteButton->Checked());
    Form->MuteButtonClick();
    EXPECT_FALSE(Inside(Form).MuteButton->Checked());
    // The button's look and the engine are checked apart, because either could change without the
    // other. The log shows one write for each click, on and then off.
    EXPECT_EQ(Media->Calls, (QStringList{"setMute 1", "setMute 0"}));
}

} // namespace
