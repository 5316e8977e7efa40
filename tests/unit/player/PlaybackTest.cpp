// Play states, the transport, the poll and the clip window, on the player with
// the scripted engine and no window.

#include "player/Application.h"
#include "support/CoreFixture.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using Playback = CoreFixture;

// Where a state finds the player: a video opened that the engine has said
// nothing of yet (the flag clear, the length unknown), or one that plays, 60 s
// long, at 3 s (the flag set).
enum class Before
{
    Opened,
    Played
};

struct StateRow
{
    const char *Name;
    Before Situation;
    PlayStates NewState;
    bool ByStop; // the state is the one the Stop button's stop reports
    bool PlayTimerOn, DisplayTimerOn, FlagAfter;
    double Length, Position; // what the player knows afterwards

    friend void PrintTo(const StateRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class PlayStateChange : public Playback, public ::testing::WithParamInterface<StateRow>
{};

TEST_P(PlayStateChange, SetsTimersAndTheFlag)
{
    Start();
    const StateRow &Row = GetParam();
    Core->ToggleMute();
    if (Row.Situation == Before::Played) {
        Playing(60, 3);
    } else {
        Core->Play();
        Media->TakeCalls();
    }
    // What the engine would give a poll: read only by the states that poll.
    Media->SetDuration(120);
    Media->SetPosition(7);
    if (Row.ByStop)
        Core->Stop();
    else
        Media->EmitPlayState(Row.NewState);

    EXPECT_EQ(Core->Status().PlayState, Row.NewState);
    EXPECT_EQ(Core->NextOnItsWay(), Row.PlayTimerOn);
    EXPECT_EQ(Core->PollsPlayback(), Row.DisplayTimerOn);
    EXPECT_EQ(Core->AutoAdvances(), Row.FlagAfter);
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setMute 1")));
    EXPECT_DOUBLE_EQ(Core->Status().Length, Row.Length);
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), Row.Position);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayStateChange,
    ::testing::Values(
        StateRow{"undefined", Before::Played, PlayStates::Undefined, false, false, false, false, 60, 3},
        StateRow{"stopped_by_itself", Before::Played, PlayStates::Stopped, false, true, false, false, 0, 0},
        StateRow{"stopped_by_the_user", Before::Played, PlayStates::Stopped, true, false, false, false, 0, 3},
        StateRow{"paused", Before::Opened, PlayStates::Paused, false, false, false, true, 120, 7},
        StateRow{"playing", Before::Opened, PlayStates::Playing, false, false, true, true, 120, 7},
        StateRow{"buffering", Before::Opened, PlayStates::Buffering, false, false, true, true, 0, 0},
        StateRow{"media_ended", Before::Played, PlayStates::MediaEnded, false, false, false, true, 60, 3},
        StateRow{"transitioning", Before::Opened, PlayStates::Transitioning, false, false, true, true, 0, 0}),
    RowName());

// Ready is the engine's word for a file it cannot open: said once, and the
// next video follows as after an end; a clip, which would only open the same
// file again, is left as it is.
TEST_F(Playback, AFileTheEngineCannotOpenIsSaidOnceAndTheNextFollows)
{
    const struct
    {
        const char *Name;
        QStringList Parameters;
        int Told;
        QString Then; // the video current afterwards
    } Rows[] = {
        {"in_the_catalogue", {}, 1, QStringLiteral("Basics")},
        {"in_a_clip", {QStringLiteral("video=Intro"), QStringLiteral("starttime=5")}, 0, QStringLiteral("Intro")},
    };
    for (const auto &Row : Rows) {
        ScriptedDialogs Dialogs;
        Start(Row.Parameters);
        Core->Play();
        Media->EmitPlayState(PlayStates::Transitioning);
        Media->EmitPlayState(PlayStates::Ready);
        ASSERT_EQ(Dialogs.Asked.size(), Row.Told) << Row.Name;
        if (Row.Told > 0) {
            EXPECT_EQ(Dialogs.Asked[0].Text,
                      QStringLiteral("Intro cannot be played: it is not a video that Tovi can play."));
        }
        EXPECT_EQ(Core->CurrentVideoId(), Row.Then) << Row.Name;
        EXPECT_FALSE(Core->NextOnItsWay()) << Row.Name;
    }
}

