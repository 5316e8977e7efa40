// A random walk through the main window: clicks, double clicks and drags on
// every control, keys, resizes, full screen, timer ticks and the engine's
// states in any order its contract allows (queued states, stops in the same
// turn), drawn from a seeded generator, with the player's invariants checked
// after every event. TOVI_WALK_SEED replays a seed, TOVI_WALK_EVENTS sets the
// number of events.

#include "app/Application.h"
#include "controls/Lumopanel.h"
#include "controls/TImage.h"
#include "support/PlayerFixture.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <random>

namespace {

quint64 EnvironmentNumber(const char *Name, quint64 Default)
{
    bool Ok = false;
    const quint64 Value = qEnvironmentVariable(Name).toULongLong(&Ok);
    return Ok ? Value : Default;
}

// The states the engine reports, the ones it really sends more often.
constexpr int CommonStates[] = {PlayStates::Stopped,    PlayStates::Paused,        PlayStates::Playing,
                                PlayStates::MediaEnded, PlayStates::Transitioning, PlayStates::Ready};

class UiWalk : public PlayerFixture
{
protected:
    std::mt19937_64 Random;
    std::deque<QString> Recent; // the last events, for the report
    QString Failure;
    ScriptedDialogs Dialogs;
    int Abouts = 0;
    // Whether the engine holds a file it was told to play and not told to
    // stop since: only then does it report states of its own.
    bool Loaded = false;

    quint64 Pick(quint64 Count) { return Random() % Count; }
    bool Chance(int Percent) { return int(Pick(100)) < Percent; }

    // A window on a package drawn from the generator: catalogue size, missing
    // files, clip mode with or without times, auto-play.
    void StartPackage()
    {
        Form.reset();
        QStringList Ids;
        const int Count = int(Pick(5));
        for (int I = 0; I < Count; ++I)
            Ids << QStringLiteral("Clip%1").arg(I);
        QByteArray More;
        if (Chance(40))
            More += "[Settings]\nAutoPlay=1\n";
        if (Chance(20))
            More += "[Settings]\nFullScreenEnabled=0\n";
        QStringList Parameters;
        switch (Pick(4)) {
        case 0: break;
        case 1: Parameters << QStringLiteral("video=Clip%1").arg(Pick(5)); break;
        case 2: Parameters << QStringLiteral("videofile=") + Package.PathOf(QStringLiteral("Video/Clip0.mp4")); break;
        default: Parameters << QStringLiteral("video=") << QStringLiteral("autoplay"); break;
        }
        if (Chance(50))
            Parameters << QStringLiteral("starttime=%1").arg(Pick(3) * 30);
        if (Chance(50))
            Parameters << QStringLiteral("endtime=%1").arg(Pick(4) * 40);
        Package.WriteCatalogue(Ids, More);
        // A catalogue entry whose file is missing plays nothing.
        if (Count > 1 && Chance(30))
            QFile::remove(Package.PathOf(QStringLiteral("Video/Clip%1.mp4").arg(Pick(Count))));
        StartupEnvironment Startup = Package.Environment(Parameters);
        Startup.ShowAbout = [this](QWidget *) { ++Abouts; };
        Form = std::make_unique<TMainForm>(Startup);
        Form->resize(800, 500);
        Form->show();
        Media = Package.Media;
        Loaded = false;
        Note(QStringLiteral("package of %1 videos, %2, words: %3")
                 .arg(Count)
                 .arg(QString::fromUtf8(More).simplified(), Parameters.join(u' ')));
    }

    void Note(const QString &Event)
    {
        Recent.push_back(Event);
        if (Recent.size() > 30)
            Recent.pop_front();
    }

    TLumoPanel *AnyButton()
    {
        auto In = Inside(Form);
        TLumoPanel *const Buttons[] = {In.PlayButton, In.StopButton,  In.PauseButton, In.PrevButton, In.NextButton,
                                       In.WebButton,  In.AboutButton, In.CBoxButton,  In.MuteButton};
        return Buttons[Pick(std::size(Buttons))];
    }

    int AnyState()
    {
        if (Chance(90))
            return CommonStates[Pick(std::size(CommonStates))];
        return int(Pick(12));
    }

    // What the event loop would run for a timer that fires now, under the
    // window's guard as its connection runs it.
    void Tick(QTimer *Timer, void (TMainForm::*Handler)())
    {
        if (Timer->isActive())
            Application::Guarded([&] { (Form.get()->*Handler)(); });
    }

    void PressAndRelease(QWidget *Control, int FromX, int ToX)
    {
        const int Y = Control->height() / 2;
        QTest::mousePress(Control, Qt::LeftButton, {}, QPoint(FromX, Y));
        const int Moves = int(Pick(4));
        for (int I = 1; I <= Moves; ++I)
            QTest::mouseMove(Control, QPoint(FromX + (ToX - FromX) * I / qMax(Moves, 1), Y));
        QTest::mouseRelease(Control, Qt::LeftButton, {}, QPoint(ToX, Y));
    }

    int AnyKey()
    {
        constexpr int Keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return, Qt::Key_A};
        return Keys[Pick(std::size(Keys))];
    }

