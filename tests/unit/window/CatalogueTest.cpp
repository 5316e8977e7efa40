// Opening videos and moving through the catalogue, against the scripted engine.

#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "player/Application.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Steps and jumps through a catalogue of videos and reads back what the player asked of a scripted
// engine, which records its calls as text. A test calls Start with command-line words and video
// ids, acts on the form or its core, then looks at Package.Media->Calls or, through Inside, at the
// window's own fields. Opened reports the first opening on record, so a test that cares about a
// later one empties the record with TakeCalls beforehand. Timer ticks are mostly made by calling
// PlayTimerTimer directly, which keeps the tests free of waiting. The parameterised suites derive
// from this fixture to share its helpers.
class Catalogue : public PlayerFixture
{
protected:
    // Scans the record from its start and cuts the seven characters of "setURL " off the first
    // match, so "setURL /p/Video/Intro.mp4" gives "/p/Video/Intro.mp4". Later openings are
    // ignored, and without any opening the result is an empty string.
    QString Opened() const
    {
        for (const QString &Call : Package.Media->Calls) {
            if (Call.startsWith(QStringLiteral("setURL ")))
                return Call.mid(7);
        }
        return {};
    }
    // Builds the path from the id itself, so it fits only entries whose file is the id plus
    // ".mp4". The id must be in the catalogue's spelling, not in the letter case a test happened
    // to ask for.
    QString VideoPath(const QString &Id) const { return Package.PathOf(QStringLiteral("Video/") + Id + ".mp4"); }
};

struct StepRow
{
    const char *Name;
    QString Current;
    bool Next;            // PlayNextVideo, else PlayPrevVideo
    QString ExpectOpened; // empty: nothing opens

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure,
    // where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const StepRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class CatalogueSteps : public Catalogue, public ::testing::WithParamInterface<StepRow>
{};

TEST_P(CatalogueSteps, OpensTheNeighbourOrNothing)
{
    Start({}, ThreeIds);
    // The place is set directly instead of by opening a video, because that opening would leave a
    // setURL on record and Opened would return it in place of the neighbour's.
    Inside(Form).CurrentVideo = GetParam().Current;
    if (GetParam().Next)
        Form->Core().PlayNextVideo();
    else
        Form->Core().PlayPrevVideo();
    // The empty expectation is handled apart because VideoPath of an empty string is not empty: it
    // would end in "Video/.mp4" and could not equal the result for nothing opened.
    EXPECT_EQ(Opened(), GetParam().ExpectOpened.isEmpty() ? QString() : VideoPath(GetParam().ExpectOpened));
}

// Stepping does not wrap at either end. With no current video both directions open the first
// entry, but with an id that is not in the catalogue only Next does and Prev opens nothing. The
// last row shows that the place is found without regard to letter case: "INTRO" counts as the
// first entry, so Next gives "Basics".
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
    // One form goes through all the rows, so each opening has to set both buttons anew. Going from
    // "Basics" to "Advanced", for instance, must switch Next off while Prev stays on.
    for (const auto &Row : Rows) {
        Form->Core().OpenVideo(Row.Id, 0, true);
        EXPECT_EQ(Inside(Form).NextButton->isEnabled(), Row.Next) << Row.Id.toStdString();
        EXPECT_EQ(Inside(Form).PrevButton->isEnabled(), Row.Prev) << Row.Id.toStdString();
    }
}

TEST_F(Catalogue, OneEntryDisablesBothWaysAndArrowKeysFollowTheButtons)
{
    Start({}, {QStringLiteral("Only")});
    Form->Core().OpenVideo(QStringLiteral("Only"), 0, true);
    EXPECT_FALSE(Inside(Form).NextButton->isEnabled());
    EXPECT_FALSE(Inside(Form).PrevButton->isEnabled());
    // Drops the calls made by the opening above, so that the empty record below speaks for the two
    // keys alone. FormKeyUp is called directly, so it is the handler that has to heed the disabled
    // buttons.
    Package.Media->TakeCalls();
    Form->FormKeyUp(Qt::Key_Right);
    Form->FormKeyUp(Qt::Key_Left);
    EXPECT_TRUE(Package.Media->Calls.isEmpty());
}

