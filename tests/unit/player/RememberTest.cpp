// The player's memory with the scripted engine: where an opening resumes and
// where it never does, what is written and when nothing is, the marks of the
// video list, the link to a moment and back, the A-B loop's openings, and the
// times a learner types.

#include "player/MemoryStore.h"
#include "player/TimeEntry.h"
#include "settings/DeepLink.h"
#include "support/CoreFixture.h"
#include "support/RowName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The settings of a course that asks to be remembered.
const QByteArray Remembering = "[Settings]\nRemember=1";

// Each run is a Start over the same MemoryFolder, so a second Start within one test meets what the
// first one left on disk. PlayAndStop makes the earlier run; Written and Positions look at its
// traces and at the later run.
class Remember : public CoreFixture
{
protected:
    // The folder is named here but not created, so a test can tell from an empty State that
    // nothing was written, or put a file in its place.
    void SetUp() override { MemoryFolder = State.path() + QStringLiteral("/tovi"); }
    // A run that plays Id, Length seconds long, to At, and stops there.
    void PlayAndStop(const QString &Id, double Length, double At, const QStringList &Parameters = {},
                     const QByteArray &Settings = "[Settings]\nRemember=1")
    {
        Start(Parameters, ThreeIds, Settings);
        Core->OpenVideo(Id, 0, true);
        Media->SetDuration(Length);
        // The engine's position is set by hand, and UpdateDisplay runs before Stop so that the
        // player has met At by the time it stops.
        Media->SetPosition(At);
        Media->EmitPlayState(PlayStates::Playing);
        Core->UpdateDisplay();
        Core->Stop();
        // The calls of this run are dropped, so that the caller's next look at the engine shows
        // the following run alone.
        Media->TakeCalls();
    }
    // Tells that the file exists, not what is in it; once written it stays true for the rest of
    // the test.
    bool Written() const { return QFile::exists(MemoryFolder + QStringLiteral("/memory.json")); }
    // Taking the calls empties the record, so a second use sees just what came since. The filter
    // keeps the order of seeks and notices, and lets other calls, such as play, go unnoticed.
    QStringList Positions() { return Media->TakeCalls().filter(QRegularExpression("^setCurrentPosition|^notice")); }

    QTemporaryDir State;
};

// --- Where an opening resumes ----------------------------------------------------

struct ResumeRow
{
    const char *Name;
    // Place, then length, both in seconds, then whether the video was watched to its end. nullopt
    // stands for a video with no memory.
    std::optional<VideoMemory> Memory;
    double StartOffset;
    bool ClipWindow;
    // nullopt means that the opening does not resume.
    std::optional<double> Place;

    // GoogleTest finds this through the argument's type and prints the row's name on a failure
    // instead of the bytes of the struct.
    friend void PrintTo(const ResumeRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class ResumeRule : public ::testing::TestWithParam<ResumeRow>
{};

TEST_P(ResumeRule, ResumesOnlyWellInsideTheVideo)
{
    const ResumeRow &Row = GetParam();
    // Comparing doubles exactly is fine here, since the place is expected back unchanged.
    EXPECT_EQ(Resume::PlaceToResume(Row.Memory, Row.StartOffset, Row.ClipWindow), Row.Place);
}

// Both borders are exclusive: of 100 seconds, 90 is too near the end while 89.9 resumes, and 10 is
// too near the start while 10.1 resumes. The last two rows repeat the memory of the first, 754 of
// 1800, so that the start or the clip window alone makes the difference. Names must be unique and
// fit for a test name.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResumeRule,
    ::testing::Values(ResumeRow{"remembered", VideoMemory{754, 1800}, 0, false, 754},
                      ResumeRow{"nothing_remembered", std::nullopt, 0, false, std::nullopt},
                      ResumeRow{"border_ten_seconds_in", VideoMemory{10, 1800}, 0, false, std::nullopt},
                      ResumeRow{"border_just_past_ten_seconds", VideoMemory{10.1, 1800}, 0, false, 10.1},
                      ResumeRow{"border_ten_seconds_before_the_end", VideoMemory{90, 100}, 0, false, std::nullopt},
                      ResumeRow{"border_just_before_that", VideoMemory{89.9, 100}, 0, false, 89.9},
                      ResumeRow{"watched_to_the_end", VideoMemory{100, 100, true}, 0, false, std::nullopt},
                      ResumeRow{"length_never_known", VideoMemory{50, 0}, 0, false, std::nullopt},
                      ResumeRow{"a_start_asked_for", VideoMemory{754, 1800}, 30, false, std::nullopt},
                      ResumeRow{"a_clip_window", VideoMemory{754, 1800}, 0, true, std::nullopt}),
    RowName());

struct WhereRow
{
    const char *Name;
    QByteArray Settings;    // the course's, in both runs
    bool MemoryFolder;      // false: --no-remember
    QStringList Parameters; // of the second run
    QStringList Expected;   // its positions and notices as it opens Intro
    // The first run takes none of the row's Parameters, so this hangs on Settings and MemoryFolder
    // alone.
    bool Writes;            // the first run wrote the memory