    void Step()
    {
        auto In = Inside(Form);
        switch (Pick(20)) {
        case 0:
        case 1: {
            TLumoPanel *Button = AnyButton();
            Note(QStringLiteral("click ") + Button->objectName());
            QTest::mouseClick(Button, Qt::LeftButton);
            break;
        }
        case 2: {
            TLumoPanel *Button = AnyButton();
            Note(QStringLiteral("double click ") + Button->objectName());
            QTest::mouseDClick(Button, Qt::LeftButton);
            break;
        }
        case 3: {
            TLumoPanel *Button = AnyButton();
            Note(QStringLiteral("press on ") + Button->objectName() + QStringLiteral(", release outside"));
            QTest::mousePress(Button, Qt::LeftButton);
            QTest::mouseMove(Button, QPoint(-20, -20));
            QTest::mouseRelease(Button, Qt::LeftButton, {}, QPoint(-20, -20));
            break;
        }
        case 4:
        case 5: {
            const int Width = In.TimelineImage->width();
            const int From = int(Pick(Width + 40)) - 20;
            const int To = int(Pick(Width + 80)) - 40;
            Note(QStringLiteral("drag the timeline from %1 to %2").arg(From).arg(To));
            PressAndRelease(In.TimelineImage, From, To);
            break;
        }
        case 6: {
            const int X = int(Pick(In.TimelineImage->width()));
            if (In.TimelineDragging()) {
                Note(QStringLiteral("release the timeline at %1").arg(X));
                QTest::mouseRelease(In.TimelineImage, Qt::LeftButton, {}, QPoint(X, 4));
            } else {
                Note(QStringLiteral("press the timeline at %1").arg(X));
                QTest::mousePress(In.TimelineImage, Qt::LeftButton, {}, QPoint(X, 4));
            }
            break;
        }
        case 7: {
            const int Width = In.VolSliderImage->width();
            const int From = int(Pick(Width + 20)) - 10;
            const int To = int(Pick(Width + 40)) - 20;
            Note(QStringLiteral("drag the volume from %1 to %2").arg(From).arg(To));
            PressAndRelease(In.VolSliderImage, From, To);
            break;
        }
        case 8: {
            const int Key = AnyKey();
            Note(QStringLiteral("key %1 on the window").arg(Key, 0, 16));
            QTest::keyClick(Form.get(), Qt::Key(Key), Chance(20) ? Qt::AltModifier : Qt::NoModifier);
            break;
        }
        case 9: {
            const int Key = AnyKey();
            Note(QStringLiteral("key %1 on the video").arg(Key, 0, 16));
            emit Media->keyDown(Key);
            emit Media->keyUp(Key);
            break;
        }
        case 10:
            if (Chance(50)) {
                Note(QStringLiteral("double click on the video"));
                emit Media->doubleClick();
            } else {
                Note(QStringLiteral("click on the video"));
                emit Media->click();
            }
            break;
        case 11: {
            const int Width = 200 + int(Pick(1200));
            const int Height = 50 + int(Pick(900));
            Note(QStringLiteral("resize to %1 x %2").arg(Width).arg(Height));
            Form->resize(Width, Height);
            break;
        }
        case 12: {
            Note(QStringLiteral("open the video menu"));
            QTest::mouseClick(In.CBoxButton, Qt::LeftButton);
            const QList<QAction *> Items = In.PopupMenu->actions();
            if (!Items.isEmpty() && Chance(70)) {
                QAction *Item = Items[qsizetype(Pick(Items.size()))];
                Note(QStringLiteral("choose ") + Item->text());
                In.PopupMenu->hide();
                Item->trigger();
            }
            In.PopupMenu->hide();
            break;
        }
        case 13:
        case 14: {
            Note(QStringLiteral("timer ticks"));
            Tick(In.UpdateDisplayTimer, &TMainForm::UpdateDisplayTimerTimer);
            Tick(In.PositionTimer, &TMainForm::PositionTimerTimer);
            if (Chance(50))
                Tick(In.PlayTimer, &TMainForm::PlayTimerTimer);
            if (Chance(50))
                Tick(In.WMPUTimer, &TMainForm::WMPUTimerTimer);
            break;
        }
        case 15: {
            if (!Loaded)
                break;
            const int State = AnyState();
            // States keep their order: behind states still queued, this one queues too.
            if (Media->QueuedStates().isEmpty()) {
                Note(QStringLiteral("engine reports %1").arg(State));
                Media->EmitPlayState(State);
            } else {
                Note(QStringLiteral("engine queues %1 behind the others").arg(State));
                Media->QueuePlayState(State);
            }
            // A file that stopped by itself reports nothing more.
            Loaded = State != PlayStates::Stopped;
            break;
        }
        case 16: {
            if (!Loaded)
                break;
            const int Count = 1 + int(Pick(3));
            QStringList States;
            for (int I = 0; I < Count && Loaded; ++I) {
                const int State = AnyState();
                States << QString::number(State);
                Media->QueuePlayState(State);
                Loaded = State != PlayStates::Stopped;
            }
            Note(QStringLiteral("engine queues ") + States.join(u' '));
            if (Chance(30)) {
                Note(QStringLiteral("stop in the same turn"));
                QTest::mouseClick(In.StopButton, Qt::LeftButton);
            }
            break;
        }
        case 17:
            Note(QStringLiteral("event loop turn"));
            QCoreApplication::sendPostedEvents();
            break;
        case 18: {
            const double Length = Chance(20) ? 0 : double(1 + Pick(200));
            double At = Length > 0 ? double(Pick(quint64(Length) * 10)) / 10 : 0;
            Note(QStringLiteral("engine at %1 of %2 s").arg(At).arg(Length));
            Media->SetDuration(Length);
            Media->SetPosition(At);
            break;
        }
        default:
            if (Chance(5)) {
                StartPackage();
            } else {
                Note(QStringLiteral("play at once"));
                QTest::mouseClick(In.PlayButton, Qt::LeftButton);
                if (!Media->Calls.filter(QStringLiteral("setURL")).isEmpty()) {
                    Media->QueuePlayState(PlayStates::Transitioning);
                    Media->QueuePlayState(PlayStates::Playing);
                }
            }
            break;
        }
    }

