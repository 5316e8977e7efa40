#pragma once
// The engine's promises to the player (MediaControl's signals), one typed test
// suite for every engine. A driver makes the engine and plays its part of the
// engine's world: the scripted engine's driver reports what a real engine
// would, the libmpv engine's plays real clips. Instantiate it with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, EngineContract, Driver);
//
// A driver has:
//   MediaControl &Media();
//   void Open(const QString &Clip); // setURL and play, as the player opens;
//                                   // the clip's length becomes known
//   bool WaitUntil(std::function<bool()> Condition); // runs the event loop
//   void Pause(); void Resume();    // pause() and play(), and what the engine
//                                   // then reports
//   void EndAtStopPosition();       // the opened file reaches its stop position
//   QString LongClip(), OtherClip(), ShortClip(); // a clip that plays for
//                                   // seconds, another, one that ends within 2 s
//   QString CaptionFile();          // a caption file that reads, named "lesson.srt"
//                                   // (Open tells of it as a track once the file
//                                   // has loaded)
//   QString CaptionedClip();        // a clip with a caption track of its own:
//                                   // "The red part" from 0.48 s, then lines from
//                                   // 12.44 s and 23.2 s

#include "media/MediaControl.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

template <typename Driver>
class EngineContract : public ::testing::Test
{
protected:
    EngineContract()
    {
        QObject::connect(&Engine.Media(), &MediaControl::playStateChange, [this](PlayStates State) {
            Reports << State;
            ++DuringCall;
        });
        QObject::connect(&Engine.Media(), &MediaControl::stopPositionReached, [this] { Reports << StopReached; });
        QObject::connect(&Engine.Media(), &MediaControl::tracksChanged, [this] {
            ++TrackReports;
            ++DuringCall;
        });
        QObject::connect(&Engine.Media(), &MediaControl::timingChanged, [this] {
            ++TimingReports;
            ++DuringCall;
        });
    }

    // Opens the long clip and waits until it is reported playing.
    void OpenPlaying()
    {
        Engine.Open(Engine.LongClip());
        ASSERT_TRUE(Engine.WaitUntil([&] { return Reports.contains(PlayStates::Playing); }));
        Reports.clear();
    }
    // How many reports a call made before it returned.
    template <typename Call>
    int ReportsInside(Call &&Run)
    {
        DuringCall = 0;
        Run();
        return DuringCall;
    }
    // Turns of the event loop, for anything queued to arrive.
    void Settle() { QTest::qWait(300); }
    // Until the position and length have been still for a while (a seek has
    // landed), for at most 6 s.
    void SettleTiming()
    {
        for (int Round = 0; Round < 20; ++Round) {
            const int Before = TimingReports;
            Settle();
            if (TimingReports == Before)
                return;
        }
    }

    static constexpr PlayStates StopReached = PlayStates(-1); // in Reports: stopPositionReached()
    Driver Engine;
    QList<PlayStates> Reports;
    int DuringCall = 0;
    int TrackReports = 0;
    int TimingReports = 0;
};

TYPED_TEST_SUITE_P(EngineContract);

TYPED_TEST_P(EngineContract, ContractStatesAreQueuedNeverReportedInsideACall)
{
    EXPECT_EQ(this->ReportsInside([&] { this->Engine.Open(this->Engine.LongClip()); }), 0);
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->Reports.contains(PlayStates::Playing); }));
    EXPECT_EQ(this->Reports, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing}));
    this->Reports.clear();
    EXPECT_EQ(this->ReportsInside([&] { this->Engine.Pause(); }), 0);
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return !this->Reports.isEmpty(); }));
    EXPECT_EQ(this->Reports, QList<PlayStates>{PlayStates::Paused});
}

TYPED_TEST_P(EngineContract, ContractAStateIsReportedOnlyWhenItChanges)
{
    this->OpenPlaying();
    this->Engine.Pause();
    this->Engine.Pause();
    this->Settle();
    this->Engine.Resume();
    this->Engine.Resume();
    this->Settle();
    EXPECT_EQ(this->Reports, (QList<PlayStates>{PlayStates::Paused, PlayStates::Playing}));
    this->Engine.Media().stop();
    this->Engine.Media().stop();
    this->Settle();
    EXPECT_EQ(this->Reports, (QList<PlayStates>{PlayStates::Paused, PlayStates::Playing, PlayStates::Stopped}));
}

