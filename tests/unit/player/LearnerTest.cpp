// The learner's controls on the core: seeking by steps within the video or the
// clip, the speeds, captions, sound tracks and chapters, with the scripted
// engine and no window.

#include "player/Captions.h"
#include "player/Chapters.h"
#include "player/Speeds.h"
#include "support/CoreFixture.h"
#include "support/RowName.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Drives the player core against a scripted engine and compares the calls the engine logs with the
// exact list expected, so a call too many fails a test as surely as one missing. A typical test
// opens the core with Start, puts the engine in play at a length and position with Playing,
// empties the log with TakeCalls, then acts and reads the log again. Track and chapter lists set
// on the engine reach the core through queued reports, so Deliver has to run before the core is
// asked about them. Rules that need no player, such as parsing speeds or finding the next chapter,
// are checked straight from tables of rows.
class Learner : public CoreFixture
{
protected:
    // Lets the engine's queued reports (tracksChanged) arrive.
    static void Deliver() { QCoreApplication::processEvents(); }
    // Reading empties the whole log, not only the position writes it returns: notices and other
    // calls logged so far are gone, and a second read sees only what was written in between.
    QStringList Written() { return Media->TakeCalls().filter(QStringLiteral("setCurrentPosition")); }
};

// --- Seeking by steps -------------------------------------------------------

struct StepRow
{
    const char *Name;
    // Empty plays the whole video; otherwise starttime and endtime set the clip's bounds in
    // seconds, and either may be left out.
    QStringList Parameters;
    double At;      // the engine's position, in the media's seconds
    double Seconds; // the step
    QString Written;

