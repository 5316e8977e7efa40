// Opening videos and moving through the catalogue, on the player with the
// scripted engine and no window.

#include "player/Application.h"
#include "support/CoreFixture.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Reads from the scripted engine's list of calls what the player opened, so the tests can compare
// paths and not the player's own word for it.
class Catalogue : public CoreFixture
{
protected:
    // Gives the first opening in the list, or an empty string. A test that has opened something
    // before must empty the list with TakeCalls(), or it gets the old path.
    QString Opened() const
    {
        for (const QString &Call : Media->Calls) {
            // The 7 below is the length of "setURL " with its blank.
            if (Call.startsWith(QStringLiteral("setURL ")))
                return Call.mid(7);
        }
        return {};
    }
    // Puts the ID into the file name as it stands, so it has to be given in the spelling of the
    // settings.
    QString VideoPath(const QString &Id) const { return Package.PathOf(QStringLiteral("Video/") + Id + ".mp4"); }
};

// A step from one place in the catalogue and the video it must open.
struct StepRow
{
    const char *Name;
    QString Current;      // opened by its ID, else as a file's path; empty: none yet (auto-play)
    bool Next;            // PlayNextVideo, else PlayPrevVideo
    QString ExpectOpened; // empty: nothing opens

    friend void PrintTo(const StepRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// CoreFixture already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring that base a second time.
class CatalogueSteps : public Catalogue, public ::testing::WithParamInterface<StepRow>
{};

TEST_P(CatalogueSteps, OpensTheNeighbourOrNothing)
{
    const QString &Current = GetParam().Current;
    if (Current.isEmpty()) {
        // Auto-play is only pending here: its timer needs the event loop, which does not run
        // before the step.
        Start({QStringLiteral("autoplay")}, ThreeIds);
    } else {
        Start({}, ThreeIds);
        // contains() minds the letter case, so "INTRO" is opened as a path just like "Elsewhere".
        // That its next is still Basics shows that the search for the place ignores the case.
        Core->OpenVideo(Current, 0, ThreeIds.contains(Current));
        ASSERT_EQ(Core->CurrentVideoId(), Current);
        // Drops the opening of the current video, so that Opened() sees only what the step does.
        Media->TakeCalls();
    }
    if (GetParam().Next)
        Core->PlayNextVideo();
    else
        Core->PlayPrevVideo();
    // An empty expectation must not go through VideoPath(), which would make a path of it.
    EXPECT_EQ(Opened(), GetParam().ExpectOpened.isEmpty() ? QString() : VideoPath(GetParam().ExpectOpened));
}

// Next from a video outside the catalogue leads to the first entry, and previous leads nowhere.
// With nothing opened yet, both ways lead to the first. The ends do not wrap around.
INSTANTIATE_TEST_SUITE_P(Rows, CatalogueSteps,
                         ::testing::Values(StepRow{"next_from_first", "Intro", true, "Basics"},
                                           StepRow{"next_from_last", "Advanced", true, ""},
                                           StepRow{"prev_from_last", "Advanced", false, "Basics"},
                                           StepRow{"prev_from_first", "Intro", false, ""},
                                           StepRow{"next_from_nothing", "", true, "Intro"},
                                           StepRow{"prev_from_nothing", "", false, "Intro"},
                                           StepRow{"next_from_unknown", "Elsewhere", true, "Intro"},
                                           StepRow{"prev_from_unknown", "Elsewhere", false, ""},
                                           StepRow{"next_in_other_case", "INTRO", true, "Basics"}),
                         RowName());

TEST_F(Catalogue, OpeningSetsNextAndPrevFromThePlace)
{
    Start({}, ThreeIds);
    const struct
    {
        QString Id;
        bool Next, Prev;
    } Rows[] = {{"Intro", true, false}, {"Basics", true, true}, {"Advanced", false, true}};
    for (const auto &Row : Rows) {
        // One player goes through the whole catalogue, so each opening must set both flags anew
        // and leave none over from the video before.
        Core->OpenVideo(Row.Id, 0, true);
        EXPECT_EQ(Core->Status().CanGoNext, Row.Next) << Row.Id.toStdString();
        EXPECT_EQ(Core->Status().CanGoPrevious, Row.Prev) << Row.Id.toStdString();
    }
}

TEST_F(Catalogue, OneEntryDisablesBothWaysAndArrowKeysFollowTheButtons)
{
    Start({}, {QStringLiteral("Only")});
    Core->OpenVideo(QStringLiteral("Only"), 0, true);
    EXPECT_FALSE(Core->Status().CanGoNext);
    EXPECT_FALSE(Core->Status().CanGoPrevious);
    // The opening itself called the engine; from here on the list must stay empty.
    Media->TakeCalls();
    // Next() and Previous() have to keep to the flags themselves, because keys reach them without
    // a button that could be disabled.
    Core->Next();
    Core->Previous();
    EXPECT_TRUE(Media->Calls.isEmpty());
}

TEST_F(Catalogue, AnIdInOtherLetterCaseOpensUnderTheSettingsSpelling)
{
    Start({}, ThreeIds);
    Core->OpenVideo(QStringLiteral("bAsIcS"), 0, true);
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Basics"));
    EXPECT_EQ(Core->Status().File, VideoPath(QStringLiteral("Basics")));
    // The whole list is compared, so the order counts as well: the file first, then start and
    // stop, and play last, when both times are set.
    EXPECT_EQ(Media->Calls,
              (QStringList{"setURL " + VideoPath("Basics"), "setCurrentPosition 0", "setStopPosition 0", "play"}));
    // The length stays 0 after opening, as the engine has not reported a duration yet.
    EXPECT_DOUBLE_EQ(Core->Status().Length, 0);
}

TEST_F(Catalogue, AnUnknownIdRaisesFileIdNotFoundAndOpensNothing)
{
    Start({}, ThreeIds);
    // Start() alone chooses the first entry without opening it, which gives the checks below a
    // state that must survive the error.
    ASSERT_EQ(Core->CurrentVideoId(), QStringLiteral("Intro"));
    try {
        Core->OpenVideo(QStringLiteral("Nowhere"), 0, true);
        // Reached only when nothing was raised; without it the test would pass with no check of
        // the message.
        ADD_FAILURE() << "an unknown ID must raise";
    } catch (const Exception &Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("File ID not found: Nowhere"));
    }
    // The ID is looked up before anything changes, so the video chosen before stays current.
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Intro"));
    EXPECT_TRUE(Media->Calls.isEmpty());
}

TEST_F(Catalogue, AnUnknownCommandLineIdIsReportedAtAutoPlay)
{
    // Stands before Start(), so that it is in place to take the error's dialog when the timer
    // fires.
    ScriptedDialogs Dialogs;
    Start({QStringLiteral("video=Nowhere"), QStringLiteral("autoplay")}, ThreeIds);
    // The wrong ID is not noticed at start: the timer is set all the same, and the error comes
    // when it opens the video.
    ASSERT_TRUE(Core->NextOnItsWay());
    // Fired by the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialogs.Asked.isEmpty(); }, 5000));
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    // The dialog shows the exception's message with a full stop added.
    EXPECT_EQ(Dialogs.Asked[0].Text, QStringLiteral("File ID not found: Nowhere."));
    // The failed opening must not set the timer again, or the same dialog would keep coming back.
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_TRUE(Opened().isEmpty());
}

TEST_F(Catalogue, AnEmptyCatalogueFailsWithTheListIndexError)
{
    Start({}, {});
    // The status already says that nothing can be played, but Play() called all the same raises
    // and does not return quietly.
    EXPECT_FALSE(Core->Status().CanPlay);
    try {
        Core->Play();
        ADD_FAILURE() << "an empty catalogue must raise";
    } catch (const Exception &Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("List index out of bounds (0)"));
    }
    EXPECT_TRUE(Opened().isEmpty());
}

