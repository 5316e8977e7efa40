#pragma once
// What the random walks share: the seeded dice, the story of the last events
// for the report, the first broken invariant, the engine's side of a walk (its
// states in any order its contract allows, its place and length), and the
// player's timers and the invariants they keep.

#include "player/Application.h"
#include "player/Player.h"
#include "support/ScriptedMediaControl.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <random>
#include <string>

class Walk
{
public:
    // A number from the environment (TOVI_WALK_SEED, TOVI_WALK_EVENTS), or Default.
    static quint64 EnvironmentNumber(const char *Name, quint64 Default)
    {
        bool Ok = false;
        const quint64 Value = qEnvironmentVariable(Name).toULongLong(&Ok);
        return Ok ? Value : Default;
    }

    quint64 Pick(quint64 Of) { return Random() % Of; }
    bool Chance(int Percent) { return int(Pick(100)) < Percent; }

    void Note(const QString &Event)
    {
        Recent.push_back(Event);
        if (Recent.size() > 30)
            Recent.pop_front();
    }
    void Expect(bool Condition, const char *What)
    {
        if (!Condition && Failure.isEmpty())
            Failure = QString::fromUtf8(What);
    }
    // The broken invariant with the events before it and how to replay them.
    std::string Report(quint64 Seed, quint64 Event) const
    {
        QString Story;
        for (const QString &Line : Recent)
            Story += QStringLiteral("\n  ") + Line;
        return QStringLiteral("seed %1, event %2: %3\nlast events:%4\nreplay: TOVI_WALK_SEED=%1 TOVI_WALK_EVENTS=%2")
            .arg(Seed)
            .arg(Event)
            .arg(Failure, Story)
            .toStdString();
    }

    // A catalogue of up to four videos, Clip0 to Clip3, and its size.
    QStringList AnyCatalogue(int &Count)
    {
        QStringList Ids;
        Count = int(Pick(5));
        for (int I = 0; I < Count; ++I)
            Ids << QStringLiteral("Clip%1").arg(I);
        return Ids;
    }
    // Settings besides the catalogue: auto-play, full screen not allowed.
    QByteArray AnySettings()
    {
        QByteArray More;
        if (Chance(40))
            More += "[Settings]\nAutoPlay=1\n";
        if (Chance(20))
            More += "[Settings]\nFullScreenEnabled=0\n";
        return More;
    }
    // Command-line words: a video by ID (perhaps one the catalogue lacks), the
    // file at FilePath, or none, with or without a clip window, and with
    // MayAutoPlay the word autoplay at times.
    QStringList AnyClipWords(const QString &FilePath, bool MayAutoPlay)
    {
        QStringList Words;
        switch (Pick(4)) {
        case 0: break;
        case 1: Words << QStringLiteral("video=Clip%1").arg(Pick(5)); break;
        case 2: Words << QStringLiteral("videofile=") + FilePath; break;
        default: Words << QStringLiteral("video=") << QStringLiteral("autoplay"); break;
        }
        if (Chance(50))
            Words << QStringLiteral("starttime=%1").arg(Pick(3) * 30);
        if (Chance(50))
            Words << QStringLiteral("endtime=%1").arg(Pick(4) * 40);
        if (MayAutoPlay && Chance(30))
            Words << QStringLiteral("autoplay");
        return Words;
    }

