// A random walk through the player without a window: every operation that the
// buttons, keys, menus, the desktop and links reach, timer ticks, links handed
// over, and the engine's states in any order its contract allows (queued
// states, stops in the same turn), drawn from a seeded generator, with the
// player's invariants checked after every event. TOVI_WALK_SEED replays a
// seed, TOVI_WALK_EVENTS sets the number of events.

#include "player/Application.h"
#include "support/CoreFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/Walk.h"

#include <QFile>
#include <QSignalSpy>

#include <cstdio>
#include <functional>

namespace {

class PlayerWalk : public CoreFixture, public Walk
{
protected:
    ScriptedDialogs Dialogs;
    int Count = 0;
    int Packages = 0; // how many players the walk has made

    QStringList AnyClipWords() { return Walk::AnyClipWords(Package.PathOf(QStringLiteral("Video/Clip0.mp4")), true); }

    // A player on a package drawn from the generator: catalogue size, missing
    // files, clip mode with or without times, auto-play.
    void StartPackage()
    {
        const QStringList Ids = AnyCatalogue(Count);
        const QByteArray More = AnySettings();
        const QStringList Words = AnyClipWords();
        Start(Words, Ids, More);
        ++Packages;
        // A catalogue entry whose file is missing plays nothing.
        if (Count > 1 && Chance(30))
            QFile::remove(Package.PathOf(QStringLiteral("Video/Clip%1.mp4").arg(Pick(Count))));
        Loaded = false;
        Note(QStringLiteral("package of %1 videos, %2, words: %3")
                 .arg(Count)
                 .arg(QString::fromUtf8(More).simplified(), Words.join(u' ')));
    }

    // An operation as a button, key, menu or the desktop asks it: under the
    // standard error report, as every entry from outside runs.
    void Do(const QString &What, const std::function<void()> &Run)
    {
        Note(What);
        Application::Guarded(Run);
    }

    double AnyFraction() { return double(int(Pick(140)) - 20) / 100; }

    void Step()
    {
        switch (Pick(29)) {
        case 0: Do(QStringLiteral("play"), [&] { Core->Play(); }); break;
        case 1: Do(QStringLiteral("pause"), [&] { Core->Pause(); }); break;
        case 2: Do(QStringLiteral("stop"), [&] { Core->Stop(); }); break;
        case 3: Do(QStringLiteral("next"), [&] { Core->Next(); }); break;
        case 4: Do(QStringLiteral("previous"), [&] { Core->Previous(); }); break;
        case 5: Do(QStringLiteral("play or pause"), [&] { Core->TogglePlayback(); }); break;
        case 6:
            if (Chance(50))
                Do(QStringLiteral("resume"), [&] { Core->ResumePlayback(); });
            else
                Do(QStringLiteral("pause only"), [&] { Core->PausePlayback(); });
            break;
        case 7: {
            const double Fraction = AnyFraction();
            Do(QStringLiteral("timeline press at %1").arg(Fraction), [&] { Core->TimelinePress(Fraction); });
            break;
        }
        case 8: {
            const double Fraction = AnyFraction();
            Do(QStringLiteral("timeline drag to %1").arg(Fraction), [&] { Core->SeekTo(Fraction); });
            break;
        }
        case 9: {
            const double Seconds = double(Pick(300));
            Do(QStringLiteral("desktop seeks to %1 s").arg(Seconds), [&] { Core->TimelinePressAt(Seconds); });
            break;
        }
        case 10: Do(QStringLiteral("back to the start"), [&] { Core->SeekToStart(); }); break;
        case 11: {
            const int Percent = int(Pick(3)) * 5 - 5;
            Do(QStringLiteral("volume by %1").arg(Percent), [&] { Core->StepVolume(Percent); });
            break;
        }
        case 12: {
            const float Fraction = float(Pick(110)) / 100;
            Do(QStringLiteral("volume to %1").arg(Fraction), [&] { Core->SetVolume(Fraction); });
            break;
        }
        case 13: Do(QStringLiteral("mute"), [&] { Core->ToggleMute(); }); break;
        case 14:
            if (Chance(50))
                Do(QStringLiteral("switch full screen"), [&] { Core->SwitchFullScreen(); });
            else
                Do(QStringLiteral("leave full screen"), [&] { Core->ToggleFullScreen(false); });
            break;
        case 15: {
            if (Count == 0)
                break;
            const QString Id = QStringLiteral("Clip%1").arg(Pick(Count));
            Do(QStringLiteral("choose ") + Id, [&] { Core->OpenVideo(Id, 0, true); });
            break;
        }
        case 16: {
            const QStringList Words = AnyClipWords();
            Note(QStringLiteral("link: ") + Words.join(u' '));
            Core->OpenLink(Words);
            break;
        }
        case 17:
        case 18:
            Note(QStringLiteral("timer ticks"));
            TickPlayer(*Core);
            ExpectClipTimeShown();
            break;
        case 19: EngineReports(*Media); break;
        case 20:
            if (EngineQueues(*Media) && Chance(30))
                Do(QStringLiteral("stop in the same turn"), [&] { Core->Stop(); });
            break;
        case 21:
            Note(QStringLiteral("event loop turn"));
            QCoreApplication::sendPostedEvents();
            break;
        case 22: EngineMoves(*Media); break;
        // The learner's controls, and the tracks and chapters they act on.
        case 23: {
            const double Seconds = Chance(50) ? 10 : (Chance(50) ? -10 : 5);
            // Before the length is known, a step waits for it anew.
            if (IsOpen(Core->NewestPlayState()) && Core->KnownLength() == 0)
                WaitTicks = 0;
            Do(QStringLiteral("step %1 s").arg(Seconds), [&] { Core->SeekBy(Seconds); });
            break;
        }
        case 24: {
            const int Steps = int(Pick(3)) - 1;
            if (Chance(20))
                Do(QStringLiteral("normal speed"), [&] { Core->ResetSpeed(); });
            else if (Chance(20))
                Do(QStringLiteral("desktop asks rate 3"), [&] { Core->SetSpeed(3); });
            else
                Do(QStringLiteral("speed by %1").arg(Steps), [&] { Core->StepSpeed(Steps); });
            break;
        }
        case 25: {
            const int Id = int(Pick(3));
            if (Chance(50))
                Do(QStringLiteral("captions on or off"), [&] { Core->ToggleCaptions(); });
            else
                Do(QStringLiteral("caption track %1").arg(Id), [&] { Core->ChooseCaption(Id); });
            break;
        }
        case 26:
            if (Chance(50))
                Do(QStringLiteral("next chapter"), [&] { Core->NextChapter(); });
            else
                Do(QStringLiteral("previous chapter"), [&] { Core->PreviousChapter(); });
            break;
        case 27: {
            QList<MediaTrack> Tracks;
            for (int Id = 1; Id <= int(Pick(3)); ++Id)
                Tracks << MediaTrack{Id, QString(), QString(), Chance(30)};
            const QList<MediaChapter> Chapters{{0, {}}, {double(Pick(100)), {}}};
            Note(QStringLiteral("engine knows %1 caption tracks").arg(Tracks.size()));
            Media->SetTracks(TrackKind::Caption, Tracks);
            Media->SetChapters(Chance(50) ? Chapters : QList<MediaChapter>());
            break;
        }
        default:
            if (Chance(5)) {
                StartPackage();
            } else {
                Do(QStringLiteral("play at once"), [&] { Core->Play(); });
                if (!Media->Calls.filter(QStringLiteral("setURL")).isEmpty()) {
                    Media->QueuePlayState(PlayStates::Transitioning);
                    Media->QueuePlayState(PlayStates::Playing);
                }
            }
            break;
        }
    }