    // googletest finds this overload by the type of its argument and prints the row's name in its
    // messages, instead of the bytes of the struct.
    friend void PrintTo(const StepRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class StepClamping : public Learner, public ::testing::WithParamInterface<StepRow>
{};

TEST_P(StepClamping, StaysInsideTheVideoOrTheClip)
{
    const StepRow &Row = GetParam();
    Start(Row.Parameters);
    Playing(100, Row.At);
    Core->SeekBy(Row.Seconds);
    // Comparing the whole list also demands that the step makes exactly one position write, not an
    // unclamped one followed by a correction.
    EXPECT_EQ(Written(), QStringList{Row.Written});
}

// The target is position plus step, held to the bounds in force. In the whole video 95 + 10
// becomes 100, the length, and 3 - 10 becomes 0. In the clip from 30 to 90, 85 + 10 becomes 90 and
// 35 - 10 becomes 30, although the video goes on beyond both. With an end alone, 55 + 10 stops at
// 60.
INSTANTIATE_TEST_SUITE_P(
    Rows, StepClamping,
    ::testing::Values(
        StepRow{"forward", {}, 40, 10, "setCurrentPosition 50"}, StepRow{"back", {}, 40, -10, "setCurrentPosition 30"},
        StepRow{"border_forward_past_the_end", {}, 95, 10, "setCurrentPosition 100"},
        StepRow{"border_back_past_the_start", {}, 3, -10, "setCurrentPosition 0"},
        StepRow{"clip_forward", {"video=Basics", "starttime=30", "endtime=90"}, 40, 10, "setCurrentPosition 50"},
        StepRow{"clip_border_forward_past_its_end",
                {"video=Basics", "starttime=30", "endtime=90"},
                85,
                10,
                "setCurrentPosition 90"},
        StepRow{"clip_border_back_past_its_start",
                {"video=Basics", "starttime=30", "endtime=90"},
                35,
                -10,
                "setCurrentPosition 30"},
        StepRow{"clip_end_only_border", {"video=Basics", "endtime=60"}, 55, 10, "setCurrentPosition 60"}),
    RowName());

// The full log is compared here, so the step may send its notice and the new position, in that
// order, but no play call that would end the pause.
TEST_F(Learner, AStepWhilePausedMovesAndStaysPaused)
{
    Start();
    Playing(100, 40);
    Media->EmitPlayState(PlayStates::Paused);
    Media->TakeCalls();
    Core->SeekBy(10);
    EXPECT_EQ(Media->Calls, (QStringList{"notice +10 s", "setCurrentPosition 50"}));
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Paused);
}

TEST_F(Learner, AStepWhileStoppedDoesNothing)
{
    Start();
    Core->SeekBy(10);
    Playing(100, 40);
    Core->Stop();
    // Emptied after Stop, so that the check below speaks for the step that follows and not for the
    // calls of playing and stopping.
    Media->TakeCalls();
    Core->SeekBy(-10);
    EXPECT_TRUE(Media->Calls.isEmpty());
    // A step that makes no call could still have been stored for later; this makes sure none is
    // left waiting to jump once a video opens.
    EXPECT_FALSE(Core->SeekWaitsForLength());
}

// A clip the engine cannot open (Ready) is not open: the steps and the chapter
// keys say nothing and wait for nothing, and Space opens the clip again as
// while stopped.
TEST_F(Learner, AClipTheEngineCannotOpenTakesNoStepsAndSpaceOpensItAgain)
{
    Start({"video=Basics", "starttime=30", "endtime=90"});
    Core->Play();
    Media->EmitPlayState(PlayStates::Transitioning);
    Media->EmitPlayState(PlayStates::Ready);
    Media->TakeCalls();
    Core->SeekBy(10);
    Core->NextChapter();
    Core->SeekToStart();
    EXPECT_TRUE(Media->Calls.isEmpty()) << Media->Calls.join(u'|').toStdString();
    Core->TogglePlayback();
    // The clip opens from its own start at 30 with its stop position set anew, both before play.
    // The refused step of 10 is not carried over, or the start would not be a plain 30.
    EXPECT_EQ(Shortened(Media->TakeCalls()),
              (QStringList{"open Basics", "setCurrentPosition 30", "setStopPosition 90", "play"}));
}

// Before the length is known the steps add up and wait for it, as a press on
// the timeline waits; in a clip they count from its start.
TEST_F(Learner, StepsBeforeTheLengthIsKnownWaitForIt)
{
    // Two steps of 10 add up to 20. The whole video counts from 0 and lands on 20, the clip from
    // 30 lands on 50, and the clip that ends at 45 is held there, since 30 + 20 lies past its end.
    // Each case calls Start again on the same fixture.
    for (const auto &[Parameters, Expected] :
         {std::pair{QStringList{}, QStringLiteral("setCurrentPosition 20")},
          std::pair{QStringList{"video=Basics", "starttime=30", "endtime=90"}, QStringLiteral("setCurrentPosition 50")},
          std::pair{QStringList{"video=Basics", "starttime=30", "endtime=45"},
                    QStringLiteral("setCurrentPosition 45")}}) {
        Start(Parameters);
        Core->Play();
        Media->EmitPlayState(PlayStates::Transitioning);
        // Opening a clip writes its start position too; without emptying the log here that write
        // would be taken for one made by the steps.
        Media->TakeCalls();
        Core->SeekBy(10);
        Core->SeekBy(10);
        EXPECT_TRUE(Written().isEmpty());
        ASSERT_TRUE(Core->SeekWaitsForLength());
        // The position timer is what sends a waiting step. A tick while the length is still
        // unknown must neither send it nor drop it.
        Core->PositionTimerTimer();
        EXPECT_TRUE(Written().isEmpty());

        Media->SetDuration(100);
        Media->EmitPlayState(PlayStates::Playing);
        Media->TakeCalls();
        // With the length known, the next tick sends the sum as a single write and ends the
        // waiting.
        Core->PositionTimerTimer();
        EXPECT_EQ(Written(), QStringList{Expected}) << Parameters.join(u' ').toStdString();
        EXPECT_FALSE(Core->SeekWaitsForLength());
    }
}

// The press at half of 100 seconds has to give 50. A result of 60 would mean that the earlier step
// was added to it, and 10 that the step had won.
TEST_F(Learner, APressOnTheTimelineReplacesAWaitingStep)
{
    Start();
    Core->Play();
    Media->EmitPlayState(PlayStates::Transitioning);
    Core->SeekBy(10);
    Core->TimelinePress(0.5);
    Media->SetDuration(100);
    Media->EmitPlayState(PlayStates::Playing);
    Media->TakeCalls();
    Core->PositionTimerTimer();
    EXPECT_EQ(Written(), QStringList{QStringLiteral("setCurrentPosition 50")});
}

// --- Speed -------------------------------------------------------------------

struct ParseRow
{
    const char *Name;
    const char *Text;
    QList<double> Values;
    QStringList Rejected;