TEST_F(Playback, AVideoThatEndsByItselfIsFollowedByTheNextUntilTheLast)
{
    Start({QStringLiteral("autoplay")});
    for (const char *Id : {"Intro", "Basics", "Advanced"}) {
        ASSERT_TRUE(Core->NextOnItsWay()) << Id;
        Core->PlayTimerTimer();
        EXPECT_EQ(Core->CurrentVideoId(), QLatin1String(Id));
        Media->EmitPlayState(PlayStates::Transitioning);
        Media->EmitPlayState(PlayStates::Playing);
        Media->EmitPlayState(PlayStates::MediaEnded);
        Media->EmitPlayState(PlayStates::Stopped);
    }
    ASSERT_TRUE(Core->NextOnItsWay());
    Media->TakeCalls();
    Core->PlayTimerTimer();
    EXPECT_TRUE(Media->Calls.isEmpty());
    EXPECT_FALSE(Core->NextOnItsWay());
}

// Found by the random walk: the pending opening came 100 ms later and played
// the video after the one the user chose.
TEST_F(Playback, AVideoOpenedByHandReplacesTheOpeningThatWasPending)
{
    Start({}, ThreeIds, "[Settings]\nAutoPlay=1\n");
    ASSERT_TRUE(Core->NextOnItsWay());
    Core->Play(); // before auto-play has opened anything
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Intro"));

    Media->EmitPlayState(PlayStates::Transitioning);
    Media->EmitPlayState(PlayStates::Playing);
    Media->EmitPlayState(PlayStates::MediaEnded);
    Media->EmitPlayState(PlayStates::Stopped);
    ASSERT_TRUE(Core->NextOnItsWay());
    Core->Play(); // Intro again, within the 100 ms before Basics follows
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Intro"));
    EXPECT_EQ(Media->Calls.filter(QStringLiteral("setURL")).size(), 2);
}

// Found by the random walk: the old file's end, queued before the opening and
// delivered after it, started auto-advance, and the video after the new one
// followed 100 ms later.
TEST_F(Playback, TheEndOfTheOldFileDeliveredAfterAnOpeningLeadsNowhere)
{
    Start();
    Playing(100, 99);
    Media->QueuePlayState(PlayStates::MediaEnded);
    Media->QueuePlayState(PlayStates::Stopped);
    Core->Next();
    Media->QueuePlayState(PlayStates::Transitioning);
    Media->QueuePlayState(PlayStates::Playing);
    QCoreApplication::processEvents();
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Playing);
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Basics"));
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_TRUE(Core->AutoAdvances());
}

TEST_F(Playback, StopClearsTheFlagFirstSoNothingFollows)
{
    Start();
    Playing(100, 10);
    ASSERT_TRUE(Core->AutoAdvances());
    Core->Stop();
    EXPECT_FALSE(Core->AutoAdvances());
    EXPECT_EQ(Media->Calls.first(), QStringLiteral("stop"));
    Media->EmitPlayState(PlayStates::Stopped);
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_DOUBLE_EQ(Core->Status().Length, 0);
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 10); // the readout keeps the last time
}

TEST_F(Playback, AStopInTheTurnOfAnOpeningDropsItsQueuedStatesAndNothingFollows)
{
    Start();
    Playing(100, 10);
    Core->Next();
    // What the engine reports of the opening is still on its way.
    Media->QueuePlayState(PlayStates::Transitioning);
    Media->QueuePlayState(PlayStates::Playing);
    Core->Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Stopped);
    EXPECT_FALSE(Core->AutoAdvances());
    EXPECT_FALSE(Core->NextOnItsWay());
}