    // After the poll of a playing clip, the panel shows the time into the
    // clip, never the video's own.
    void ExpectClipTimeShown()
    {
        const ClipWindow &Clip = Core->CurrentClip();
        if (!Clip.ClipMode || Core->Status().PlayState != PlayStates::Playing)
            return;
        double Now = 0;
        Media->currentPosition(Now);
        const bool Shows = qAbs(Core->ShownPosition() - qMax(0.0, Now - Clip.StartTime)) < 1e-6;
        if (!Shows)
            Note(QStringLiteral("shown %1 with the engine at %2 in a clip from %3")
                     .arg(Core->ShownPosition())
                     .arg(Now)
                     .arg(Clip.StartTime));
        Expect(Shows, "a clip shows the time into the clip");
    }

    void CheckInvariants(const QStringList &Calls, const PlayerStatus &Before, int Changes)
    {
        const PlayerStatus Now = Core->Status();
        Expect(Now.CanPlay == !Core->Videos().isEmpty(), "Play is offered exactly with a catalogue");
        if (Core->CurrentClip().ClipMode) {
            Expect(!Now.CanGoNext && !Now.CanGoPrevious, "no Next or Previous in clip mode");
            // Measured from the clip's start while it plays; a link into clip
            // mode leaves a stopped player's last position as it was.
            Expect(Now.Position >= 0 && (IsIdle(Now.PlayState) || Core->ShownPosition() >= 0),
                   "the position is never negative in clip mode");
        } else {
            const int Size = int(Core->Videos().size());
            const QString Current = Core->CurrentVideoId();
            const int Index = Current.isEmpty() ? 0 : Core->CatalogueIndexOf(Current);
            Expect(Now.CanGoNext == (Size > 0 && Index < Size - 1), "Next follows the catalogue place");
            Expect(Now.CanGoPrevious == (Size > 0 && Index > 0), "Previous follows the catalogue place");
        }
        ExpectPlayerKeepsTime(*Core, Calls);
        Expect(Media->MuteValue() == Now.Muted, "the engine plays muted exactly when the player is");
        Expect(Now.Volume >= 0 && Now.Volume <= 100, "the volume stays within 0..100");
        Expect(Now == Before || Changes > 0, "every change of the status is told");
        Expect(Core->AllowedSpeeds().contains(Now.Rate), "the speed is one the package allows");
        Expect(Media->RateValue() == Now.Rate, "the engine plays at the player's speed");
        Expect(Core->SeekWaitsForLength() || !Core->WaitingStep(), "a waiting step has its timer");
    }
};

TEST_F(PlayerWalk, EveryEventKeepsThePlayersInvariants)
{
    const quint64 Seed = Walk::EnvironmentNumber("TOVI_WALK_SEED", 20261216);
    const quint64 Events = Walk::EnvironmentNumber("TOVI_WALK_EVENTS", 100000);
    std::printf("walk of %llu events, seed %llu (TOVI_WALK_SEED=%llu replays it)\n", Events, Seed, Seed);
    Random.seed(Seed);
    StartPackage();
    for (quint64 Event = 1; Event <= Events; ++Event) {
        Media->TakeCalls();
        const int Walked = Packages;
        const PlayerStatus Before = Core->Status();
        QSignalSpy Changed(Core.get(), &Player::Changed);
        Step();
        FollowWait(*Core);
        // A new package makes a new player; its start is no change to tell.
        CheckInvariants(Media->Calls, Packages == Walked ? Before : Core->Status(), int(Changed.count()));
        TrackLoads(Media->Calls);
        if (!Failure.isEmpty())
            FAIL() << Report(Seed, Event);
    }
    std::printf("%llu events, %lld message boxes\n", Events, qlonglong(Dialogs.Asked.size()));
}

} // namespace