    friend void PrintTo(const WhereRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// Remember is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class WhereResumeApplies : public Remember, public ::testing::WithParamInterface<WhereRow>
{};

TEST_P(WhereResumeApplies, OnlyForACourseThatAsksAndOnlyFromTheStart)
{
    const WhereRow &Row = GetParam();
    // An empty folder name stands for --no-remember. It must be cleared after SetUp has set it and
    // before the first Start.
    if (!Row.MemoryFolder)
        MemoryFolder.clear();
    // 40 of 100 seconds lies well inside both borders, so a row that does not resume has another
    // reason than the place.
    PlayAndStop(QStringLiteral("Intro"), 100, 40, {}, Row.Settings);
    EXPECT_EQ(Written(), Row.Writes);
    EXPECT_EQ(QDir(State.path()).isEmpty(), !Row.Writes) << "nothing else is written";

    Start(Row.Parameters, ThreeIds, Row.Settings);
    Core->Play();
    EXPECT_EQ(Positions(), Row.Expected);
}

const QString ResumedNotice = QStringLiteral("notice Resumed at 0:40 \u2014 Home: from the start");

// Naming the video alone still resumes, while a start time or an end time rules it out: with
// starttime=5 the video opens at 5, with endtime=60 at 0, both without the notice. Where it
// resumes, the notice comes before the seek.
INSTANTIATE_TEST_SUITE_P(
    Rows, WhereResumeApplies,
    ::testing::Values(
        WhereRow{"course_that_asks", Remembering, true, {}, {ResumedNotice, "setCurrentPosition 40"}, true},
        WhereRow{"course_that_does_not", "", true, {}, {"setCurrentPosition 0"}, false},
        WhereRow{"course_that_says_no", "[Settings]\nRemember=0", true, {}, {"setCurrentPosition 0"}, false},
        WhereRow{"no_remember", Remembering, false, {}, {"setCurrentPosition 0"}, false},
        WhereRow{"the_video_alone", Remembering, true, {"video=Intro"}, {ResumedNotice, "setCurrentPosition 40"}, true},
        WhereRow{"a_start_time", Remembering, true, {"video=Intro", "starttime=5"}, {"setCurrentPosition 5"}, true},
        WhereRow{"a_clip_window", Remembering, true, {"video=Intro", "endtime=60"}, {"setCurrentPosition 0"}, true}),
    RowName());

TEST_F(Remember, AutoPlayPreparesTheVideoWhereItResumes)
{
    PlayAndStop(QStringLiteral("Intro"), 100, 40);
    // Remembering has no line break at its end, so the added key must bring its own.
    Start({}, ThreeIds, Remembering + "\nAutoPlay=1\n");
    // An assertion that ends the test, since last() may not be called on an empty list.
    ASSERT_FALSE(Media->Preparations.isEmpty());
    EXPECT_EQ(Media->Preparations.last(), VideoPath("Intro") + " 40 0");
    // The timer's handler is called directly, so the test need not wait for it.
    Core->PlayTimerTimer();
    EXPECT_TRUE(Positions().contains("setCurrentPosition 40"));
}

TEST_F(Remember, HomeAfterAResumeGoesToTheStart)
{
    PlayAndStop(QStringLiteral("Intro"), 100, 40);
    Start({}, ThreeIds, Remembering);
    Core->Play();
    Media->SetDuration(100);
    // The scripted engine is brought to the resumed place by hand, so that going to the start is a
    // real move from 40 to 0.
    Media->SetPosition(40);
    Media->EmitPlayState(PlayStates::Playing);
    // Drops the resume's own notice and seek, leaving just what SeekToStart does.
    Media->TakeCalls();
    Core->SeekToStart();
    EXPECT_EQ(Positions(), QStringList{"setCurrentPosition 0"});
}

TEST_F(Remember, TheCoursesSpeedCaptionsAndTranscriptComeBack)
{
    Start({}, ThreeIds, Remembering);
    Core->SetSpeed(1.5);
    Core->ToggleCaptions();
    Core->WantTranscript(true);
    // Read back after the toggle, so the test does not depend on whether captions start on or off.
    const bool Captions = Core->CaptionsWanted();
    Core->Close();
    Start({}, ThreeIds, Remembering);
    EXPECT_EQ(Core->Speed(), 1.5);
    // The speed must reach the engine too, not just the player's own value.
    EXPECT_EQ(Media->RateValue(), 1.5);
    EXPECT_EQ(Core->CaptionsWanted(), Captions);
    EXPECT_TRUE(Core->TranscriptWanted());

    // The transcript is tried both ways, since one of the two answers could simply be the default
    // of a fresh start.
    Core->WantTranscript(false);
    Core->Close();
    Start({}, ThreeIds, Remembering);
    EXPECT_FALSE(Core->TranscriptWanted());
}

TEST_F(Remember, APlaceIsSavedWhilePlayingAndAtTheClose)
{
    Start({}, ThreeIds, Remembering);
    Playing(100, 20);
    Core->UpdateDisplayTimerTimer();
    EXPECT_TRUE(Written()) << "the first poll of a video notes its place";
    // The poll above met 20, so finding 33 in the store shows that a later place was saved,
    // without any Stop.
    Media->SetPosition(33);
    Core->UpdateDisplay();
    Core->Close();
    // A second store reads the file from disk, apart from the one the player used.
    MemoryStore Store(MemoryFolder);
    Store.Load();
    // The key joins the canonical path of the package's folder, with links resolved, to the
    // video's id.
    EXPECT_EQ(Store.Video(MemoryStore::VideoKey(QFileInfo(Package.AppDir()).canonicalFilePath(), "Intro"))->Place, 33);
}

TEST_F(Remember, AStoreThatCannotBeWrittenNeverStopsPlayback)
{
    // With a plain file at this path, no folder can be made there and so no memory file inside it.
    QFile Blocker(MemoryFolder);
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
    Blocker.close();
    Start({}, ThreeIds, Remembering);
    Playing(100, 20);
    Core->Stop();
    Core->Play();
    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Playing);
}

// --- Marks ---------------------------------------------------------------------

TEST_F(Remember, TheListKnowsWhatWasWatched)
{
    PlayAndStop(QStringLiteral("Intro"), 100, 97); // into its last 5 %
    // This is a new run, so Intro's mark must outlast the writing of another video's.
    PlayAndStop(QStringLiteral("Basics"), 100, 40);
    Start({}, ThreeIds, Remembering);
    EXPECT_EQ(Core->ProgressOf("Intro"), Resume::Progress::Watched);
    // The id is asked for in lower case although the video was played as Basics: case does not
    // matter.
    EXPECT_EQ(Core->ProgressOf("basics"), Resume::Progress::PartWatched);
    EXPECT_EQ(Core->ProgressOf("Advanced"), Resume::Progress::NotStarted);

    // Played to its end, a video is watched, and stays so when seen again.
    Core->OpenVideo("Advanced", 0, true);
    // 50 of 100 is far from the last 5 %, so it is MediaEnded that makes this video watched.
    Media->SetDuration(100);
    Media->SetPosition(50);
    Media->EmitPlayState(PlayStates::Playing);
    Core->UpdateDisplay();
    Media->EmitPlayState(PlayStates::MediaEnded);
    EXPECT_EQ(Core->ProgressOf("Advanced"), Resume::Progress::Watched);

    Start({}, ThreeIds, "");
    EXPECT_EQ(Core->ProgressOf("Intro"), std::nullopt) << "a course that does not ask shows no marks";
}

TEST_F(Remember, ForgettingTheCourseClearsItsMarks)
{
    PlayAndStop(QStringLiteral("Basics"), 100, 40);
    Start({}, ThreeIds, Remembering);
    Core->ForgetCurrent();
    // Asked twice: here in the running course, and below after a fresh Start, which would bring
    // back anything left on disk.
    EXPECT_EQ(Core->ProgressOf("Basics"), Resume::Progress::NotStarted);
    Start({}, ThreeIds, Remembering);
    EXPECT_EQ(Core->ProgressOf("Basics"), Resume::Progress::NotStarted);
}

// --- The link to this moment -------------------------------------------------------

TEST_F(Remember, TheLinkToThisMomentOpensThereAgain)
{
    // The second id has blanks, an ampersand and a letter outside ASCII, which must survive the
    // way into a link and back.
    const QStringList Ids{QStringLiteral("Intro"), QStringLiteral("Lesson 1 & 2 ü")};
    Start({}, Ids, "");
    Core->OpenVideo(Ids[1], 0, true);
    Media->SetDuration(100);
    Media->SetPosition(75.6);
    Media->EmitPlayState(PlayStates::Playing);
    Core->UpdateDisplay();
    const QString Link = Core->MomentLink();
    const QString Name = QDir(Package.AppDir()).dirName();
    // 75.6 is cut to 75, not rounded. A blank becomes %20, the ampersand %26, and the letter ü its
    // two UTF-8 bytes, %C3%BC.
    EXPECT_EQ(Link, "tovi:" + Name + "/video/Lesson%201%20%26%202%20%C3%BC?start=75&autoplay=1");

    // Installed under a data folder, the package is found by that name.
    QTemporaryDir Data;
    QDir(Data.path()).mkpath("tovi");
    // A symbolic link under the package's own name stands in for an installed copy; cleanPath
    // takes off a trailing slash.
    ASSERT_TRUE(QFile::link(QDir::cleanPath(Package.AppDir()), Data.path() + "/tovi/" + Name));
    QString Error;
    const auto Request = ResolveDeepLink(Link, {}, "tovi", {Data.path()}, Error);
    ASSERT_TRUE(Request) << Error.toStdString();
    // The request's words serve as the parameters of a new run. The settings are empty, so the 75
    // below comes from the link and not from a memory.
    Start(Request->Words, Ids, "");
    Core->Play();
    EXPECT_EQ(Shortened(Media->TakeCalls()).filter(QRegularExpression("^open|^setCurrentPosition")),
              (QStringList{"open " + QFileInfo(VideoPath(Ids[1])).baseName(), "setCurrentPosition 75"}));
}

TEST_F(Remember, AFileOfTheUsersHasNoLink)
{
    Start();
    // The file is the one behind Intro, yet opened by its path it yields an empty link.
    Core->OpenFiles({VideoPath("Intro")});
    Media->EmitPlayState(PlayStates::Playing);
    EXPECT_EQ(Core->MomentLink(), QString());
}

// --- The A-B loop -----------------------------------------------------------------

TEST_F(Remember, TheLoopOpensTheVideoBetweenItsEndsAsAClipWindowDoes)
{
    Start();
    Playing(100, 20);
    // The first mark sets the loop's start at the current position; the second, at 30, sets its
    // end and opens the video again.
    Core->MarkLoop();
    EXPECT_EQ(Media->TakeCalls(), QStringList{"notice Loop from 0:20 \u2014 A again: its end"});
    Media->SetPosition(30);
    Core->UpdateDisplay();
    Core->MarkLoop();
    // The order counts: the stop position is set before play, and the same four calls are expected
    // again on each turn of the loop.
    const QStringList Opening{"setURL " + VideoPath("Intro"), "setCurrentPosition 20", "setStopPosition 30", "play"};
    EXPECT_EQ(Media->TakeCalls(), QStringList{"notice Loop 0:20\u20130:30 \u2014 A again: no loop"} + Opening);
    EXPECT_EQ(Core->LoopSpan(), std::make_pair(20.0, 30.0));

    // The engine stops at the loop's end: the loop opens again, and no stop
    // reaches the player.
    Media->EmitPlayState(PlayStates::Playing);
    Media->ReachStopPosition();
    // Lets pending events run before the calls are taken, so that a reopening put off to the event
    // loop is seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(Media->TakeCalls(), Opening);
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Playing);