TYPED_TEST_P(EngineContract, ContractStopReportsStoppedBeforeItReturnsAndDropsWhatIsQueued)
{
    this->OpenPlaying();
    // Paused is on its way when the stop comes: it belongs to what was stopped.
    this->Engine.Pause();
    EXPECT_EQ(this->ReportsInside([&] { this->Engine.Media().stop(); }), 1);
    EXPECT_EQ(this->Reports, QList<PlayStates>{PlayStates::Stopped});
    PlayStates State = PlayStates::Undefined;
    this->Engine.Media().playState(State);
    EXPECT_EQ(State, PlayStates::Stopped);
    this->Settle();
    EXPECT_EQ(this->Reports, QList<PlayStates>{PlayStates::Stopped});
}

TYPED_TEST_P(EngineContract, ContractAStopBeforeAnythingOpenedSaysNothing)
{
    EXPECT_EQ(this->ReportsInside([&] { this->Engine.Media().stop(); }), 0);
    this->Settle();
    EXPECT_TRUE(this->Reports.isEmpty());
}

TYPED_TEST_P(EngineContract, ContractAnOpeningDropsWhatTheReplacedFileStillReports)
{
    this->OpenPlaying();
    this->Engine.Pause();
    this->Engine.Open(this->Engine.OtherClip());
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->Reports.contains(PlayStates::Playing); }));
    EXPECT_EQ(this->Reports, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing}));
}

TYPED_TEST_P(EngineContract, ContractTheStopPositionIsToldBeforeStoppedAndNeverAsAnEnd)
{
    this->Engine.Media().setStopPosition(1.0);
    this->Engine.Open(this->Engine.ShortClip());
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->Reports.contains(PlayStates::Playing); }));
    this->Engine.EndAtStopPosition();
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->Reports.contains(PlayStates::Stopped); }));
    EXPECT_EQ(this->Reports, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing,
                                                TestFixture::StopReached, PlayStates::Stopped}));
}

// Caption files are offered as tracks of the file, not chosen; a choice reads
// back at once and is told later, never inside the call; a stop forgets them.
TYPED_TEST_P(EngineContract, ContractTracksAreOfferedToldQueuedAndGoneWithTheFile)
{
    MediaControl &Media = this->Engine.Media();
    Media.setCaptionFiles({this->Engine.CaptionFile()});
    this->Engine.Open(this->Engine.LongClip());
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return !Media.tracks(TrackKind::Caption).isEmpty(); }));
    const QList<MediaTrack> Offered = Media.tracks(TrackKind::Caption);
    ASSERT_EQ(Offered.size(), 1);
    EXPECT_EQ(Offered.first().Title, QStringLiteral("lesson.srt"));
    EXPECT_EQ(Offered.first().ExternalFile, this->Engine.CaptionFile());
    EXPECT_FALSE(Offered.first().Selected);
    this->Settle();

    const int Told = this->TrackReports;
    EXPECT_EQ(this->ReportsInside([&] { Media.setTrack(TrackKind::Caption, Offered.first().Id); }), 0);
    EXPECT_TRUE(Media.tracks(TrackKind::Caption).first().Selected);
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->TrackReports > Told; }));
    EXPECT_TRUE(Media.tracks(TrackKind::Caption).first().Selected);

    this->Engine.Media().stop();
    EXPECT_TRUE(Media.tracks(TrackKind::Caption).isEmpty());
}

// The length is told once known, and a seek when it lands; a paused engine
// with no seek under way tells nothing, so the player can sleep meanwhile.
TYPED_TEST_P(EngineContract, ContractTimingIsToldQueuedAndAPausedEngineIsQuiet)
{
    MediaControl &Media = this->Engine.Media();
    this->OpenPlaying();
    double Length = 0;
    ASSERT_TRUE(this->Engine.WaitUntil([&] {
        Media.duration(Length);
        return Length > 2 && this->TimingReports > 0;
    }));
    this->Engine.Pause();
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->Reports.contains(PlayStates::Paused); }));
    this->SettleTiming();
    const int Paused = this->TimingReports;
    this->Settle();
    EXPECT_EQ(this->TimingReports, Paused);

    const double Place = Length / 2 + 0.37;
    EXPECT_EQ(this->ReportsInside([&] { Media.setCurrentPosition(Place); }), 0);
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->TimingReports > Paused; }));
    this->SettleTiming();
    double Now = 0;
    Media.currentPosition(Now);
    EXPECT_NEAR(Now, Place, 0.05);
    const int Landed = this->TimingReports;
    this->Settle();
    EXPECT_EQ(this->TimingReports, Landed);
}

