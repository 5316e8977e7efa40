// A random walk through the main window: clicks, double clicks and drags on
// every control, keys, resizes, full screen, timer ticks and the engine's
// states in any order its contract allows (queued states, stops in the same
// turn), drawn from a seeded generator, with the player's invariants checked
// after every event. TOVI_WALK_SEED replays a seed, TOVI_WALK_EVENTS sets the
// number of events.

#include "controls/Lumopanel.h"
#include "controls/TImage.h"
#include "player/Application.h"
#include "support/PlayerFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/Walk.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Drives a real main window with drawn events and compares its buttons with the player behind it
// after each one. StartPackage builds the window and its player, Step performs one event, and
// CheckInvariants reads the widgets directly, so they must be up to date without a further turn of
// the event loop. StartPackage also runs in the middle of a walk and replaces Form and Media, so
// nothing taken from the old window may be kept from one step to the next. The order of the draws
// is part of what a seed means: adding or moving a Pick or Chance gives the same seed another
// walk.
class UiWalk : public PlayerFixture, public Walk
{
protected:
    ScriptedDialogs Dialogs;
    // Counted over the whole walk; a new package doesn't reset it.
    int Abouts = 0;

    // A window on a package drawn from the generator: catalogue size, missing
    // files, clip mode with or without times, auto-play.
    void StartPackage()
    {
        // The old window goes first. Left to the assignment below, it would still be alive while
        // the new one is constructed and the catalogue is rewritten.
        Form.reset();
        int Count = 0;
        const QStringList Ids = AnyCatalogue(Count);
        const QByteArray More = AnySettings();
        const QStringList Parameters = AnyClipWords(Package.PathOf(QStringLiteral("Video/Clip0.mp4")), false);
        // The catalogue is written, and a clip perhaps removed, before the window is made, so the
        // window starts on the finished folder.
        Package.WriteCatalogue(Ids, More);
        // A catalogue entry whose file is missing plays nothing.
        if (Count > 1 && Chance(30))
            QFile::remove(Package.PathOf(QStringLiteral("Video/Clip%1.mp4").arg(Pick(Count))));
        StartupEnvironment Startup = Package.Environment(Parameters);
        // Counts the request instead of opening a window, so the walk isn't held up by it.
        Startup.ShowAbout = [this](QWidget *) { ++Abouts; };
        Form = std::make_unique<TMainForm>(Startup);
        Form->resize(800, 500);
        Form->show();
        // Step and the test loop talk to the engine through this pointer, so it has to be taken
        // again for each new window.
        Media = Package.Media;
        Loaded = false;
        Note(QStringLiteral("package of %1 videos, %2, words: %3")
                 .arg(Count)
                 .arg(QString::fromUtf8(More).simplified(), Parameters.join(u' ')));
    }

    // Draws without asking whether the button is enabled, so clicks on disabled buttons belong to
    // the walk too.
    TLumoPanel *AnyButton()
    {
        auto In = Inside(Form);
        TLumoPanel *const Buttons[] = {In.PlayButton, In.StopButton,  In.PauseButton, In.PrevButton, In.NextButton,
                                       In.WebButton,  In.AboutButton, In.CBoxButton,  In.MuteButton};
        return Buttons[Pick(std::size(Buttons))];
    }

    // What the event loop would run for the window's timer if it fires now,
    // under the guard its connection runs it with.
    void TickWindow()
    {
        if (Inside(Form).WMPUTimer->isActive())
            Application::Guarded([&] { Form->WMPUTimerTimer(); });
    }

    // Both ends are in the control's own coordinates and may lie outside it. With three moves from
    // 10 to 40 the mouse passes 20, 30 and 40; with none, the release arrives at ToX without any
    // move before it.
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