TEST_F(Catalogue, AMissingMediaFileOpensNothingButShowsTheName)
{
    Start({}, ThreeIds);
    // Removed after Start(), so the catalogue still lists the ID and only the file behind it is
    // gone.
    QFile::remove(VideoPath(QStringLiteral("Basics")));
    Core->OpenVideo(QStringLiteral("Basics"), 0, true);
    // The ID changes before the file is looked for, so the player can name the video it could not
    // open.
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Basics"));
    EXPECT_TRUE(Media->Calls.isEmpty());
}

TEST_F(Catalogue, AnIdWithoutAFileNameOpensNothing)
{
    Start({}, ThreeIds);
    Package.WriteSettings("[Video]\nEmpty=\nIntro=Intro.mp4\n");
    // The settings were rewritten after Start(), so they have to be read again before the ID
    // "Empty" is known.
    Core->LoadSettings();
    Core->OpenVideo(QStringLiteral("Empty"), 0, true);
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Empty"));
    EXPECT_TRUE(Media->Calls.isEmpty());
}

// A clip named on the command line, the catalogue around it, and whether its end starts it again.
struct RepeatRow
{
    const char *Name;
    QStringList Catalogue;
    QString Word; // the command-line word naming the clip
    bool Repeats;

    friend void PrintTo(const RepeatRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class ClipRepeat : public Catalogue, public ::testing::WithParamInterface<RepeatRow>
{};

TEST_P(ClipRepeat, EndOfTheClipOpensItAgainOnlyWhereTheCatalogueHasANext)
{
    Package.WriteFile(QStringLiteral("elsewhere/clip.mp4"), "x");
    // The directory is known only at run time, so the rows write $DIR for it. They put no slash
    // after it: AppDir() has to end in one.
    const QString Word = QString(GetParam().Word).replace(QStringLiteral("$DIR"), Package.AppDir());
    Start({Word, QStringLiteral("starttime=30"), QStringLiteral("autoplay")}, GetParam().Catalogue);
    // Fires the timer by hand, so the test does not wait for the event loop.
    Core->PlayTimerTimer();
    const QString First = Opened();
    // A clip that never opened would make the comparison of openings below meaningless.
    ASSERT_FALSE(First.isEmpty());
    Media->TakeCalls();

    // A video that reaches into the clip: it plays, then ends.
    Media->SetDuration(100);
    // The order an engine sends when a video ends by itself. MediaEnded before Stopped is what
    // sets it apart from a stop by the user.
    Media->EmitPlayState(PlayStates::Playing);
    Media->EmitPlayState(PlayStates::MediaEnded);
    Media->EmitPlayState(PlayStates::Stopped);
    // The timer is set in every row, also where nothing will open: whether the clip repeats is
    // decided when the timer fires.
    ASSERT_TRUE(Core->NextOnItsWay());
    Media->TakeCalls();
    Core->PlayTimerTimer();
    if (GetParam().Repeats) {
        EXPECT_EQ(Opened(), First);
        // The repeat starts at the clip's own start and not at the beginning of the file.
        EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 30")));
    } else {
        EXPECT_TRUE(Opened().isEmpty());
    }
}

// The catalogue's next entry only permits the repeat and is not what opens: after video=Basics,
// Basics opens again and not Advanced. A file given by path is in no catalogue, yet it repeats as
// long as there is one.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClipRepeat,
    ::testing::Values(RepeatRow{"id_before_the_last", CoreFixture::ThreeIds, "video=Basics", true},
                      RepeatRow{"id_at_the_last", CoreFixture::ThreeIds, "video=Advanced", false},
                      RepeatRow{"file_with_a_catalogue", CoreFixture::ThreeIds, "videofile=$DIRelsewhere/clip.mp4",
                                true},
                      RepeatRow{"file_without_a_catalogue", {}, "videofile=$DIRelsewhere/clip.mp4", false}),
    RowName());

// While PlayTimer runs, the engine is told what the timer will open, exactly as
// the timer then opens it; nothing where the timer will open nothing or fail.
struct PreparationRow
{
    const char *Name;
    QStringList Parameters;
    QStringList Ids;
    // Further lines for the settings, here an ID whose file does not exist.
    QByteArray More;
    QString EndsFirst;   // this video is opened and ends by itself first; empty: none
    QString ExpectVideo; // the file's base name, empty: nothing prepared
    QString ExpectTimes; // "<start> <stop>"