    // Cleared, the video plays on from where it is, to its own end.
    Media->SetPosition(25);
    Core->UpdateDisplay();
    Core->MarkLoop();
    // A stop position of 0 lifts the loop's end. The notice comes last here, whereas on setting
    // the loop it came first.
    EXPECT_EQ(Media->TakeCalls(), (QStringList{"setURL " + VideoPath("Intro"), "setCurrentPosition 25",
                                               "setStopPosition 0", "play", "notice No loop"}));
    EXPECT_EQ(Core->LoopSpan(), std::nullopt);
}

TEST_F(Remember, ALoopInAClipIsTimedOnTheClipsTimeline)
{
    Start({"video=Basics", "starttime=30", "endtime=90"});
    Playing(100, 40);
    Core->MarkLoop();
    Media->SetPosition(50);
    Core->UpdateDisplay();
    Core->MarkLoop();
    // The clip starts at 30, so engine positions 40 and 50 become 10 and 20 on its timeline, while
    // the engine itself is still told to stop at 50.
    EXPECT_EQ(Core->LoopSpan(), std::make_pair(10.0, 20.0));
    EXPECT_TRUE(Media->TakeCalls().contains("setStopPosition 50"));
    // Another video ends the loop; so does a stop.
    Core->Stop();
    EXPECT_EQ(Core->LoopSpan(), std::nullopt);
}

// --- Times typed in ------------------------------------------------------------------

struct TimeRow
{
    const char *Name;
    const char *Text;
    // nullopt marks a text that must be refused.
    std::optional<double> Seconds;