    // The doubled cases (button click, timeline drag, timer ticks) come up twice as often as the
    // others. After StartPackage in the last case, In still belongs to the destroyed window and
    // must not be used.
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
            // The button's top left corner is (0, 0), so this point is outside it whatever its
            // size.
            QTest::mouseMove(Button, QPoint(-20, -20));
            QTest::mouseRelease(Button, Qt::LeftButton, {}, QPoint(-20, -20));
            break;
        }
        case 4:
        case 5: {
            const int Width = In.TimelineImage->width();
            // Presses reach up to 20 pixels beyond the ends and releases up to 40: a width of 300
            // gives -20 to 319 for From and -40 to 339 for To.
            const int From = int(Pick(Width + 40)) - 20;
            const int To = int(Pick(Width + 80)) - 40;
            Note(QStringLiteral("drag the timeline from %1 to %2").arg(From).arg(To));
            PressAndRelease(In.TimelineImage, From, To);
            break;
        }
        case 6: {
            const int X = int(Pick(In.TimelineImage->width()));
            // Press and release are separate events here, so other events can fall in the middle
            // of a drag.
            if (In.TimelineDragging) {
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
            // Some presses hold Alt, so Return, for one, comes both alone and as Alt+Return.
            QTest::keyClick(Form.get(), Qt::Key(Key), Chance(20) ? Qt::AltModifier : Qt::NoModifier);
            break;
        }
        case 9: {
            const int Key = AnyKey();
            Note(QStringLiteral("key %1 on the video").arg(Key, 0, 16));
            // The signals are emitted directly, with no key event sent to a widget first.
            emit Form->VideoSurfaceInput().keyDown(Key);
            emit Form->VideoSurfaceInput().keyUp(Key);
            break;
        }
        case 10:
            if (Chance(50)) {
                Note(QStringLiteral("double click on the video"));
                emit Form->VideoSurfaceInput().doubleClick();
            } else {
                Note(QStringLiteral("click on the video"));
                emit Form->VideoSurfaceInput().click();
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
            // Read after the click, so this is the menu as the click leaves it; it may be empty.
            const QList<QAction *> Items = In.PopupMenu->actions();
            if (!Items.isEmpty() && Chance(70)) {
                QAction *Item = Items[qsizetype(Pick(Items.size()))];
                Note(QStringLiteral("choose ") + Item->text());
                // Closed before the action runs, as when a user picks an item. The second hide
                // below serves the path where nothing is chosen.
                In.PopupMenu->hide();
                Item->trigger();
            }
            In.PopupMenu->hide();
            break;
        }
        case 13:
        case 14: {
            Note(QStringLiteral("timer ticks"));
            TickPlayer(Form->Core());
            if (Chance(50))
                TickWindow();
            break;
        }
        case 15: EngineReports(*Media); break;
        case 16:
            if (EngineQueues(*Media) && Chance(30)) {
                Note(QStringLiteral("stop in the same turn"));
                // Follows at once, with no turn of the event loop between the queueing and the
                // stop.
                QTest::mouseClick(In.StopButton, Qt::LeftButton);
            }
            break;
        case 17:
            Note(QStringLiteral("event loop turn"));
            // Delivers posted events only; it fires no timers.
            QCoreApplication::sendPostedEvents();
            break;
        case 18: EngineMoves(*Media); break;
        default:
            if (Chance(5)) {
                StartPackage();
            } else {
                Note(QStringLiteral("play at once"));
                QTest::mouseClick(In.PlayButton, Qt::LeftButton);
                // Calls was emptied before this step, so a setURL in it comes from this click.
                // Only then does the engine answer with states.
                if (!Media->Calls.filter(QStringLiteral("setURL")).isEmpty()) {
                    Media->QueuePlayState(PlayStates::Transitioning);
                    Media->QueuePlayState(PlayStates::Playing);
                }
            }
            break;
        }
    }

    void CheckInvariants(const QStringList &Calls)
    {
        auto In = Inside(Form);
        const Player &Core = Form->Core();
        const PlayStates State = Core.Status().PlayState;
        const int Count = Core.Videos().size();
        for (TLumoPanel *Button : {In.PlayButton, In.PauseButton, In.StopButton})
            Expect(Button->isEnabled() == (Count > 0), "Play, Pause and Stop are enabled exactly with a catalogue");
        // Clip mode overrides the catalogue: both buttons stay off however many videos there are.
        if (Core.CurrentClip().ClipMode) {
            Expect(!In.NextButton->isEnabled() && !In.PrevButton->isEnabled(), "no Next or Prev in clip mode");
            Expect(Core.ShownPosition() >= 0, "the position is never negative in clip mode");
        } else {
            const QString Current = Core.CurrentVideoId();
            // No current video counts as place 0. With three videos, place 0 offers only Next,
            // place 1 both and place 2 only Prev; a single video offers neither.
            const int Index = Current.isEmpty() ? 0 : Core.CatalogueIndexOf(Current);
            Expect(In.NextButton->isEnabled() == (Count > 0 && Index < Count - 1), "Next follows the catalogue place");
            Expect(In.PrevButton->isEnabled() == (Count > 0 && Index > 0), "Prev follows the catalogue place");
        }
        // In any other state, such as Transitioning, neither Play nor Pause may be checked.
        Expect(In.PlayButton->Checked() == (State == PlayStates::Playing), "Play is checked exactly while playing");
        Expect(In.PauseButton->Checked() == (State == PlayStates::Paused), "Pause is checked exactly while paused");
        ExpectPlayerKeepsTime(Core, Calls);
    }
};

TEST_F(UiWalk, EveryEventKeepsThePlayersInvariants)
{
    const quint64 Seed = Walk::EnvironmentNumber("TOVI_WALK_SEED", 20240611);
    const quint64 Events = Walk::EnvironmentNumber("TOVI_WALK_EVENTS", 100000);
    std::printf("walk of %llu events, seed %llu (TOVI_WALK_SEED=%llu replays it)\n", Events, Seed, Seed);
    // Must come before StartPackage, which already draws from the generator.
    Random.seed(Seed);
    StartPackage();
    for (quint64 Event = 1; Event <= Events; ++Event) {
        // Empties the record, so the checks below see the calls of this event alone.
        Media->TakeCalls();
        Step();
        FollowWait(Form->Core());
        // Media is read anew here because Step may have replaced it along with the window.
        CheckInvariants(Media->Calls);
        TrackLoads(Media->Calls);
        // Looked at once per event, after all the checks; the first failing event ends the walk.
        if (!Failure.isEmpty())
            FAIL() << Report(Seed, Event);
    }
    std::printf("%llu events, %d About windows, %lld message boxes\n", Events, Abouts, qlonglong(Dialogs.Asked.size()));
}

} // namespace
