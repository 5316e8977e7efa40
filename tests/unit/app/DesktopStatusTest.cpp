// What the desktop is told of the player (its status) and when it is told
// that something changed, against the scripted engine.

#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "support/ScriptedDialogs.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using DesktopStatus = PlayerFixture;

// Nothing is opened after Start, so the status describes the catalogue's first entry: index 0 has
// a next video but no previous one, and with no file and length 0 there is nothing to seek in.
TEST_F(DesktopStatus, BeforeAnythingPlaysItNamesTheVideoPlayWouldOpen)
{
    Start();
    const PlayerStatus Status = Form->Status();
    EXPECT_EQ(Status.PlayState, PlayStates::Undefined);
    EXPECT_EQ(Status.Video, QStringLiteral("Intro"));
    EXPECT_EQ(Status.VideoIndex, 0);
    EXPECT_EQ(Status.File, QString());
    EXPECT_DOUBLE_EQ(Status.Length, 0);
    EXPECT_TRUE(Status.CanPlay);
    EXPECT_TRUE(Status.CanGoNext);
    EXPECT_FALSE(Status.CanGoPrevious);
    EXPECT_FALSE(Status.CanSeek);
    EXPECT_EQ(Status.Volume, 50);
    EXPECT_TRUE(Status.FullScreenEnabled);
}

// The lower-case word basics must come back in the catalogue's own spelling, Basics, with index 1.
// A file given by path is named by its file name and has index -1.
TEST_F(DesktopStatus, BeforeAClipOpensItIsTheClipsVideoThatIsNamed)
{
    Package.WriteFile(QStringLiteral("elsewhere/clip.mp4"), "not really a video");
    const struct
    {
        QString Word;
        QString Video;
        int Index;
    } Rows[] = {{"video=basics", "Basics", 1},
                {"videofile=" + Package.PathOf(QStringLiteral("elsewhere/clip.mp4")), "clip.mp4", -1}};
    for (const auto &Row : Rows) {
        Start({Row.Word});
        EXPECT_EQ(Form->Status().Video, Row.Video) << Row.Word.toStdString();
        EXPECT_EQ(Form->Status().VideoIndex, Row.Index) << Row.Word.toStdString();
    }
}

// With a clip window, place and length count from its start: engine position 60 in the window 30
// to 90 is told as 30 of 60. Without an end the window runs to the video's end, 100 - 30 = 70, and
// an end of 150 is cut to the video's 100.
TEST_F(DesktopStatus, ThePlaceAndLengthAreTheVideosOrTheClips)
{
    const struct
    {
        QStringList Parameters;
        double At;       // the engine's position
        double Position; // told
        double Length;   // told
        bool CanGoNext;
    } Rows[] = {
        {{}, 25, 25, 100, true},
        {{"video=Basics", "starttime=30", "endtime=90"}, 60, 30, 60, false},
        {{"video=Basics", "starttime=30"}, 40, 10, 70, false},
        {{"video=Basics", "endtime=150"}, 40, 40, 100, false},
    };
    for (const auto &Row : Rows) {
        Start(Row.Parameters);
        Playing(100, Row.At);
        Form->UpdateDisplay();
        const PlayerStatus Status = Form->Status();
        const std::string Case = Row.Parameters.join(u' ').toStdString();
        EXPECT_EQ(Status.PlayState, PlayStates::Playing) << Case;
        EXPECT_DOUBLE_EQ(Status.Position, Row.Position) << Case;
        EXPECT_DOUBLE_EQ(Status.Length, Row.Length) << Case;
        EXPECT_EQ(Status.CanGoNext, Row.CanGoNext) << Case;
        EXPECT_TRUE(Status.CanSeek) << Case;
        EXPECT_EQ(QFileInfo(Status.File).fileName(), Status.Video + QStringLiteral(".mp4")) << Case;
    }
}