    friend void PrintTo(const TimeRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class TimeEntryParse : public ::testing::TestWithParam<TimeRow>
{};

TEST_P(TimeEntryParse, ReadsSecondsMinutesAndHours)
{
    EXPECT_EQ(TimeEntry::Parse(QString::fromUtf8(GetParam().Text)), GetParam().Seconds);
}

// 1:02:03 is 3600 + 120 + 3 = 3723. The first part may pass 59, as in 90:00 for 5400, but 1:60 is
// refused. A fraction may follow a point or a comma, in the last part alone, and needs a digit
// after it.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimeEntryParse,
    ::testing::Values(TimeRow{"seconds", "75", 75}, TimeRow{"minutes", "1:15", 75}, TimeRow{"hours", "0:01:15", 75},
                      TimeRow{"hours_past_one", "1:02:03", 3723}, TimeRow{"fraction", "1:15.5", 75.5},
                      TimeRow{"comma", "75,25", 75.25}, TimeRow{"blanks", "  1:15 ", 75}, TimeRow{"zero", "0", 0},
                      TimeRow{"long_minutes_first", "90:00", 5400}, TimeRow{"empty", "", std::nullopt},
                      TimeRow{"word", "abc", std::nullopt}, TimeRow{"negative", "-5", std::nullopt},
                      TimeRow{"seconds_of_sixty", "1:60", std::nullopt}, TimeRow{"four_parts", "1:2:3:4", std::nullopt},
                      TimeRow{"empty_part", "1::2", std::nullopt}, TimeRow{"fraction_not_last", "1.5:10", std::nullopt},
                      TimeRow{"two_points", "1.2.3", std::nullopt}, TimeRow{"bare_point", "5.", std::nullopt},
                      TimeRow{"beyond_any_video", "999999", std::nullopt}, TimeRow{"units", "75s", std::nullopt}),
    RowName());

TEST(TimeEntryFormat, ShowsWholeSeconds)
{
    // The fraction is cut, so 5.9 shows as 0:05. Hours appear once there are any, and a negative
    // time shows as 0:00.
    EXPECT_EQ(TimeEntry::Format(5.9), "0:05");
    EXPECT_EQ(TimeEntry::Format(754), "12:34");
    EXPECT_EQ(TimeEntry::Format(3723), "1:02:03");
    EXPECT_EQ(TimeEntry::Format(-3), "0:00");
}

TEST_F(Remember, GoingToATimeSeeksThereExactlyOrRefusesPastTheEnd)
{
    Start();
    Playing(100, 20);
    EXPECT_TRUE(Core->GoTo(75));
    EXPECT_EQ(Positions(), (QStringList{"setCurrentPosition 75", "notice 1:15"}));
    // Past the 100 seconds of the video, GoTo answers false and leaves neither a seek nor a
    // notice.
    EXPECT_FALSE(Core->GoTo(101));
    EXPECT_EQ(Positions(), QStringList());
    // Stopped, the current video opens there.
    Core->Stop();
    // Drops what Stop itself told the engine, so the next check holds just the opening at 30.
    Media->TakeCalls();
    EXPECT_TRUE(Core->GoTo(30));
    EXPECT_EQ(Positions(), (QStringList{"setCurrentPosition 30", "notice 0:30"}));
}

TEST_F(Remember, GoingToTheStartOfAStoppedVideoNeverResumes)
{
    PlayAndStop(QStringLiteral("Intro"), 100, 40);
    Start({}, ThreeIds, Remembering);
    // A plain Play would resume at 40 here. A 0 that was asked for must win over the memory,
    // although it equals the offset of an ordinary opening.
    EXPECT_TRUE(Core->GoTo(0));
    EXPECT_EQ(Positions(), (QStringList{"setCurrentPosition 0", "notice 0:00"}));
}

} // namespace