TEST_F(Playback, PlayResumesWhenPausedAndRestartsOtherwise)
{
    Start();
    Playing(100, 10);
    Media->SetPlayState(PlayStates::Paused);
    Core->Play();
    EXPECT_EQ(Media->TakeCalls(), QStringList{QStringLiteral("play")});

    Media->SetPlayState(PlayStates::Playing);
    Core->Play();
    const QStringList Calls = Media->TakeCalls();
    EXPECT_TRUE(Calls.contains(QStringLiteral("setURL ") + Package.PathOf(QStringLiteral("Video/Intro.mp4"))));
    EXPECT_TRUE(Calls.contains(QStringLiteral("setCurrentPosition 0")));
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 0);
}

// Paused, nothing runs: no poll, and the display changes on the engine's news
// only (a seek that landed, a length known at last), each told once.
TEST_F(Playback, PausedThePollSleepsAndTheEnginesNewsIsShown)
{
    Start();
    Playing(100, 10);
    Media->EmitPlayState(PlayStates::Paused);
    EXPECT_FALSE(Core->PollsPlayback());
    // The news of the opening, still on its way.
    QCoreApplication::processEvents();
    int Told = 0;
    QObject::connect(Core.get(), &Player::Changed, [&] { ++Told; });
    QCoreApplication::processEvents();
    EXPECT_EQ(Told, 0);

    Media->SetPosition(42);
    Media->SetDuration(120);
    QCoreApplication::processEvents();
    EXPECT_EQ(Told, 1);
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 42);
    EXPECT_DOUBLE_EQ(Core->Status().Length, 120);

    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_TRUE(Core->PollsPlayback());
}

TEST_F(Playback, PauseToggles)
{
    Start();
    Media->SetPlayState(PlayStates::Stopped);
    Core->Pause();
    Media->SetPlayState(PlayStates::Playing);
    Core->Pause();
    Media->SetPlayState(PlayStates::Paused);
    Core->Pause();
    EXPECT_EQ(Media->Calls, (QStringList{"pause", "pause", "play"}));
}

TEST_F(Playback, DurationNeverShrinksWhilePlaying)
{
    Start();
    Playing(100, 10);
    Media->SetDuration(80);
    Core->UpdateDisplay();
    EXPECT_DOUBLE_EQ(Core->Status().Length, 100);
    Media->SetDuration(0);
    Media->SetHasItem(false);
    Core->UpdateDisplay();
    EXPECT_DOUBLE_EQ(Core->Status().Length, 100);
}

TEST_F(Playback, AFailedReadEndsThePollWhenTheUserStopsIt)
{
    ScriptedDialogs Dialogs;
    Start();
    Playing(100, 10);
    Media->SetReadResult(HResults::Fail);
    Media->SetDuration(200);
    Media->SetPosition(20);
    Dialogs.Answers = {Dialogs::Answer::Yes};
    Core->UpdateDisplay();
    EXPECT_DOUBLE_EQ(Core->Status().Length, 100);
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 10);
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("HRCHECK: "));

    // "Continue" goes on with what was read.
    Dialogs.Answers = {Dialogs::Answer::No, Dialogs::Answer::No, Dialogs::Answer::No};
    Core->UpdateDisplay();
    EXPECT_DOUBLE_EQ(Core->Status().Length, 200);
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 20);
}

TEST_F(Playback, ClipWindowStartsAtStartTimeAndStopsPastEndTimeWithoutAdvancing)
{
    Start({QStringLiteral("video=Intro"), QStringLiteral("starttime=30"), QStringLiteral("endtime=60")});
    Core->Play();
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 30")));
    Media->SetDuration(100);
    Media->SetPosition(45);
    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 15);
    Media->TakeCalls();

    Media->SetPosition(60.02);
    Core->UpdateDisplay();
    EXPECT_EQ(Media->Calls.first(), QStringLiteral("stop"));
    EXPECT_FALSE(Core->AutoAdvances());
    Media->EmitPlayState(PlayStates::Stopped);
    EXPECT_FALSE(Core->NextOnItsWay());
}

struct StopPositionRow
{
    const char *Name;
    QStringList Words;
    double Written;
};

class ClipStopPosition : public Playback, public ::testing::WithParamInterface<StopPositionRow>
{};