    // A state the engine reports, the ones it really sends more often.
    PlayStates AnyState()
    {
        static constexpr PlayStates Common[] = {PlayStates::Stopped,    PlayStates::Paused,        PlayStates::Playing,
                                                PlayStates::MediaEnded, PlayStates::Transitioning, PlayStates::Ready};
        if (Chance(90))
            return Common[Pick(std::size(Common))];
        return PlayStates(Pick(12));
    }
    // The engine reports a state now, or queues it behind those still queued.
    void EngineReports(ScriptedMediaControl &Media)
    {
        if (!Loaded)
            return;
        const PlayStates State = AnyState();
        // States keep their order: behind states still queued, this one queues too.
        if (Media.QueuedStates().isEmpty()) {
            Note(QStringLiteral("engine reports %1").arg(StateNumber(State)));
            Media.EmitPlayState(State);
        } else {
            Note(QStringLiteral("engine queues %1 behind the others").arg(StateNumber(State)));
            Media.QueuePlayState(State);
        }
        // A file that stopped by itself reports nothing more.
        Loaded = State != PlayStates::Stopped;
    }
    // The engine queues one to three states; true when it did.
    bool EngineQueues(ScriptedMediaControl &Media)
    {
        if (!Loaded)
            return false;
        const int Count = 1 + int(Pick(3));
        QStringList States;
        for (int I = 0; I < Count && Loaded; ++I) {
            const PlayStates State = AnyState();
            States << QString::number(StateNumber(State));
            Media.QueuePlayState(State);
            Loaded = State != PlayStates::Stopped;
        }
        Note(QStringLiteral("engine queues ") + States.join(u' '));
        return true;
    }
    // The engine's place and length move, or the length is not yet known.
    void EngineMoves(ScriptedMediaControl &Media)
    {
        const double Length = Chance(20) ? 0 : double(1 + Pick(200));
        const double At = Length > 0 ? double(Pick(quint64(Length) * 10)) / 10 : 0;
        Note(QStringLiteral("engine at %1 of %2 s").arg(At).arg(Length));
        Media.SetDuration(Length);
        Media.SetPosition(At);
    }
    // What the engine holds after the calls of one event.
    void TrackLoads(const QStringList &Calls)
    {
        for (const QString &Call : Calls) {
            if (Call.startsWith(QStringLiteral("setURL")))
                Loaded = true;
            else if (Call == QStringLiteral("stop"))
                Loaded = false;
        }
    }

    // The player's timers that run, fired as the event loop would, each under
    // the guard its connection runs it with; PlayTimer only at times.
    void TickPlayer(Player &Core)
    {
        if (Core.PollsPlayback())
            Application::Guarded([&] { Core.UpdateDisplayTimerTimer(); });
        if (Core.SeekWaitsForLength()) {
            ++WaitTicks;
            Application::Guarded([&] { Core.PositionTimerTimer(); });
        }
        if (Chance(50) && Core.NextOnItsWay())
            Application::Guarded([&] { Core.PlayTimerTimer(); });
    }
    // After each event: a seek that began to wait counts its ticks from it.
    void FollowWait(const Player &Core)
    {
        const bool Waits = Core.SeekWaitsForLength();
        if (Waits && !SeekWaited)
            WaitTicks = 0;
        SeekWaited = Waits;
    }
    // What both walks hold the player to after each event: its flags and
    // timers against its state, and the engine's calls.
    void ExpectPlayerKeepsTime(const Player &Core, const QStringList &Calls)
    {
        const PlayStates State = Core.Status().PlayState;
        Expect(!Core.AutoAdvances() || !IsIdle(State), "the auto-advance flag is clear when stopped");
        Expect(Core.PollsPlayback() == CanMove(State), "the display is polled exactly while the position can move");
        Expect(Core.SeekWaitsForLength() || ShowsThePosition(Core), "a pending seek has its timer");
        Expect(!Core.SeekWaitsForLength() || WaitTicks <= 201, "a pending seek ends after 202 ticks");
        Expect(!Core.NextOnItsWay() || IsIdle(State), "the next video is pending only while nothing plays");
        Expect(Calls.filter(QStringLiteral("setURL")).size() <= 1, "at most one opening per event");
        // A stop, by the user or by the engine, leaves the flag clear.
        Expect(!Calls.contains(QStringLiteral("stop")) || !Core.AutoAdvances(),
               "the auto-advance flag is clear after a stop");
        Expect(State != PlayStates::Stopped || Core.KnownLength() == 0, "the duration is 0 when stopped");
    }
    // The timeline shows where playback is, and no seek's place.
    static bool ShowsThePosition(const Player &Core)
    {
        const double Fill = Core.KnownLength() == 0 ? 0 : Core.ShownPosition() / Core.TimelineSpan();
        return Core.TimelineFraction() == Fill;
    }

    std::mt19937_64 Random;
    QString Failure;
    // Whether the engine holds a file it was told to play and not told to
    // stop since: only then does it report states of its own.
    bool Loaded = false;
    // PositionTimer's ticks since the seek that waits for the length was asked.
    int WaitTicks = 0;

private:
    bool SeekWaited = false;    // after the last event
    std::deque<QString> Recent; // the last events, for the report
};