TEST_F(Catalogue, AnIdInOtherLetterCaseOpensUnderTheSettingsSpelling)
{
    Start({}, ThreeIds);
    Form->Core().OpenVideo(QStringLiteral("bAsIcS"), 0, true);
    EXPECT_EQ(Inside(Form).CurrentVideo, QStringLiteral("Basics"));
    EXPECT_EQ(Inside(Form).CurrentFile, VideoPath(QStringLiteral("Basics")));
    // Comparing the whole list fixes the order as well as the content: the source comes first,
    // then the start and stop positions, then play. Both positions are 0 because no clip times
    // were given.
    EXPECT_EQ(Package.Media->Calls,
              (QStringList{"setURL " + VideoPath("Basics"), "setCurrentPosition 0", "setStopPosition 0", "play"}));
    // No play state has been emitted yet, and opening alone leaves the duration at zero.
    EXPECT_DOUBLE_EQ(Inside(Form).Duration, 0);
}

TEST_F(Catalogue, AnUnknownIdRaisesFileIdNotFoundAndOpensNothing)
{
    Start({}, ThreeIds);
    // Gives the window a current video that the failed opening could overwrite. The check after
    // the catch shows that the id is looked up before CurrentVideo changes.
    Inside(Form).CurrentVideo = QStringLiteral("Intro");
    try {
        Form->Core().OpenVideo(QStringLiteral("Nowhere"), 0, true);
        // Reached only if OpenVideo returns normally. ADD_FAILURE does not leave the test, so the
        // checks after the try block still run.
        ADD_FAILURE() << "an unknown ID must raise";
    } catch (const Exception &Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("File ID not found: Nowhere"));
    }
    EXPECT_EQ(Inside(Form).CurrentVideo, QStringLiteral("Intro"));
    EXPECT_TRUE(Package.Media->Calls.isEmpty());
}

TEST_F(Catalogue, AnUnknownCommandLineIdIsReportedAtAutoPlay)
{
    // Has to exist before Start and the tick, so that the error box is recorded here. Nothing has
    // been asked yet when the id is merely read from the command line; the single box is counted
    // after the tick.
    ScriptedDialogs Dialogs;
    Start({QStringLiteral("video=Nowhere"), QStringLiteral("autoplay")}, ThreeIds);
    // Fires the timer's own signal by name, so the tick takes the path wired up in the window. The
    // error therefore ends in a dialog, where a direct call to OpenVideo would throw it at the
    // test. The report also adds the full stop that the exception's message lacks.
    QMetaObject::invokeMethod(Inside(Form).PlayTimer, "timeout");
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Text, QStringLiteral("File ID not found: Nowhere."));
    // The failed tick must leave the timer stopped, or the same error would come up again at the
    // next interval.
    EXPECT_FALSE(Inside(Form).PlayTimer->isActive());
    EXPECT_TRUE(Opened().isEmpty());
}

TEST_F(Catalogue, AnEmptyCatalogueFailsWithTheListIndexError)
{
    Start({}, {});
    EXPECT_FALSE(Inside(Form).PlayButton->isEnabled());
    try {
        // Calls the handler directly, which works although the button is disabled. Play then asks
        // for entry 0 of an empty list, hence the (0) in the message.
        Form->PlayButtonClick();
        ADD_FAILURE() << "an empty catalogue must raise";
    } catch (const Exception &Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("List index out of bounds (0)"));
    }
    EXPECT_TRUE(Opened().isEmpty());
}