// The engine is told where the clip ends, with every opening. (A clip that
// ends before it starts, or below 0, opens nothing: see below.)
TEST_P(ClipStopPosition, IsHandedToTheEngineWithTheOpening)
{
    Start(GetParam().Words);
    Core->Play();
    const int Written = Media->Calls.indexOf(QStringLiteral("setStopPosition ") + QString::number(GetParam().Written));
    ASSERT_GE(Written, 0) << Media->Calls.join(", ").toStdString();
    EXPECT_LT(Written, Media->Calls.indexOf(QStringLiteral("play")));
    EXPECT_DOUBLE_EQ(Media->StopPositionWritten(), GetParam().Written);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClipStopPosition,
                         ::testing::Values(StopPositionRow{"clip", {"video=Intro", "starttime=30", "endtime=60"}, 60},
                                           StopPositionRow{"end_only", {"video=Intro", "endtime=60"}, 60},
                                           StopPositionRow{"start_only", {"video=Intro", "starttime=30"}, 0},
                                           StopPositionRow{"times_without_a_video", {"starttime=30", "endtime=60"}, 0},
                                           StopPositionRow{"catalogue", {}, 0}),
                         RowName());

TEST_F(Playback, TheEngineReachingTheClipsEndStopsOnceWithoutAdvancing)
{
    Start({QStringLiteral("video=Intro"), QStringLiteral("starttime=30"), QStringLiteral("endtime=60")});
    QList<PlayStates> Reported;
    QObject::connect(Media, &MediaControl::playStateChange, [&](PlayStates State) { Reported << State; });
    Core->Play();
    Media->SetDuration(100);
    Media->SetPosition(59.96);
    Media->EmitPlayState(PlayStates::Playing);
    Media->TakeCalls();

    Media->ReachStopPosition();
    QCoreApplication::processEvents();
    EXPECT_EQ(Media->Calls.first(), QStringLiteral("stop"));
    EXPECT_FALSE(Core->AutoAdvances());
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Stopped);
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_EQ(Reported, (QList<PlayStates>{PlayStates::Playing, PlayStates::Stopped}));
}

// A clip whose video ends before the clip starts: said once, opened once.
// One that reaches into its video plays to the end and opens again, as ever,
// even when the file ended before a poll read its length (found by driving
// the player: a clip from 11.9 s of a 12-second video).
TEST_F(Playback, AClipPastTheEndOfItsVideoIsSaidOnceAndNotOpenedAgain)
{
    const struct
    {
        const char *Name;
        double Length; // the video's length as the engine knows it; 0: unknown
        bool Polled;   // a poll read it while the video played
        int Told;
        bool Again;
    } Rows[] = {
        {"ended_before_its_length_was_known", 0, false, 1, false},
        {"shorter_than_the_clips_start", 20, true, 1, false},
        {"shorter_known_only_at_its_end", 20, false, 1, false},
        {"reaching_into_the_clip", 200, true, 0, true},
        {"reaching_into_the_clip_known_only_at_its_end", 200, false, 0, true},
    };
    for (const auto &Row : Rows) {
        ScriptedDialogs Dialogs;
        Start({QStringLiteral("video=Intro"), QStringLiteral("starttime=100"), QStringLiteral("autoplay")});
        Core->PlayTimerTimer();
        Media->EmitPlayState(PlayStates::Transitioning);
        Media->SetDuration(Row.Length);
        if (Row.Polled)
            Media->EmitPlayState(PlayStates::Playing);
        Media->EmitPlayState(PlayStates::MediaEnded);
        Media->EmitPlayState(PlayStates::Stopped);
        EXPECT_EQ(Dialogs.Asked.size(), Row.Told) << Row.Name;
        if (Row.Told > 0) {
            EXPECT_EQ(Dialogs.Asked[0].Text,
                      QStringLiteral("Intro cannot play from 100 s: the video ends before that."))
                << Row.Name;
        }
        EXPECT_EQ(Core->NextOnItsWay(), Row.Again) << Row.Name;
        EXPECT_EQ(Core->Status().MovingOn, Row.Again) << Row.Name;
    }
}

