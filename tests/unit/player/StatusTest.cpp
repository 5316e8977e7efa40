// What the player's status says and when it tells that something changed,
// against the scripted engine, without a window.

#include "support/CoreFixture.h"
#include "support/ScriptedDialogs.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Status = CoreFixture;

// Nothing is opened here, so the name comes from the catalogue's first entry while the file is
// empty and the length 0. Play and next are already possible; seeking needs a video that is open.
TEST_F(Status, BeforeAnythingPlaysItNamesTheVideoPlayWouldOpen)
{
    Start();
    const PlayerStatus Now = Core->Status();
    EXPECT_EQ(Now.PlayState, PlayStates::Undefined);
    EXPECT_EQ(Now.Video, QStringLiteral("Intro"));
    EXPECT_EQ(Now.VideoIndex, 0);
    EXPECT_EQ(Now.File, QString());
    EXPECT_DOUBLE_EQ(Now.Length, 0);
    EXPECT_TRUE(Now.CanPlay);
    EXPECT_TRUE(Now.CanGoNext);
    EXPECT_FALSE(Now.CanGoPrevious);
    EXPECT_FALSE(Now.CanSeek);
    EXPECT_EQ(Now.Volume, 50);
    EXPECT_TRUE(Now.FullScreenEnabled);
}

TEST_F(Status, BeforeAClipOpensItIsTheClipsVideoThatIsNamed)
{
    // Written outside the catalogue, so its row expects the file's own name and no index.
    Package.WriteFile(QStringLiteral("elsewhere/clip.mp4"), "not really a video");
    const struct
    {
        QString Word;
        QString Video;
        // The place in the catalogue, counted from 0, or -1 for a file that is not in it.
        int Index;
    } Rows[] = {{"video=basics", "Basics", 1},
                {"videofile=" + Package.PathOf(QStringLiteral("elsewhere/clip.mp4")), "clip.mp4", -1}};
    for (const auto &Row : Rows) {
        Start({Row.Word});
        // Asked right after the start, before the engine reports playing, so the answer has to
        // come from the start words. "basics" is told as "Basics", the catalogue's spelling.
        EXPECT_EQ(Core->Status().Video, Row.Video) << Row.Word.toStdString();
        EXPECT_EQ(Core->Status().VideoIndex, Row.Index) << Row.Word.toStdString();
    }
}

TEST_F(Status, ThePlaceAndLengthAreTheVideosOrTheClips)
{
    const struct
    {
        QStringList Parameters;
        double At;       // the engine's position
        // Counted from the start of the clip: the engine at 60 with starttime=30 is told as 30.
        double Position; // told
        // The clip's length, held within the video's 100 seconds: 30 to 90 gives 60, 30 with no
        // end gives 70, and an end at 150 gives 100.
        double Length;   // told
        // True only for the row without start words; a chosen clip has no next video.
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
        Core->UpdateDisplay();
        const PlayerStatus Now = Core->Status();
        const std::string Case = Row.Parameters.join(u' ').toStdString();
        EXPECT_EQ(Now.PlayState, PlayStates::Playing) << Case;
        EXPECT_DOUBLE_EQ(Now.Position, Row.Position) << Case;
        EXPECT_DOUBLE_EQ(Now.Length, Row.Length) << Case;
        EXPECT_EQ(Now.CanGoNext, Row.CanGoNext) << Case;
        EXPECT_TRUE(Now.CanSeek) << Case;
        // File holds a path, so only its last part is compared with the name.
        EXPECT_EQ(QFileInfo(Now.File).fileName(), Now.Video + QStringLiteral(".mp4")) << Case;
    }
}