TEST_F(Catalogue, AMissingMediaFileOpensNothingButShowsTheName)
{
    Start({}, ThreeIds);
    // Removed after Start, so the id is still in the catalogue and only its file is gone. Unlike
    // an unknown id, this raises nothing and does change CurrentVideo, while the engine gets no
    // call.
    QFile::remove(VideoPath(QStringLiteral("Basics")));
    Form->Core().OpenVideo(QStringLiteral("Basics"), 0, true);
    EXPECT_EQ(Inside(Form).CurrentVideo, QStringLiteral("Basics"));
    EXPECT_TRUE(Package.Media->Calls.isEmpty());
}

TEST_F(Catalogue, AnIdWithoutAFileNameOpensNothing)
{
    Start({}, ThreeIds);
    // Replaces the settings with an entry that has a key but no value. LoadSettings must follow,
    // because the form read the earlier settings when it started. The id is then known, so the
    // lookup succeeds and only the file name is lacking.
    Package.WriteSettings("[Video]\nEmpty=\nIntro=Intro.mp4\n");
    Form->Core().LoadSettings();
    Form->Core().OpenVideo(QStringLiteral("Empty"), 0, true);
    EXPECT_EQ(Inside(Form).CurrentVideo, QStringLiteral("Empty"));
    EXPECT_TRUE(Package.Media->Calls.isEmpty());
}

TEST_F(Catalogue, MenuListsEveryIdWithTheCurrentOneMarked)
{
    Start({}, {QStringLiteral("Intro"), QStringLiteral("R&D"), QStringLiteral("intro2")});
    Inside(Form).CurrentVideo = QStringLiteral("R&D");
    Form->PopupMenuPopup();
    Form->PopupMenuPopup(); // rebuilt, not appended
    const QList<QAction *> Items = Inside(Form).PopupMenu->actions();
    // Appending on the second popup would give six items. The assertion also guards the fixed
    // indexes used below.
    ASSERT_EQ(Items.size(), 3);
    for (int Index = 0; Index < Items.size(); ++Index) {
        // The item's data holds the raw id and its tag the place in VideoIds, so choosing an item
        // does not depend on the text shown.
        EXPECT_EQ(Items[Index]->data().toString(), Inside(Form).VideoIds[Index]);
        EXPECT_EQ(Tag(Items[Index]), Index);
        EXPECT_EQ(Items[Index]->isChecked(), Index == 1);
        EXPECT_TRUE(Items[Index]->actionGroup()->isExclusive());
    }
    // Qt reads a single ampersand in a menu text as a shortcut mark and would underline the D.
    // Doubling it shows "R&D", while the id in the data keeps one ampersand, which the path
    // checked next relies on.
    EXPECT_EQ(Items[1]->text(), QStringLiteral("R&&D"));

    Items[1]->trigger();
    EXPECT_EQ(Opened(), VideoPath(QStringLiteral("R&D")));
    EXPECT_TRUE(Package.Media->Calls.contains(QStringLiteral("setCurrentPosition 0")));
}