// A window that cannot play is said when the clip opens, and nothing opens:
// a time below 0 (as links refuse it; the readout ran ahead by the start), and
// one that ends where or before it starts (which stopped at once, unsaid).
TEST_F(Playback, AClipWindowThatCannotPlayIsSaidAndNothingOpens)
{
    const struct
    {
        const char *Name;
        QStringList Times;
        QString Told; // empty: the clip opens
    } Rows[] = {
        {"negative_start", {"starttime=-3"}, "Intro cannot play from -3 s: a clip starts at 0 s or later."},
        {"negative_end", {"endtime=-2"}, "Intro cannot play to -2 s: a clip ends after 0 s."},
        {"empty", {"starttime=5", "endtime=5"}, "Intro cannot play from 5 s to 5 s: the clip is empty."},
        {"ends_before_it_starts",
         {"starttime=8", "endtime=5.5"},
         "Intro cannot play from 8 s to 5.5 s: the clip ends before it starts."},
        {"border_start_at_0", {"starttime=0", "endtime=5"}, ""},
        {"border_to_the_end", {"starttime=5", "endtime=0"}, ""},
    };
    for (const auto &Row : Rows) {
        ScriptedDialogs Dialogs;
        Start(QStringList{QStringLiteral("video=Intro"), QStringLiteral("autoplay")} + Row.Times);
        EXPECT_EQ(Media->Preparations.isEmpty(), !Row.Told.isEmpty()) << Row.Name;
        Application::Guarded([&] { Core->PlayTimerTimer(); });
        const bool Opened = !Media->Calls.filter(QStringLiteral("setURL")).isEmpty();
        EXPECT_EQ(Opened, Row.Told.isEmpty()) << Row.Name;
        ASSERT_EQ(Dialogs.Asked.size(), Row.Told.isEmpty() ? 0 : 1) << Row.Name;
        if (!Row.Told.isEmpty()) {
            EXPECT_EQ(Dialogs.Asked[0].Text, Row.Told) << Row.Name;
        }
    }
}

TEST_F(Playback, ClipWindowHoldsPlaybackBeforeStartTime)
{
    Start({QStringLiteral("video=Intro"), QStringLiteral("starttime=30")});
    Core->Play();
    Media->SetDuration(100);
    Media->SetPosition(12);
    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 30")));
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 0);
}

TEST_F(Playback, TimesWithoutAVideoWordChangeNothing)
{
    Start({QStringLiteral("starttime=30"), QStringLiteral("endtime=60")});
    Core->Play();
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 0")));
    Media->SetDuration(100);
    Media->SetPosition(70);
    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_FALSE(Media->Calls.contains(QStringLiteral("stop")));
    EXPECT_DOUBLE_EQ(Core->ShownPosition(), 70);
}

// The wait before the next video is no time in which a stop can be lost:
// Stop cancels the opening that was pending, however it is asked.
TEST_F(Playback, StopCancelsThePendingNextVideo)
{
    for (const auto &Stop :
         std::initializer_list<std::function<void()>>{[&] { Core->Stop(); }, [&] { Core->Close(); }}) {
        Start();
        Playing(100, 99);
        Media->EmitPlayState(PlayStates::MediaEnded);
        Media->EmitPlayState(PlayStates::Stopped);
        ASSERT_TRUE(Core->NextOnItsWay());
        Stop();
        EXPECT_FALSE(Core->NextOnItsWay());
    }
}

// Closing while a video plays stops the engine as the end of nothing: no next
// video is prepared or opened on the way out.
TEST_F(Playback, ClosingOpensNothing)
{
    Start();
    Playing(100, 10);
    Core->Close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_TRUE(Media->Preparations.isEmpty()) << Media->Preparations.join(u'|').toStdString();
    EXPECT_EQ(Media->Calls.value(0), QStringLiteral("stop"));
    EXPECT_TRUE(Media->Calls.filter(QStringLiteral("setURL")).isEmpty());
}

TEST_F(Playback, TheMuteIsWrittenAtEveryStateChange)
{
    Start();
    Core->ToggleMute();
    EXPECT_EQ(Media->TakeCalls(), QStringList{QStringLiteral("setMute 1")});
    Core->Play();
    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_TRUE(Media->MuteValue());
}

} // namespace