    void Expect(bool Condition, const char *What)
    {
        if (!Condition && Failure.isEmpty())
            Failure = QString::fromUtf8(What);
    }

    void CheckInvariants(const QStringList &Calls)
    {
        auto In = Inside(Form);
        const int Count = int(In.VideoIds.size());
        for (TLumoPanel *Button : {In.PlayButton, In.PauseButton, In.StopButton})
            Expect(Button->isEnabled() == (Count > 0), "Play, Pause and Stop are enabled exactly with a catalogue");
        if (In.ClipMode) {
            Expect(!In.NextButton->isEnabled() && !In.PrevButton->isEnabled(), "no Next or Prev in clip mode");
            Expect(In.Position >= 0, "the position is never negative in clip mode");
        } else {
            const int Index = In.CurrentVideo.isEmpty() ? 0 : Form->CatalogueIndexOf(In.CurrentVideo);
            Expect(In.NextButton->isEnabled() == (Count > 0 && Index < Count - 1), "Next follows the catalogue place");
            Expect(In.PrevButton->isEnabled() == (Count > 0 && Index > 0), "Prev follows the catalogue place");
        }
        Expect(In.PlayButton->Checked() == (In.PlayState == PlayStates::Playing),
               "Play is checked exactly while playing");
        Expect(In.PauseButton->Checked() == (In.PlayState == PlayStates::Paused),
               "Pause is checked exactly while paused");
        Expect(!In.AutoAdvance() || In.PlayState > PlayStates::Stopped, "the auto-advance flag is clear when stopped");
        Expect(In.UpdateDisplayTimer->isActive() == (In.PlayState > PlayStates::Stopped),
               "the display is polled exactly while playback is active");
        Expect(In.PositionTimer->isActive() || In.PendingSeek == 0, "a pending seek has its timer");
        Expect(!In.PositionTimer->isActive() || In.PositionTimerTicks() <= 201, "a pending seek ends after 202 ticks");
        Expect(!In.PlayTimer->isActive() || In.PlayState <= PlayStates::Stopped,
               "the next video is pending only while nothing plays");
        Expect(Calls.filter(QStringLiteral("setURL")).size() <= 1, "at most one opening per event");
        // A stop, by the user or by the engine, leaves the flag clear.
        Expect(!Calls.contains(QStringLiteral("stop")) || !In.AutoAdvance(),
               "the auto-advance flag is clear after a stop");
        Expect(In.PlayState != PlayStates::Stopped || In.Duration == 0, "the duration is 0 when stopped");
    }
};

TEST_F(UiWalk, EveryEventKeepsThePlayersInvariants)
{
    const quint64 Seed = EnvironmentNumber("TOVI_WALK_SEED", 20240611);
    const quint64 Events = EnvironmentNumber("TOVI_WALK_EVENTS", 100000);
    std::printf("walk of %llu events, seed %llu (TOVI_WALK_SEED=%llu replays it)\n", Events, Seed, Seed);
    Random.seed(Seed);
    StartPackage();
    for (quint64 Event = 1; Event <= Events; ++Event) {
        Media->TakeCalls();
        Step();
        CheckInvariants(Media->Calls);
        for (const QString &Call : Media->Calls) {
            if (Call.startsWith(QStringLiteral("setURL")))
                Loaded = true;
            else if (Call == QStringLiteral("stop"))
                Loaded = false;
        }
        if (!Failure.isEmpty()) {
            QString Story;
            for (const QString &Line : Recent)
                Story += QStringLiteral("\n  ") + Line;
            FAIL() << "seed " << Seed << ", event " << Event << ": " << Failure.toStdString()
                   << "\nlast events:" << Story.toStdString() << "\nreplay: TOVI_WALK_SEED=" << Seed
                   << " TOVI_WALK_EVENTS=" << Event;
        }
    }
    std::printf("%llu events, %d About windows, %lld message boxes\n", Events, Abouts, qlonglong(Dialogs.Asked.size()));
}

} // namespace
