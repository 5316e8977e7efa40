// The transcript on the core: its arithmetic (the line playing, the search,
// the clip window), where its lines come from (a package's caption file, a
// caption file beside a user's file, a file's own track), and going to a line,
// with the scripted engine and no window.

#include "player/Transcript.h"
#include "support/CoreFixture.h"
#include "support/RowName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Start, end and text, with gaps from 2 to 3 and from 4 to 8 seconds where no line is spoken.
const QList<CaptionCue> ThreeCues{{1, 2, "One"}, {3, 4, "Two"}, {8, 9, "Three"}};

// --- The line playing -------------------------------------------------------

struct AtRow
{
    const char *Name;
    double Seconds;
    // Counted from 0; -1 while no line has started.
    qsizetype Line;

    friend void PrintTo(const AtRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class LinePlaying : public ::testing::TestWithParam<AtRow>
{};

TEST_P(LinePlaying, IsTheLastToStartAtOrBefore)
{
    EXPECT_EQ(CueIndexAt(ThreeCues, GetParam().Seconds), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(Rows, LinePlaying,
                         ::testing::Values(AtRow{"before_the_first", 0.5, -1}, AtRow{"at_a_start", 3, 1},
                                           AtRow{"border_a_hair_before_a_start", 3 - 1e-9, 1},
                                           AtRow{"border_a_millisecond_before_a_start", 2.999, 0},
                                           AtRow{"in_a_gap_the_last_stays", 6, 1}, AtRow{"after_the_last", 100, 2}),
                         RowName());

TEST(LinePlayingEmpty, IsNone)
{
    // With no cues the answer is -1, the same as before the first line.
    EXPECT_EQ(CueIndexAt({}, 5), -1);
}

TEST(CuesInsideTheClip, AreThoseThatOverlapIt)
{
    // "One" ended at 2, before the clip, and "Three" starts exactly at its end, which is not an
    // overlap, so only "Two" is left.
    EXPECT_EQ(CuesInside(ThreeCues, 2.5, 8), (QList<CaptionCue>{{3, 4, "Two"}}));
    // An end of 0 means the clip has no end. "One" is kept because it is still running at 1.5.
    EXPECT_EQ(CuesInside(ThreeCues, 1.5, 0), ThreeCues);
    EXPECT_EQ(CuesInside(ThreeCues, 0, 0), ThreeCues);
}

// --- The search -------------------------------------------------------------

const QStringList Lines{"Set the KEY here", "Le résumé du cours", "RÉSUMÉ", "a ﬁle on disk", "Two  spaces", "key"};

// The search compares folded text, so the lines are folded beforehand, while the query is handed
// over as typed.
QStringList Folded(const QStringList &Texts)
{
    QStringList Result;
    for (const QString &Text : Texts)
        Result << SearchFolded(Text);
    return Result;
}

struct SearchRow
{
    const char *Name;
    // UTF-8, as the test decodes it before searching.
    const char *Query;
    // Indexes into the list of lines above, in rising order. A query of blanks finds nothing, not
    // every line, and "file" finds the line written with the single-character ligature.
    QList<qsizetype> Lines;

    friend void PrintTo(const SearchRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class TranscriptSearch : public ::testing::TestWithParam<SearchRow>
{};

TEST_P(TranscriptSearch, FindsTheLinesWithoutRegardToCaseOrAccents)
{
    EXPECT_EQ(MatchingLines(Folded(Lines), QString::fromUtf8(GetParam().Query)), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TranscriptSearch,
    ::testing::Values(SearchRow{"case", "key", {0, 5}}, SearchRow{"upper_case_query", "KEY", {0, 5}},
                      SearchRow{"accents_in_the_lines", "resume", {1, 2}},
                      SearchRow{"accents_in_the_query", "Résumé", {1, 2}}, SearchRow{"ligature", "file", {3}},
                      SearchRow{"blanks_collapse", " two spaces ", {4}}, SearchRow{"none", "zebra", {}},
                      SearchRow{"many", "e", {0, 1, 2, 3, 4, 5}}, SearchRow{"border_blank_query", "   ", {}}),
    RowName());

TEST(TranscriptSearchNext, GoesOnAfterALineAndWrapsToTheFirst)
{
    const QList<qsizetype> Matches{2, 5, 9};
    // -1 stands for no line yet, so the search begins with the first match.
    EXPECT_EQ(NextMatch(Matches, -1), 2);
    EXPECT_EQ(NextMatch(Matches, 2), 5);
    // The line given need not be a match itself: after 6 the next larger entry is 9.
    EXPECT_EQ(NextMatch(Matches, 6), 9);
    // Nothing follows 9, so it goes round to 2; with no matches at all the answer is -1.
    EXPECT_EQ(NextMatch(Matches, 9), 2);
    EXPECT_EQ(NextMatch({}, 0), -1);
}

// --- The player's transcript --------------------------------------------------

class Transcript : public CoreFixture
{
protected:
    // Handles the events pending now and does not wait for a reading to finish.
    static void Deliver() { QCoreApplication::processEvents(); }
    // Lets the engine's reports and the reading arrive.
    void Read()
    {
        // Comes before the wait: until the engine's reports are delivered the state may not yet be
        // Reading, and the wait would end at once on the old state.
        Deliver();
        // None ends the wait as well as Ready, so a test that cares which one it is must check. A
        // reading that takes longer than ten seconds fails.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Core->TranscriptStatus() != TranscriptState::Reading; }, 10000));
    }
    QStringList Texts() const
    {
        QStringList Result;
        for (const CaptionCue &Cue : Core->TranscriptLines())
            Result << Cue.Text;
        return Result;
    }
    // A track that comes from a caption file: ExternalFile holds the full path the lines are read
    // from, while the title is only the file's name.
    MediaTrack CaptionFileTrack(int Id, const QString &File, bool Selected = false)
    {
        MediaTrack Track{Id, QFileInfo(File).fileName(), QString(), Selected};
        Track.ExternalFile = File;
        return Track;
    }
    // A track inside the video: it has a stream number and no external file, so its lines have to
    // come through the engine.
    MediaTrack OwnTrack(int Id, int Stream, bool Selected = false)
    {
        MediaTrack Track{Id, QStringLiteral("English"), QStringLiteral("en"), Selected};
        Track.StreamIndex = Stream;
        return Track;
    }
    // Takes the calls off the record, including those it filters out, so a second call sees only
    // what came later.
    QStringList Written() { return Media->TakeCalls().filter(QStringLiteral("setCurrentPosition")); }
    // Intro plays, 120 s long, with the transcript of its caption file read.
    void PlayingTheLesson();
};

// The lines start at 1, 35.5 and 100 seconds; the seeks expected further down are these numbers.
const QByteArray LessonSrt = "1\n00:00:01,000 --> 00:00:02,000\nWelcome\n\n2\n00:00:35,500 --> 00:00:37,000\n"
                             "Set the key\n\n3\n00:01:40,000 --> 00:01:42,000\nThe end\n";

// The order matters: the caption file has to exist before the video opens, and the engine's list
// of caption files is filled by then, so at(0) has an entry to read.
void Transcript::PlayingTheLesson()
{
    Package.WriteFile(QStringLiteral("Video/Intro.srt"), LessonSrt);
    Start();
    Core->WantTranscript(true);
    Playing(120);
    Media->SetTracks(TrackKind::Caption, {CaptionFileTrack(1, Media->CaptionFilesWritten.at(0))});
    Read();
}

TEST_F(Transcript, ReadsThePackagesCaptionFileOfTheTrackShown)
{
    Package.WriteFile(QStringLiteral("Video/Intro.srt"), LessonSrt);
    // This file leaves out the cue numbers, and its line is read all the same.
    Package.WriteFile(QStringLiteral("Video/Intro.de.srt"), "00:00:01,000 --> 00:00:02,000\nWillkommen\n");
    Start();
    Core->WantTranscript(true);
    Playing(120);
    // Chopping three characters takes "mp4" off and leaves the dot, so "Intro." becomes
    // "Intro.srt" and "Intro.de.srt". The file without a language comes first.
    EXPECT_EQ(Media->CaptionFilesWritten,
              (QStringList{VideoPath("Intro").chopped(3) + "srt", VideoPath("Intro").chopped(3) + "de.srt"}));
    Media->SetTracks(TrackKind::Caption, {CaptionFileTrack(1, Media->CaptionFilesWritten.at(0)),
                                          CaptionFileTrack(2, Media->CaptionFilesWritten.at(1))});
    Read();
    EXPECT_EQ(Core->TranscriptStatus(), TranscriptState::Ready);
    EXPECT_EQ(Texts(), (QStringList{"Welcome", "Set the key", "The end"}));

    // The track chosen under Captions is the one shown.
    Core->ChooseCaption(2);
    Read();
    EXPECT_EQ(Texts(), QStringList{"Willkommen"});
}

TEST_F(Transcript, ReadsTheCaptionFileBesideAUsersFile)
{
    // A folder of its own, so the video opened from it is not one of the package's.
    PackageFolder Outside;
    Outside.WriteFile(QStringLiteral("talk.mp4"), "stand-in");
    Outside.WriteFile(QStringLiteral("talk.vtt"), "WEBVTT\n\n00:02.000 --> 00:03.000\nFrom the side\n");
    Start();
    Core->WantTranscript(true);
    Core->OpenFiles({Outside.PathOf(QStringLiteral("talk.mp4"))});
    // Called by hand in place of waiting for the timer.
    Core->PlayTimerTimer();
    Media->EmitPlayState(PlayStates::Playing);
    // An assertion that stops the test, since first() below must not be called on an empty list.
    ASSERT_EQ(Media->CaptionFilesWritten, QStringList{Outside.PathOf(QStringLiteral("talk.vtt"))});
    Media->SetTracks(TrackKind::Caption, {CaptionFileTrack(1, Media->CaptionFilesWritten.first())});
    Read();
    EXPECT_EQ(Texts(), QStringList{"From the side"});
}

TEST_F(Transcript, ReadsAFilesOwnTrackThroughTheEngine)
{
    Start();
    Core->WantTranscript(true);
    Playing(120);
    // Scripted before the track is reported, because the report starts the reading. The cues are
    // given out of order with styling marks: they come back sorted by start, the marks removed and
    // the \N line break turned into a blank.
    Media->SetCaptionStream(VideoPath("Intro"), 2, {{4, 5, "{\\i1}Own{\\i0}\\Ntrack"}, {1, 2, "First"}});
    Media->SetTracks(TrackKind::Caption, {OwnTrack(1, 2)});
    Read();
    EXPECT_EQ(Texts(), (QStringList{"First", "Own track"}));
}

TEST_F(Transcript, IsNoneWithoutCaptionsAndUnreadWhileNotWanted)
{
    Package.WriteFile(QStringLiteral("Video/Intro.srt"), LessonSrt);
    Start();
    Playing(120);
    Media->SetTracks(TrackKind::Caption, {CaptionFileTrack(1, Media->CaptionFilesWritten.at(0))});
    // Only delivers the reports; the track is known now, but nobody wants a transcript, so no
    // reading begins.
    Deliver();
    EXPECT_EQ(Core->TranscriptStatus(), TranscriptState::None);

    Core->WantTranscript(true);
    // The state changes within the call, before any event is handled.
    EXPECT_EQ(Core->TranscriptStatus(), TranscriptState::Reading);
    Read();
    EXPECT_EQ(Core->TranscriptStatus(), TranscriptState::Ready);

    Core->OpenVideo(QStringLiteral("Basics"), 0, true);
    Media->EmitPlayState(PlayStates::Playing);
    // The newly opened video reports no caption tracks, so the lines of Intro must be gone and not
    // linger.
    Media->SetTracks(TrackKind::Caption, {});
    Read();
    EXPECT_EQ(Core->TranscriptStatus(), TranscriptState::None);
    EXPECT_TRUE(Core->TranscriptLines().isEmpty());
}

TEST_F(Transcript, StaysAfterTheVideoEndsUntilAnotherOpens)
{
    PlayingTheLesson();
    Core->Stop();
    // Stopping takes the tracks away, as an engine without an open file has none. The lines stay,
    // so the user can still go to one.
    Media->SetTracks(TrackKind::Caption, {});
    Read();
    EXPECT_EQ(Texts().size(), 3);
}

struct GoRow
{
    const char *Name;
    QStringList Parameters;
    // Counts the lines inside the clip window, not those of the file: from 30 to 60 seconds, 0 is
    // "Set the key", the file's second line.
    qsizetype Line;
    // The seek the engine must receive; empty where there must be none.
    QStringList Written;
    QStringList Texts; // the lines inside the clip window

    friend void PrintTo(const GoRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// Transcript is already a test fixture, so the rows come in through WithParamInterface;
// TestWithParam would add a second Test base.
class GoingToALine : public Transcript, public ::testing::WithParamInterface<GoRow>
{};

TEST_P(GoingToALine, SeeksToItsStartExactlyAndMarksIt)
{
    Package.WriteFile(QStringLiteral("Video/Basics.srt"), LessonSrt);
    Start(GetParam().Parameters);
    Core->WantTranscript(true);
    Core->Play();
    Media->SetDuration(120);
    Media->EmitPlayState(PlayStates::Playing);
    Media->SetTracks(TrackKind::Caption, {CaptionFileTrack(1, Media->CaptionFilesWritten.at(0))});
    Read();
    // Stops the row on a mismatch, as the line number means nothing if the list is not the
    // expected one.
    ASSERT_EQ(Texts(), GetParam().Texts);
    // Drops the calls made while opening, so what is compared next comes from going to the line.
    Media->TakeCalls();
    Core->GoToTranscriptLine(GetParam().Line);
    EXPECT_EQ(Written(), GetParam().Written);
    // Without a seek no line is marked, so there is nothing to compare.
    if (!GetParam().Written.isEmpty()) {
        EXPECT_EQ(Core->TranscriptLineNow(), GetParam().Line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GoingToALine,
    ::testing::Values(
        GoRow{"whole_video", {"video=Basics"}, 1, {"setCurrentPosition 35.5"}, {"Welcome", "Set the key", "The end"}},
        GoRow{"clip_window",
              {"video=Basics", "starttime=30", "endtime=60"},
              0,
              {"setCurrentPosition 35.5"},
              {"Set the key"}},
        GoRow{"clip_line_begun_before_its_start",
              {"video=Basics", "starttime=36", "endtime=60"},
              0,
              {"setCurrentPosition 36"},
              {"Set the key"}},
        GoRow{"border_no_such_line", {"video=Basics"}, 3, {}, {"Welcome", "Set the key", "The end"}}),
    RowName());

TEST_F(Transcript, AStoppedVideoOpensAndGoesToTheLineOnceItsLengthIsKnown)
{
    PlayingTheLesson();
    Core->Stop();
    Media->TakeCalls();
    Core->GoToTranscriptLine(2);
    // The stopped video has to open again, and until its length is known the seek is held back.
    EXPECT_TRUE(Core->SeekWaitsForLength());
    // Takes the record too, so the last check covers only what follows the opening.
    EXPECT_EQ(Shortened(Media->TakeCalls()).filter(QStringLiteral("open")), QStringList{"open Intro"});
    Media->SetDuration(120);
    Media->EmitPlayState(PlayStates::Playing);
    Deliver();
    Core->PositionTimerTimer();
    EXPECT_EQ(Written(), QStringList{"setCurrentPosition 100"});
}

} // namespace