    friend void PrintTo(const ParseRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class SpeedList : public ::testing::TestWithParam<ParseRow>
{};

// Commas, semicolons and blanks all separate. The values come out ascending and without repeats,
// with 1.0 among them even where the text leaves it out, so normal speed can be reached from every
// list here. The range from 0.5 to 2 includes its ends. Entries that are refused keep their own
// spelling and order: "1x" is not read as 1, and "nan" is refused although Qt can convert it to a
// double.
TEST_P(SpeedList, Parses)
{
    const Speeds::Parsed Parsed = Speeds::Parse(QString::fromUtf8(GetParam().Text));
    EXPECT_EQ(Parsed.Values, GetParam().Values);
    EXPECT_EQ(Parsed.Rejected, GetParam().Rejected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SpeedList,
                         ::testing::Values(ParseRow{"empty_is_normal_speed_only", "", {1.0}, {}},
                                           ParseRow{"commas_and_blanks", "0.75, 1.5 2", {0.75, 1.0, 1.5, 2.0}, {}},
                                           ParseRow{"semicolons_unsorted_repeated", "2;0.5;2;1", {0.5, 1.0, 2.0}, {}},
                                           ParseRow{"border_the_range_ends", "0.5,2", {0.5, 1.0, 2.0}, {}},
                                           ParseRow{
                                               "border_outside_the_range", "0.25,1.25,3", {1.0, 1.25}, {"0.25", "3"}},
                                           ParseRow{"no_numbers", "fast,1x,nan", {1.0}, {"fast", "1x", "nan"}}),
                         RowName());

struct RateRow
{
    const char *Name;
    const char *Speeds; // nullptr: no Speeds= key
    double Asked;
    double Speed;
    double Minimum, Maximum;

    friend void PrintTo(const RateRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// Each row starts the core with its own Speeds setting, asks for one speed, and expects the same
// answer from the status and from the engine.
class RateRange : public Learner, public ::testing::WithParamInterface<RateRow>
{};

TEST_P(RateRange, TakesTheNearestAllowedSpeed)
{
    const RateRow &Row = GetParam();
    // A null pointer and an empty string are different cases. Null writes no settings at all,
    // which leaves the standard speeds; an empty string writes a Speeds= key with nothing after
    // it, which switches speed off and narrows the range to 1 at both ends.
    Start({}, ThreeIds, Row.Speeds ? QByteArray("[Settings]\nSpeeds=") + Row.Speeds + "\n" : QByteArray());
    Core->SetSpeed(Row.Asked);
    const PlayerStatus Status = Core->Status();
    EXPECT_DOUBLE_EQ(Status.Rate, Row.Speed);
    EXPECT_DOUBLE_EQ(Status.MinimumRate, Row.Minimum);
    EXPECT_DOUBLE_EQ(Status.MaximumRate, Row.Maximum);
    EXPECT_DOUBLE_EQ(Media->RateValue(), Row.Speed);
}

// A speed between two steps goes to the nearer one: 1.3 is 0.05 from 1.25 but 0.2 from 1.5.
// Outside the list the nearest end is taken, so 3 gives 2, and asking for 2 with the publisher's
// list gives 1.2.
INSTANTIATE_TEST_SUITE_P(Rows, RateRange,
                         ::testing::Values(RateRow{"standard", nullptr, 1.5, 1.5, 0.5, 2},
                                           RateRow{"between_steps", nullptr, 1.3, 1.25, 0.5, 2},
                                           RateRow{"border_above_the_range", nullptr, 3, 2, 0.5, 2},
                                           RateRow{"border_below_the_range", nullptr, 0.1, 0.5, 0.5, 2},
                                           RateRow{"publishers_list", "0.8,1.2", 2, 1.2, 0.8, 1.2},
                                           RateRow{"speed_switched_off", "", 2, 1, 1, 1}),
                         RowName());

// Five steps up from 1 reach 2 at the fourth and stay there; after the reset, four steps down
// reach 0.5 at the second and stay. The log is not emptied on the way, so the ten notices are five
// up, one reset and four down, including those that changed nothing.
TEST_F(Learner, SpeedKeysStepThroughTheSpeedsAndStopAtTheEnds)
{
    Start();
    QList<double> Seen;
    for (const int Steps : {1, 1, 1, 1, 1}) {
        Core->StepSpeed(Steps);
        Seen << Core->Speed();
    }
    EXPECT_EQ(Seen, (QList<double>{1.25, 1.5, 1.75, 2, 2}));
    Core->ResetSpeed();
    EXPECT_DOUBLE_EQ(Core->Speed(), 1);
    Seen.clear();
    for (int Step = 0; Step < 4; ++Step) {
        Core->StepSpeed(-1);
        Seen << Core->Speed();
    }
    EXPECT_EQ(Seen, (QList<double>{0.75, 0.5, 0.5, 0.5}));
    // Each key tells where it left the speed, at the ends too.
    EXPECT_EQ(Media->Calls.filter(QStringLiteral("notice")).size(), 10);
}

// The log must stay wholly empty: with no speed to choose, the keys do not even send a notice.
TEST_F(Learner, WithSpeedSwitchedOffTheKeysDoNothing)
{
    Start({}, ThreeIds, "[Settings]\nSpeeds=\n");
    Core->StepSpeed(1);
    Core->ResetSpeed();
    Core->StepSpeed(-1);
    EXPECT_TRUE(Media->Calls.isEmpty());
}

// Setting the speed it already has must not emit Changed again.
TEST_F(Learner, TheSpeedHoldsForTheNextVideoAndTellsItsChange)
{
    Start();
    Playing(100, 10);
    int Changes = 0;
    QObject::connect(Core.get(), &Player::Changed, [&] { ++Changes; });
    Core->SetSpeed(1.5);
    EXPECT_EQ(Changes, 1);
    Core->SetSpeed(1.5);
    EXPECT_EQ(Changes, 1);
    Core->Next();
    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_DOUBLE_EQ(Media->RateValue(), 1.5);
    EXPECT_DOUBLE_EQ(Core->Status().Rate, 1.5);
    // The log still holds everything since the first SetSpeed, so a single setRate shows that
    // neither the repeated request nor the move to the next video sent the rate again.
    EXPECT_TRUE(Media->Calls.filter(QStringLiteral("setRate")).size() == 1);
}

// --- Captions ------------------------------------------------------------------

struct BelongsRow
{
    const char *Name;
    const char *Caption;
    const char *Video;
    bool Belongs;

    friend void PrintTo(const BelongsRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class CaptionNames : public ::testing::TestWithParam<BelongsRow>
{};

// The name must match the video's up to its last dot, whatever the letter case, with at most a
// language tag before the caption extension. For "part.1.mp4" the name is "part.1", so
// "part.1.en.srt" leaves "en" and belongs. "lesson2.srt" merely begins like "lesson", and "draft"
// does not pass for a language.
TEST_P(CaptionNames, BelongToTheirVideo)
{
    EXPECT_EQ(CaptionBelongsTo(QString::fromUtf8(GetParam().Caption), QString::fromUtf8(GetParam().Video)),
              GetParam().Belongs);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaptionNames,
                         ::testing::Values(BelongsRow{"srt", "lesson.srt", "lesson.mp4", true},
                                           BelongsRow{"vtt", "lesson.vtt", "lesson.mkv", true},
                                           BelongsRow{"ass", "lesson.ass", "lesson.avi", true},
                                           BelongsRow{"language", "lesson.de.srt", "lesson.mp4", true},
                                           BelongsRow{"language_with_region", "lesson.pt-BR.vtt", "lesson.mp4", true},
                                           BelongsRow{"letter_case", "LESSON.SRT", "Lesson.mp4", true},
                                           BelongsRow{"dots_in_the_video_name", "part.1.en.srt", "part.1.mp4", true},
                                           BelongsRow{"other_video", "lesson2.srt", "lesson.mp4", false},
                                           BelongsRow{"no_language", "lesson.draft.srt", "lesson.mp4", false},
                                           BelongsRow{"not_captions", "lesson.txt", "lesson.mp4", false},
                                           BelongsRow{"border_name_only", ".srt", "lesson.mp4", false}),
                         RowName());

struct ProblemRow
{
    const char *Name;
    const char *File;
    QByteArray Content;
    // True when the file is accepted, which CaptionFileProblem tells by returning an empty text;
    // anything else is its reason for refusing.
    bool Reads;

    friend void PrintTo(const ProblemRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class CaptionFiles : public Learner, public ::testing::WithParamInterface<ProblemRow>
{};

TEST_P(CaptionFiles, ReadAsCaptionsOrSayWhyNot)
{
    Package.WriteFile(QStringLiteral("Video/") + GetParam().File, GetParam().Content);
    const QString Problem = CaptionFileProblem(Package.PathOf(QStringLiteral("Video/") + GetParam().File));
    EXPECT_EQ(Problem.isEmpty(), GetParam().Reads) << Problem.toStdString();
}

// Some literals are split or measured on purpose. A hex escape takes in every hex digit after it,
// so the byte order marks end their literal before the digit 1. The UTF-16 content holds a zero
// byte and therefore needs its length given. Among the rows, SRT times without milliseconds are
// refused, VTT needs its header, and an ASS file passes with an events section that has no
// dialogue yet.
INSTANTIATE_TEST_SUITE_P(
    Rows, CaptionFiles,
    ::testing::Values(
        ProblemRow{"srt", "a.srt", "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n", true},
        ProblemRow{"srt_with_bom", "b.srt",
                   "\xEF\xBB\xBF"
                   "1\n00:00:01,000 --> 00:00:02,000\nHi\n",
                   true},
        ProblemRow{"srt_bad_timing", "c.srt", "1\n00:00:01 --> 00:00:02\nHi\n", false},
        ProblemRow{"srt_no_cue", "d.srt", "just some words\n", false}, ProblemRow{"border_empty", "e.srt", "", false},
        ProblemRow{"vtt", "f.vtt", "WEBVTT\n\n00:01.000 --> 00:02.000 line:90%\nHi\n", true},
        ProblemRow{"vtt_without_header", "g.vtt", "00:01.000 --> 00:02.000\nHi\n", false},
        ProblemRow{"ass", "h.ass",
                   "[Script Info]\nScriptType: v4.00+\n\n[Events]\nFormat: Layer, Start, End, Style, Text\n", true},
        ProblemRow{"ass_without_events", "i.ass", "[Script Info]\nTitle: x\n", false},
        ProblemRow{"utf16", "j.srt",
                   QByteArray("\xFF\xFE"
                              "1\0",
                              4),
                   false}),
    RowName());

// The files are written after Start, so they have to be looked up when the video is opened. The
// plain name comes before the one with a language, although "Basics.en.srt" sorts first, and
// "Basics2.srt" is left out. Opening a video without captions must replace the list with an empty
// one, or the old files would go along with it.
TEST_F(Learner, TheCaptionFilesBesideAVideoGoWithItsOpening)
{
    Start();
    Package.WriteFile(QStringLiteral("Video/Basics.en.srt"), "x");
    Package.WriteFile(QStringLiteral("Video/Basics.srt"), "x");
    Package.WriteFile(QStringLiteral("Video/Basics2.srt"), "x");
    Core->OpenVideo(QStringLiteral("Basics"), 0, true);
    EXPECT_EQ(Media->CaptionFilesWritten,
              (QStringList{VideoPath("Basics").chopped(3) + "srt", VideoPath("Basics").chopped(3) + "en.srt"}));
    Core->OpenVideo(QStringLiteral("Intro"), 0, true);
    EXPECT_TRUE(Media->CaptionFilesWritten.isEmpty());
}

// The ids 3 and 4 differ from the places in the list, so code that mixes up id and index fails.
// One track has only a title and the other only a language, which covers both ways a notice can
// name a track.
const QList<MediaTrack> TwoCaptionTracks{{3, QStringLiteral("lesson.srt"), QString(), false},
                                         {4, QString(), QStringLiteral("de"), false}};

struct WishRow
{
    const char *Name;
    QByteArray Settings;
    bool CaptionFile; // a caption file beside a video of the package
    QStringList Chosen;

    friend void PrintTo(const WishRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class CaptionsAtStart : public Learner, public ::testing::WithParamInterface<WishRow>
{};

// Without a setting, a caption file in the package turns captions on. The setting wins in both
// directions: 1 shows them without any file, and 0 hides them despite one. When they are shown,
// the first track offered is chosen, here id 3.
TEST_P(CaptionsAtStart, FollowTheSettingOrThePackage)
{
    // The file has to exist before Start, so that the core can find it when it decides whether
    // captions are wanted.
    if (GetParam().CaptionFile)
        Package.WriteFile(QStringLiteral("Video/Advanced.srt"), "x");
    Start({}, ThreeIds, GetParam().Settings);
    Playing(100);
    Media->SetTracks(TrackKind::Caption, TwoCaptionTracks);
    Deliver();
    EXPECT_EQ(Media->Calls.filter(QStringLiteral("setTrack")), GetParam().Chosen);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaptionsAtStart,
                         ::testing::Values(WishRow{"package_with_caption_files", {}, true, {"setTrack caption 3"}},
                                           WishRow{"package_without", {}, false, {}},
                                           WishRow{
                                               "setting_on", "[Settings]\nCaptions=1\n", false, {"setTrack caption 3"}},
                                           WishRow{"setting_off", "[Settings]\nCaptions=0\n", true, {}}),
                         RowName());

TEST_F(Learner, CTogglesTheCaptionsAndTheChoiceHoldsForTheNextVideo)
{
    Start({}, ThreeIds, "[Settings]\nCaptions=1\n");
    Playing(100);
    Media->SetTracks(TrackKind::Caption, TwoCaptionTracks);
    Deliver();
    Media->TakeCalls();
    // Choosing the second track tells remembering from starting over: after off and on again the
    // core must return to 4, not to 3, the first. Track 0 in the log means that no caption track
    // is shown.
    Core->ChooseCaption(4);
    Core->ToggleCaptions();
    Deliver();
    EXPECT_EQ(Media->TakeCalls(),
              (QStringList{"setTrack caption 4", "notice Captions: de", "setTrack caption 0", "notice Captions off"}));
    EXPECT_FALSE(Core->CaptionsWanted());
    Core->ToggleCaptions();
    Deliver();
    EXPECT_EQ(Media->TakeCalls(), (QStringList{"setTrack caption 4", "notice Captions: de"}));

    // The next video has its own tracks: captions show from its first.
    Core->Next();
    Media->EmitPlayState(PlayStates::Playing);
    Media->SetTracks(TrackKind::Caption, {{1, QString(), QString(), false}});
    Deliver();
    EXPECT_EQ(Media->TakeCalls().filter(QStringLiteral("setTrack")), QStringList{"setTrack caption 1"});
}

// The track arrives already selected by the engine, so doing nothing would leave it on screen. The
// core has to switch it off itself, and without a notice, since the learner pressed no key.
TEST_F(Learner, CaptionsTheEngineChoseAreHiddenWhenTheLearnerDoesNotWantThem)
{
    Start({}, ThreeIds, "[Settings]\nCaptions=0\n");
    Playing(100);
    Media->SetTracks(TrackKind::Caption, {{2, QString(), QString(), true}});
    Deliver();
    EXPECT_EQ(Media->TakeCalls(), QStringList{"setTrack caption 0"});
}

// The result is a track's id, not its index, which is why the last id is 5 and not 3. With
// WithNone, 0 follows the last track; without it the first comes round again, so a lone track is
// followed by itself. No tracks at all give 0.
TEST(NextTrack, FollowsTheSelectedOneAndWrapsAround)
{
    const QList<MediaTrack> Three{{1, "a", "", false}, {2, "b", "", false}, {5, "c", "", false}};
    // Marks the track on a copy, so the shared list stays unselected for the other rows.
    auto Selecting = [&](int Id) {
        QList<MediaTrack> Tracks = Three;
        for (MediaTrack &Track : Tracks)
            Track.Selected = Track.Id == Id;
        return Tracks;
    };
    const struct
    {
        const char *Name;
        QList<MediaTrack> Tracks;
        bool WithNone;
        int Next;
    } Rows[] = {
        {"none_selected", Three, true, 1},
        {"the_first", Selecting(1), true, 2},
        {"the_last_then_none", Selecting(5), true, 0},
        {"the_last_then_the_first", Selecting(5), false, 1},
        {"no_tracks", {}, true, 0},
        {"border_one_track_without_none", Selecting(1).mid(0, 1), false, 1},
    };
    for (const auto &Row : Rows)
        EXPECT_EQ(NextTrackId(Row.Tracks, Row.WithNone), Row.Next) << Row.Name;
}

// V and B: the caption tracks in turn and none after the last; the sound
// tracks in turn; each said, and said when there is nothing to choose.
TEST_F(Learner, TheCycleKeysGoThroughTheTracksAndSaySo)
{
    Start();
    Playing(100);
    Core->CycleCaptions();
    Core->CycleAudio();
    EXPECT_EQ(Media->TakeCalls(),
              (QStringList{"notice No captions in this video", "notice No other sound track in this video"}));
    Media->SetTracks(TrackKind::Caption, TwoCaptionTracks);
    Media->SetTracks(TrackKind::Audio, {{1, "English", "en", true}, {2, "Deutsch", "de", false}});
    Deliver();
    Media->TakeCalls();
    // Deliver is not called between the presses, so each has to build on the choice before it
    // without waiting for the engine's queued report. That gives 3, 4 and then 0, while the sound
    // goes from 2 straight back to 1 because it has no "none" step.
    for (int Press = 0; Press < 3; ++Press)
        Core->CycleCaptions();
    Core->CycleAudio();
    Core->CycleAudio();
    EXPECT_EQ(Media->TakeCalls(),
              (QStringList{"setTrack caption 3", "notice Captions: lesson.srt", "setTrack caption 4",
                           "notice Captions: de", "setTrack caption 0", "notice Captions off", "setTrack audio 2",
                           "notice Sound: Deutsch (de)", "setTrack audio 1", "notice Sound: English (en)"}));
}

TEST_F(Learner, ASoundTrackIsChosenOnlyAmongTheFilesOwn)
{
    Start();
    Playing(100);
    Media->SetTracks(TrackKind::Audio, {{1, "English", "en", true}, {2, "Deutsch", "de", false}});
    Deliver();
    Media->TakeCalls();
    // No track has the id 7, so the request must end without a call to the engine and without a
    // notice.
    Core->ChooseAudio(7);
    EXPECT_TRUE(Media->Calls.isEmpty());
    Core->ChooseAudio(2);
    EXPECT_EQ(Media->Calls, (QStringList{"setTrack audio 2", "notice Sound: Deutsch (de)"}));
}

// --- Chapters -------------------------------------------------------------------

const QList<MediaChapter> ThreeChapters{{0, QStringLiteral("Start")}, {10, QStringLiteral("Middle")}, {20, QString()}};

struct ChapterRow
{
    const char *Name;
    double Now;
    // Places in the chapter list, counted from 0; -1 means that there is no chapter to go to.
    qsizetype Next, Previous;

    friend void PrintTo(const ChapterRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class ChapterSteps : public ::testing::TestWithParam<ChapterRow>
{};

TEST_P(ChapterSteps, GoToTheRightChapter)
{
    EXPECT_EQ(NextChapterIndex(ThreeChapters, GetParam().Now), GetParam().Next);
    EXPECT_EQ(PreviousChapterIndex(ThreeChapters, GetParam().Now), GetParam().Previous);
}

// Going back depends on how far the current chapter has played. At 12, two seconds into the one
// from 10, it goes to the chapter before; at 17, seven seconds in, it returns to the start of that
// same chapter. At 9.95 the chapter from 10 counts as reached, so next is 2 and not 1; otherwise a
// seek that landed slightly early would make the key go to the same chapter again.
INSTANTIATE_TEST_SUITE_P(Rows, ChapterSteps,
                         ::testing::Values(ChapterRow{"in_the_first", 3, 1, 0},
                                           ChapterRow{"just_after_a_start", 12, 2, 0},
                                           ChapterRow{"well_into_one", 17, 2, 1},
                                           ChapterRow{"border_landed_a_little_early", 9.95, 2, 0},
                                           ChapterRow{"in_the_last", 28, -1, 2}),
                         RowName());

TEST_F(Learner, ChapterKeysSeekInsideTheClipAndNameTheChapter)
{
    Start({"video=Basics", "starttime=5", "endtime=18"});
    Playing(100, 6);
    Media->SetChapters(ThreeChapters);
    Deliver();
    Media->TakeCalls();
    // Of the starts 0, 10 and 20 only 10 lies within the clip from 5 to 18, so the core offers
    // that chapter alone.
    EXPECT_EQ(Core->Chapters(), QList<MediaChapter>{ThreeChapters.at(1)});
    Core->NextChapter();
    EXPECT_EQ(Media->TakeCalls(), (QStringList{"setCurrentPosition 10", "notice Middle"}));
    Core->NextChapter(); // the last one starts after the clip's end
    EXPECT_TRUE(Media->TakeCalls().isEmpty());
}

// A start slightly before the beginning is moved onto it: -0.023 becomes 0 in the whole video, and
// 9.977 becomes 10 in the clip that starts there. In that clip the first chapter lies far before
// the start and is dropped instead of moved. In the whole video 9.977 stays as it is, since it is
// not near the beginning.
TEST_F(Learner, AChapterAHairBeforeTheStartBeginsTheVideoOrTheClip)
{
    // As mpv reports a Matroska file's chapters after an AAC start offset.
    const QList<MediaChapter> Early{{-0.023, QStringLiteral("Intro")}, {9.977, QStringLiteral("Middle")}};
    Start();
    Playing(100, 12);
    Media->SetChapters(Early);
    Deliver();
    Media->TakeCalls();
    EXPECT_EQ(Core->Chapters(), (QList<MediaChapter>{{0, QStringLiteral("Intro")}, Early.at(1)}));
    Core->PreviousChapter();
    EXPECT_EQ(Media->TakeCalls(), (QStringList{"setCurrentPosition 0", "notice Intro"}));
    Core->Close();

    Start({"video=Basics", "starttime=10", "endtime=30"});
    Playing(100, 1);
    Media->SetChapters(Early);
    Deliver();
    EXPECT_EQ(Core->Chapters(), (QList<MediaChapter>{{10, QStringLiteral("Middle")}}));
}

// Unlike the caption and sound keys, which say that there is nothing to choose, the chapter keys
// stay silent: neither a seek nor a notice may appear in the log.
TEST_F(Learner, WithoutChaptersTheKeysDoNothing)
{
    Start();
    Playing(100, 6);
    Core->NextChapter();
    Core->PreviousChapter();
    EXPECT_TRUE(Media->Calls.isEmpty());
}

} // namespace