// A quick look along the way never lands after the place it looks at, and
// the exact seek that follows at once takes its place.
TYPED_TEST_P(EngineContract, ContractAPreviewGivesWayToTheSeekAfterIt)
{
    MediaControl &Media = this->Engine.Media();
    this->OpenPlaying();
    double Length = 0;
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return Media.duration(Length) >= 0 && Length > 2; }));
    this->Engine.Pause();
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return this->Reports.contains(PlayStates::Paused); }));

    const double Look = Length * 0.6;
    EXPECT_EQ(this->ReportsInside([&] { Media.previewPosition(Look); }), 0);
    this->SettleTiming();
    double Now = -1;
    Media.currentPosition(Now);
    EXPECT_GE(Now, 0);
    EXPECT_LE(Now, Look + 0.05);

    const double Place = Length * 0.3 + 0.21;
    Media.previewPosition(Length * 0.8);
    Media.setCurrentPosition(Place);
    this->SettleTiming();
    Media.currentPosition(Now);
    EXPECT_NEAR(Now, Place, 0.05);
}

// A file's own caption track tells its stream, and the engine's reader
// reads all its captions on another thread, bounded and stoppable, with
// nothing of the engine, which may be gone by then.
TYPED_TEST_P(EngineContract, ContractTheCaptionReaderReadsAnOwnTrackOnAnyThread)
{
    MediaControl &Media = this->Engine.Media();
    const QString Clip = this->Engine.CaptionedClip();
    this->Engine.Open(Clip);
    ASSERT_TRUE(this->Engine.WaitUntil([&] { return !Media.tracks(TrackKind::Caption).isEmpty(); }));
    const MediaTrack Own = Media.tracks(TrackKind::Caption).first();
    EXPECT_TRUE(Own.ExternalFile.isEmpty());
    ASSERT_GE(Own.StreamIndex, 0);
    const CaptionStreamReader Reader = Media.CaptionReader();
    Media.stop();
    const auto Read = [&](int MaxCues, bool Stop) {
        QList<CaptionCue> Cues;
        std::thread Worker([&] { Cues = Reader(Clip, Own.StreamIndex, MaxCues, [Stop] { return Stop; }); });
        Worker.join();
        return Cues;
    };
    const QList<CaptionCue> Cues = Read(100, false);
    ASSERT_EQ(Cues.size(), 3);
    EXPECT_EQ(Cues.first().Text, QStringLiteral("The red part"));
    EXPECT_NEAR(Cues.at(0).Start, 0.48, 0.001);
    EXPECT_NEAR(Cues.at(1).Start, 12.44, 0.001);
    EXPECT_NEAR(Cues.at(2).Start, 23.2, 0.001);
    EXPECT_NEAR(Cues.at(2).End, 25, 0.001);
    EXPECT_EQ(Read(2, false).size(), 2);
    EXPECT_TRUE(Read(100, true).isEmpty());
    EXPECT_TRUE(Reader(Clip, Own.StreamIndex + 7, 100, [] { return false; }).isEmpty());
}

REGISTER_TYPED_TEST_SUITE_P(
    EngineContract, ContractStatesAreQueuedNeverReportedInsideACall, ContractAStateIsReportedOnlyWhenItChanges,
    ContractStopReportsStoppedBeforeItReturnsAndDropsWhatIsQueued, ContractAStopBeforeAnythingOpenedSaysNothing,
    ContractAnOpeningDropsWhatTheReplacedFileStillReports, ContractTheStopPositionIsToldBeforeStoppedAndNeverAsAnEnd,
    ContractTracksAreOfferedToldQueuedAndGoneWithTheFile, ContractTimingIsToldQueuedAndAPausedEngineIsQuiet,
    ContractAPreviewGivesWayToTheSeekAfterIt, ContractTheCaptionReaderReadsAnOwnTrackOnAnyThread);