// Stopping forgets the engine's length, so the plain video reports 0 and cannot be sought. The
// window 30 to 90 still gives 60 from the command line alone, and seeking stays possible.
TEST_F(DesktopStatus, StoppedItIsAtTheStartAndOnlyAClipWindowKeepsItsLength)
{
    for (const auto &[Parameters, Length] :
         {std::pair{QStringList{}, 0.0}, std::pair{QStringList{"video=Basics", "starttime=30", "endtime=90"}, 60.0}}) {
        Start(Parameters);
        Playing(100, 50);
        Form->StopButtonClick();
        const PlayerStatus Status = Form->Status();
        EXPECT_EQ(Status.PlayState, PlayStates::Stopped);
        EXPECT_DOUBLE_EQ(Status.Position, 0);
        EXPECT_DOUBLE_EQ(Status.Length, Length);
        EXPECT_EQ(Status.CanSeek, Length > 0);
    }
}

// Here the outside file is already playing; its name and index must stay what they are before it
// opens.
TEST_F(DesktopStatus, AFileOutsideTheCatalogueHasNoPlaceInIt)
{
    Package.WriteFile(QStringLiteral("elsewhere/clip.mp4"), "not really a video");
    Start({QStringLiteral("videofile=") + Package.PathOf(QStringLiteral("elsewhere/clip.mp4"))});
    Playing(100);
    EXPECT_EQ(Form->Status().Video, QStringLiteral("clip.mp4"));
    EXPECT_EQ(Form->Status().VideoIndex, -1);
}

TEST_F(DesktopStatus, AFailedReadIsNeitherAskedNorTold)
{
    ScriptedDialogs Dialogs;
    Start();
    // Reads fail only from here on, after Start has finished, so the failure reaches nothing but
    // the status query. The volume then falls back to 0 instead of the usual 50.
    Media->SetReadResult(HResults::Fail);
    // CheckHResult would ask whether to go on.
    EXPECT_EQ(Form->Status().Volume, 0);
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

TEST_F(DesktopStatus, ChangesAreAnnouncedAndSeeksTold)
{
    Start();
    // The spies are attached after Start, so signals from starting up are not counted.
    QSignalSpy Updated(Form.get(), &TMainForm::DisplayUpdated);
    QSignalSpy Seeked(Form.get(), &TMainForm::Seeked);
    Playing(100, 10);
    EXPECT_GE(Updated.count(), 1);
    // An ordinary timer tick moves the display along and must not pass for a seek.
    Form->UpdateDisplayTimerTimer();
    EXPECT_EQ(Seeked.count(), 0);

    // The count is cleared before each change, so each one must announce itself. One change may
    // announce more than once, hence at least 1 rather than exactly 1.
    for (const auto &Change : std::initializer_list<std::function<void()>>{
             [&] { Form->SetVolume(0.3f); }, [&] { Form->ToggleFullScreen(true); },
             [&] { Form->ToggleFullScreen(false); }, [&] { Media->EmitPlayState(PlayStates::Paused); }}) {
        Updated.clear();
        Change();
        EXPECT_GE(Updated.count(), 1);
    }
    EXPECT_EQ(Form->Status().Volume, 30);

    // SeekTo takes a fraction of the length: 0.5 of 100 seconds is position 50.
    Form->SeekTo(0.5);
    EXPECT_EQ(Seeked.count(), 1);
    EXPECT_DOUBLE_EQ(Form->Status().Position, 50);
}

TEST_F(DesktopStatus, ClosingIsToldOnceTheEngineHasStopped)
{
    Start();
    Playing(100, 10);
    QStringList CallsWhenTold;
    // The journal is copied inside the handler, because a look after close() could not tell
    // whether the stop came before or after the signal. If the signal never came, the copy would
    // stay empty and the check for stop below would fail.
    QObject::connect(Form.get(), &TMainForm::Closing, [&] {
        CallsWhenTold = Package.Journal;
        EXPECT_EQ(Form->Status().PlayState, PlayStates::Stopped);
    });
    Form->close();
    EXPECT_TRUE(CallsWhenTold.contains(QStringLiteral("stop")));
    EXPECT_EQ(Package.ExitCodes, QList<int>{0});
}

} // namespace