    friend void PrintTo(const PreparationRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class Preparation : public Catalogue, public ::testing::WithParamInterface<PreparationRow>
{};

TEST_P(Preparation, NamesWhatTheTimerOpensAsItOpensIt)
{
    const PreparationRow &Row = GetParam();
    // Catches error dialogs, so the test can show that preparing raised none.
    ScriptedDialogs Dialogs;
    Start(Row.Parameters, Row.Ids, Row.More);
    if (!Row.EndsFirst.isEmpty()) {
        Core->OpenVideo(Row.EndsFirst, 0, true);
        // Plays the video to its own end, which sets the timer for the next one.
        for (const PlayStates State :
             {PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded, PlayStates::Stopped})
            Media->EmitPlayState(State);
    }
    // The timer is set even in the rows that prepare nothing, so an empty list there is a decision
    // and not a timer that never started.
    ASSERT_TRUE(Core->NextOnItsWay());
    if (Row.ExpectVideo.isEmpty()) {
        EXPECT_TRUE(Media->Preparations.isEmpty()) << Media->Preparations.join(u'|').toStdString();
        EXPECT_TRUE(Dialogs.Asked.isEmpty()) << "an error is for the timer's opening to report";
        return;
    }
    const QString Expected = VideoPath(Row.ExpectVideo) + u' ' + Row.ExpectTimes;
    // Only the last preparation counts, as opening a video before may have left others. value()
    // gives an empty string for an empty list, so the check then fails instead of reading out of
    // range.
    ASSERT_EQ(Media->Preparations.value(Media->Preparations.size() - 1), Expected);

    Media->TakeCalls();
    Core->PlayTimerTimer();
    QStringList Opening;
    for (const QString &Call : Media->Calls) {
        for (const QString &Verb :
             {QStringLiteral("setURL "), QStringLiteral("setCurrentPosition "), QStringLiteral("setStopPosition ")}) {
            // Takes the verb off and keeps the value, so the calls join to "<path> <start>
            // <stop>", the form of a preparation: Basics.mp4 with 30 and 60 ends in "30 60".
            // "play" fits none of the verbs and drops out.
            if (Call.startsWith(Verb))
                Opening << Call.mid(Verb.size());
        }
    }
    EXPECT_EQ(Opening.join(u' '), Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Preparation,
    ::testing::Values(
        PreparationRow{"autoplay", {QStringLiteral("autoplay")}, CoreFixture::ThreeIds, {}, {}, "Intro", "0 0"},
        PreparationRow{"autoplay_clip",
                       {QStringLiteral("video=Basics"), QStringLiteral("starttime=30"), QStringLiteral("endtime=60"),
                        QStringLiteral("autoplay")},
                       CoreFixture::ThreeIds,
                       {},
                       {},
                       "Basics",
                       "30 60"},
        PreparationRow{"auto_advance", {}, CoreFixture::ThreeIds, {}, "Intro", "Basics", "0 0"},
        PreparationRow{"end_of_the_catalogue", {}, CoreFixture::ThreeIds, {}, "Advanced", {}, {}},
        PreparationRow{"unknown_id",
                       {QStringLiteral("video=Nowhere"), QStringLiteral("autoplay")},
                       CoreFixture::ThreeIds,
                       {},
                       {},
                       {},
                       {}},
        PreparationRow{"missing_file", {QStringLiteral("autoplay")}, {}, "Gone=gone.mp4\n", {}, {}, {}}),
    RowName());

TEST_F(Catalogue, AFileGivenByPathIsNamedByItsFileName)
{
    Package.WriteFile(QStringLiteral("elsewhere/Lesson 4.mp4"), "x");
    Start({QStringLiteral("videofile=") + Package.PathOf(QStringLiteral("elsewhere/Lesson 4.mp4"))}, ThreeIds);
    // An empty ID stands for the file from the command line, although the last argument asks for
    // an opening by ID.
    Core->OpenVideo(QString(), 0, true);
    // The name keeps its ending and loses the directory, while the engine below gets the whole
    // path.
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Lesson 4.mp4"));
    EXPECT_EQ(Opened(), Package.PathOf(QStringLiteral("elsewhere/Lesson 4.mp4")));
}

} // namespace

namespace {

// A link handed over while a video plays: the video stops without leading to
// the next, and the link's clip opens as at start, inside its window.
TEST_F(Catalogue, AHandedOverLinkStopsWhatPlaysAndOpensItsClip)
{
    Start();
    Playing(100, 10);
    Core->OpenLink({QStringLiteral("video=Advanced"), QStringLiteral("starttime=30"), QStringLiteral("endtime=60"),
                    QStringLiteral("autoplay")});
    // TakeCalls() also empties the list, so the comparison further down sees only the opening.
    EXPECT_EQ(Media->TakeCalls().first(), QStringLiteral("stop"));
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Stopped);
    // The stop must not take away the timer that the link has set for its own clip.
    ASSERT_TRUE(Core->NextOnItsWay());
    Core->PlayTimerTimer();
    EXPECT_EQ(Media->Calls,
              (QStringList{"setURL " + VideoPath("Advanced"), "setCurrentPosition 30", "setStopPosition 60", "play"}));
    // Both ways are closed for a link's clip, although Advanced opened from the catalogue has
    // Basics before it.
    EXPECT_FALSE(Core->Status().CanGoNext);
    EXPECT_FALSE(Core->Status().CanGoPrevious);
}

// Whatever played last, the last video of the catalogue or any other, a link
// opens the video it names.
TEST_F(Catalogue, AHandedOverLinkOpensItsVideoAfterAnyVideo)
{
    for (const QString &Last : ThreeIds) {
        // Starts the player anew in each round, so no state is carried from one video to the next.
        Start();
        Core->OpenVideo(Last, 0, true);
        Media->EmitPlayState(PlayStates::Playing);
        Core->OpenLink({QStringLiteral("video=Basics"), QStringLiteral("autoplay")});
        // Drops the opening of the video before, which Opened() would otherwise find first.
        Media->TakeCalls();
        Core->PlayTimerTimer();
        // This includes Basics itself: a link to the video that is already playing opens it again.
        EXPECT_EQ(Opened(), VideoPath("Basics")) << Last.toStdString();
    }
}

// Without autoplay the link's video is chosen and waits for Play; an
// auto-advance that was pending is dropped.
TEST_F(Catalogue, AHandedOverLinkWithoutAutoplayWaitsForPlay)
{
    Start();
    Playing(100, 99);
    // The end sets the timer for the next video, which the link then has to cancel.
    Media->EmitPlayState(PlayStates::MediaEnded);
    Media->EmitPlayState(PlayStates::Stopped);
    ASSERT_TRUE(Core->NextOnItsWay());
    Core->OpenLink({QStringLiteral("video=basics"), QStringLiteral("starttime=5")});
    EXPECT_FALSE(Core->NextOnItsWay());
    // The link wrote "basics"; the current ID takes the spelling of the settings.
    EXPECT_EQ(Core->CurrentVideoId(), QStringLiteral("Basics"));
    Media->TakeCalls();
    Core->Play();
    EXPECT_EQ(Opened(), VideoPath("Basics"));
    // The link's start is kept until Play, although the video was only chosen when the link came.
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 5")));
}

// Waiting for Play, the panel shows the link's start, never the time where the
// video before it stood.
TEST_F(Catalogue, AHandedOverLinkWithoutAutoplayShowsItsStart)
{
    Start();
    Playing(100, 40);
    // Brings the old video's time onto the panel first; without it, the zero below could simply be
    // a display that was never filled.
    Core->UpdateDisplay();
    Core->OpenLink({QStringLiteral("video=Basics"), QStringLiteral("starttime=5"), QStringLiteral("endtime=15")});
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Stopped);
    // The shown time counts from the start of the clip, so a link that starts at 5 shows 0 and not
    // 5.
    EXPECT_EQ(Core->ShownPosition(), 0);
    // The length of the video before is forgotten, and the window from 5 to 15 does not stand in
    // for one either.
    EXPECT_EQ(Core->KnownLength(), 0);
}

} // namespace