TEST_F(Status, StoppedItIsAtTheStartAndOnlyAClipWindowKeepsItsLength)
{
    // Stopped at 50 in both cases. The whole video falls back to length 0, while the clip keeps 90
    // - 30 = 60, which needs no open video to work out.
    for (const auto &[Parameters, Length] :
         {std::pair{QStringList{}, 0.0}, std::pair{QStringList{"video=Basics", "starttime=30", "endtime=90"}, 60.0}}) {
        Start(Parameters);
        Playing(100, 50);
        Core->Stop();
        const PlayerStatus Now = Core->Status();
        EXPECT_EQ(Now.PlayState, PlayStates::Stopped);
        EXPECT_DOUBLE_EQ(Now.Position, 0);
        EXPECT_DOUBLE_EQ(Now.Length, Length);
        // Seeking follows the length: with 0 there is nothing to seek in.
        EXPECT_EQ(Now.CanSeek, Length > 0);
    }
}

TEST_F(Status, AFileOutsideTheCatalogueHasNoPlaceInIt)
{
    Package.WriteFile(QStringLiteral("elsewhere/clip.mp4"), "not really a video");
    Start({QStringLiteral("videofile=") + Package.PathOf(QStringLiteral("elsewhere/clip.mp4"))});
    Playing(100);
    EXPECT_EQ(Core->Status().Video, QStringLiteral("clip.mp4"));
    EXPECT_EQ(Core->Status().VideoIndex, -1);
}

TEST_F(Status, AFailedReadIsNeitherAskedNorTold)
{
    ScriptedDialogs Dialogs;
    Start();
    // Set after Start, so only the read made for the status fails. The volume is then told as 0,
    // not the 50 it has after a normal start.
    Media->SetReadResult(HResults::Fail);
    // CheckHResult would ask whether to go on.
    EXPECT_EQ(Core->Status().Volume, 0);
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

TEST_F(Status, ChangesAreAnnouncedAndSeeksTold)
{
    Start();
    // The spies are attached after Start, so what the start itself announces is not counted.
    QSignalSpy Updated(Core.get(), &Player::Changed);
    QSignalSpy Seeked(Core.get(), &Player::Seeked);
    Playing(100, 10);
    EXPECT_GE(Updated.count(), 1);
    // The regular display update moves the position forward but must not be told as a seek.
    Core->UpdateDisplayTimerTimer();
    EXPECT_EQ(Seeked.count(), 0);

    // Run in this order on one player, and the states left behind are checked below: volume 0.3 is
    // told as 30, and a single toggle leaves it muted.
    for (const auto &Change : std::initializer_list<std::function<void()>>{
             [&] { Core->SetVolume(0.3f); }, [&] { Core->ToggleMute(); }, [&] { Core->ToggleFullScreen(true); },
             [&] { Core->ToggleFullScreen(false); }, [&] { Media->EmitPlayState(PlayStates::Paused); }}) {
        // Cleared before each change, so an announcement from an earlier one cannot pass for this
        // one. One change may announce more than once, hence at least 1.
        Updated.clear();
        Change();
        EXPECT_GE(Updated.count(), 1);
    }
    EXPECT_EQ(Core->Status().Volume, 30);
    EXPECT_TRUE(Core->Status().Muted);

    // Half of the 100 seconds gives position 50.
    Core->SeekTo(0.5);
    EXPECT_EQ(Seeked.count(), 1);
    EXPECT_DOUBLE_EQ(Core->Status().Position, 50);
}

TEST_F(Status, ClosingIsToldOnceTheEngineHasStopped)
{
    Start();
    Playing(100, 10);
    QStringList CallsWhenTold;
    // Takes a copy of the engine's calls at the moment of the signal. If the signal came before
    // the stop, or not at all, the copy would lack "stop" and the check after Close would fail.
    QObject::connect(Core.get(), &Player::Closing, [&] {
        CallsWhenTold = Media->Calls;
        EXPECT_EQ(Core->Status().PlayState, PlayStates::Stopped);
    });
    Core->Close();
    EXPECT_TRUE(CallsWhenTold.contains(QStringLiteral("stop")));
    // Let go of: nothing more reaches the engine.
    Media->TakeCalls();
    Core->Play();
    Core->SetVolume(0.2f);
    EXPECT_TRUE(Media->Calls.isEmpty());
}

} // namespace