TEST_F(Catalogue, ClipModeDisablesBrowsing)
{
    Start({QStringLiteral("video=Basics")}, ThreeIds);
    EXPECT_FALSE(Inside(Form).NextButton->isEnabled());
    EXPECT_FALSE(Inside(Form).PrevButton->isEnabled());
    Form->CBoxButtonClick();
    EXPECT_FALSE(Inside(Form).PopupMenu->isVisible());
    // With a clip named on the command line the id passed here gives way to the clip: "Advanced"
    // is asked for and "Basics" becomes the current video.
    Form->Core().OpenVideo(QStringLiteral("Advanced"), 0, true);
    EXPECT_EQ(Inside(Form).CurrentVideo, QStringLiteral("Basics"));
    EXPECT_FALSE(Inside(Form).NextButton->isEnabled());
}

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
    // Lies outside the Video folder and belongs to no catalogue entry, so the rows that use it can
    // reach it by path only.
    Package.WriteFile(QStringLiteral("elsewhere/clip.mp4"), "x");
    // The package folder is known only once the fixture exists, so the rows carry a placeholder.
    // They write "$DIRelsewhere" without a slash between, which requires AppDir to end in one.
    const QString Word = QString(GetParam().Word).replace(QStringLiteral("$DIR"), Package.AppDir());
    Start({Word, QStringLiteral("starttime=30"), QStringLiteral("autoplay")}, GetParam().Catalogue);
    Form->Core().PlayTimerTimer();
    const QString First = Opened();
    // Stops here if the first opening failed, since the rows without a repeat expect an empty
    // result later and would then pass for the wrong reason.
    ASSERT_FALSE(First.isEmpty());
    Package.Media->TakeCalls();

    // These states in this order stand for a clip that plays to its end by itself. The timer is
    // started in all rows, also where its tick will open nothing, so the decision to repeat shows
    // only at that tick.
    Package.Media->EmitPlayState(PlayStates::Playing);
    Package.Media->EmitPlayState(PlayStates::MediaEnded);
    Package.Media->EmitPlayState(PlayStates::Stopped);
    ASSERT_TRUE(Inside(Form).PlayTimer->isActive());
    Package.Media->TakeCalls();
    Form->Core().PlayTimerTimer();
    if (GetParam().Repeats) {
        EXPECT_EQ(Opened(), First);
        EXPECT_TRUE(Package.Media->Calls.contains(QStringLiteral("setCurrentPosition 30")));
    } else {
        EXPECT_TRUE(Opened().isEmpty());
    }
}

// The catalogue decides whether there is a repeat, but the clip is what opens again. "Basics" has
// "Advanced" after it, so it repeats as "Basics" from 30, while "Advanced" has no successor and
// stays closed. A file given by path repeats when there is a catalogue and not when it is empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClipRepeat,
    ::testing::Values(RepeatRow{"id_before_the_last", PlayerFixture::ThreeIds, "video=Basics", true},
                      RepeatRow{"id_at_the_last", PlayerFixture::ThreeIds, "video=Advanced", false},
                      RepeatRow{"file_with_a_catalogue", PlayerFixture::ThreeIds, "videofile=$DIRelsewhere/clip.mp4",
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
    // Settings text handed to Start along with the ids; the missing_file row uses it to list an
    // entry whose file does not exist.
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
    ScriptedDialogs Dialogs;
    Start(Row.Parameters, Row.Ids, Row.More);
    if (!Row.EndsFirst.isEmpty()) {
        Form->Core().OpenVideo(Row.EndsFirst, 0, true);
        // Runs the opened video through to its natural end, which starts PlayTimer for the next
        // one. Rows without EndsFirst rely on autoplay to have started it.
        for (const int State :
             {PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded, PlayStates::Stopped})
            Package.Media->EmitPlayState(State);
    }
    ASSERT_TRUE(Inside(Form).PlayTimer->isActive());
    if (Row.ExpectVideo.isEmpty()) {
        EXPECT_TRUE(Package.Media->Preparations.isEmpty()) << Package.Media->Preparations.join(u'|').toStdString();
        EXPECT_TRUE(Dialogs.Asked.isEmpty()) << "an error is for the timer's opening to report";
        return;
    }
    const QString Expected = VideoPath(Row.ExpectVideo) + u' ' + Row.ExpectTimes;
    // Only the latest preparation counts, as earlier ones may have been replaced. On an empty list
    // the index is -1, for which value gives an empty string, so the test fails with a readable
    // message instead of reading outside the list.
    ASSERT_EQ(Package.Media->Preparations.value(Package.Media->Preparations.size() - 1), Expected);

    Package.Media->TakeCalls();
    Form->Core().PlayTimerTimer();
    // Turns the recorded calls into the form the preparation uses: "setURL P", "setCurrentPosition
    // 30" and "setStopPosition 60" become "P 30 60". Calls such as "play" match no verb and drop
    // out. The pieces stay in call order, so a changed order fails too.
    QStringList Opening;
    for (const QString &Call : Package.Media->Calls) {
        for (const QString &Verb :
             {QStringLiteral("setURL "), QStringLiteral("setCurrentPosition "), QStringLiteral("setStopPosition ")}) {
            if (Call.startsWith(Verb))
                Opening << Call.mid(Verb.size());
        }
    }
    EXPECT_EQ(Opening.join(u' '), Expected);
}

// The last three rows keep the timer running with nothing to prepare: no next entry, an id that is
// not in the catalogue, and an entry without its file. None of them may show a box before the
// tick.
INSTANTIATE_TEST_SUITE_P(
    Rows, Preparation,
    ::testing::Values(
        PreparationRow{"autoplay", {QStringLiteral("autoplay")}, PlayerFixture::ThreeIds, {}, {}, "Intro", "0 0"},
        PreparationRow{"autoplay_clip",
                       {QStringLiteral("video=Basics"), QStringLiteral("starttime=30"), QStringLiteral("endtime=60"),
                        QStringLiteral("autoplay")},
                       PlayerFixture::ThreeIds,
                       {},
                       {},
                       "Basics",
                       "30 60"},
        PreparationRow{"auto_advance", {}, PlayerFixture::ThreeIds, {}, "Intro", "Basics", "0 0"},
        PreparationRow{"end_of_the_catalogue", {}, PlayerFixture::ThreeIds, {}, "Advanced", {}, {}},
        PreparationRow{"unknown_id",
                       {QStringLiteral("video=Nowhere"), QStringLiteral("autoplay")},
                       PlayerFixture::ThreeIds,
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
    // An empty id leaves the choice to the clip from the command line. Its name then keeps the
    // extension, since there is no catalogue id to show.
    Form->Core().OpenVideo(QString(), 0, true);
    EXPECT_EQ(Inside(Form).CurrentVideo, QStringLiteral("Lesson 4.mp4"));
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
    Form->Core().OpenLink({QStringLiteral("video=Advanced"), QStringLiteral("starttime=30"),
                           QStringLiteral("endtime=60"), QStringLiteral("autoplay")});
    // TakeCalls returns the record and empties it, so the exact list compared after the tick holds
    // only the opening of the link's clip.
    EXPECT_EQ(Package.Media->TakeCalls().first(), QStringLiteral("stop"));
    EXPECT_EQ(Inside(Form).PlayState, PlayStates::Stopped);
    ASSERT_TRUE(Inside(Form).PlayTimer->isActive());
    Form->Core().PlayTimerTimer();
    EXPECT_EQ(Package.Media->Calls,
              (QStringList{"setURL " + VideoPath("Advanced"), "setCurrentPosition 30", "setStopPosition 60", "play"}));
    EXPECT_FALSE(Inside(Form).NextButton->isEnabled());
    EXPECT_FALSE(Inside(Form).PrevButton->isEnabled());
}

// Without autoplay the link's video is chosen and waits for Play; an
// auto-advance that was pending is dropped.
TEST_F(Catalogue, AHandedOverLinkWithoutAutoplayWaitsForPlay)
{
    Start();
    Playing(100, 99);
    // A natural end starts the timer for the next video. The assertion below makes sure that
    // something is pending for OpenLink to drop.
    Package.Media->EmitPlayState(PlayStates::MediaEnded);
    Package.Media->EmitPlayState(PlayStates::Stopped);
    ASSERT_TRUE(Inside(Form).PlayTimer->isActive());
    Form->Core().OpenLink({QStringLiteral("video=basics"), QStringLiteral("starttime=5")});
    EXPECT_FALSE(Inside(Form).PlayTimer->isActive());
    // The id is already resolved to the catalogue's spelling when the link is taken over, before
    // Play is pressed.
    EXPECT_EQ(Inside(Form).CurrentVideo, QStringLiteral("Basics"));
    Package.Media->TakeCalls();
    Form->PlayButtonClick();
    EXPECT_EQ(Opened(), VideoPath("Basics"));
    // The link's start time has to outlast the wait and apply to the opening that Play makes.
    EXPECT_TRUE(Package.Media->Calls.contains(QStringLiteral("setCurrentPosition 5")));
}

} // namespace
