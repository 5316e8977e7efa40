// Every button, key, menu item and mouse gesture of the window reaches the
// player's operation that does what it says: the same engine calls and the
// same status as the operation called directly, from the same start.

#include "controls/Lumopanel.h"
#include "controls/TImage.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "support/RowName.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// One gesture paired with the operation it should come to. ByTheWindow drives the form as a user
// would, ByThePlayer calls the player directly, and the test runs each from its own fresh start
// and compares the two results. A new gesture needs only a new row. PrintTo makes a failing case
// print its name, since googletest would otherwise dump the bytes of the two function objects.
struct RouteRow
{
    const char *Name;
    std::function<void(TMainForm &)> ByTheWindow;
    std::function<void(Player &)> ByThePlayer;

    friend void PrintTo(const RouteRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// Runs an action from a start that is the same each time. Run is called twice in one test, so it
// begins with Start and leaves nothing from the first action to colour the second.
class Routing : public PlayerFixture, public ::testing::WithParamInterface<RouteRow>
{
protected:
    // A window on the middle video, playing 40 s into 100, in full screen;
    // then Act, and what the engine was told and the status afterwards.
    std::pair<QStringList, PlayerStatus> Run(const std::function<void()> &Act)
    {
        Start();
        // The middle video has a neighbour on both sides, Intro before it and Advanced after it,
        // so both the previous and the next rows have somewhere to go.
        Form->Core().OpenVideo(QStringLiteral("Basics"), 0, true);
        Media->SetDuration(100);
        // At 40 s a jump of 10 s lands inside the video either way, on 30 or on 50. The place also
        // lies in the second chapter, which runs from 30 to 60, so there is a chapter to go to on
        // either side.
        Media->SetPosition(40);
        Media->EmitPlayState(PlayStates::Playing);
        // Starting in full screen makes the rows for Escape and the single click, which ask for
        // full screen off, a real change of the status.
        Form->Core().ToggleFullScreen(true);
        // With caption tracks and chapters, for the learner's controls.
        Media->SetTracks(TrackKind::Caption, {{2, QStringLiteral("lesson.srt"), QString(), false}});
        Media->SetChapters({{0, QStringLiteral("One")}, {30, QStringLiteral("Two")}, {60, QStringLiteral("Three")}});
        // Lets through whatever the setup left in the event queue. It has to come before the log
        // is emptied, or late calls of the setup would be counted as the action's.
        QCoreApplication::processEvents();
        // Empties the log of the setup's own calls, so that the list returned below holds only
        // what Act caused.
        Media->TakeCalls();
        Act();
        // A braced list is evaluated from left to right, so the calls are taken before the status
        // is read.
        return {Media->TakeCalls(), Form->Core().Status()};
    }
};

void Click(QWidget *Control)
{
    // Given no position, QTest clicks the centre of the widget.
    QTest::mouseClick(Control, Qt::LeftButton);
}

// A key pressed and released on the window, as the keyboard sends it (QTest
// types only keys that have a character).
void Key(TMainForm &Form, Qt::Key Pressed)
{
    // The window acts on the release of a key, so a press alone would do nothing. Both events go
    // straight to the form, whichever widget has the focus, and sendEvent returns only after they
    // are handled, which is why they may live on the stack.
    QKeyEvent Press(QEvent::KeyPress, Pressed, Qt::NoModifier);
    QKeyEvent Release(QEvent::KeyRelease, Pressed, Qt::NoModifier);
    QCoreApplication::sendEvent(&Form, &Press);
    QCoreApplication::sendEvent(&Form, &Release);
}

TEST_P(Routing, ReachesItsOperation)
{
    // The lambdas below look Form up only when they run, which is after the Start inside Run. A
    // reference to the form taken out here would belong to the time before that Start.
    const RouteRow &Row = GetParam();
    const auto [WindowCalls, WindowStatus] = Run([&] { Row.ByTheWindow(*Form); });
    const auto [PlayerCalls, PlayerStatus] = Run([&] { Row.ByThePlayer(Form->Core()); });
    // From this start every operation tells the engine something.
    EXPECT_FALSE(PlayerCalls.isEmpty());
    EXPECT_EQ(WindowCalls, PlayerCalls);
    // Compared with == inside EXPECT_TRUE, so a failure tells only that the two statuses differ
    // and not in which field.
    EXPECT_TRUE(WindowStatus == PlayerStatus);
}

// The item of the menu on the video whose text begins with Text, in the
// submenu named Submenu (none: the menu itself), as the menu shows it.
void TriggerMenuItem(TMainForm &Form, const char *Submenu, const QString &Text)
{
    // The menu is filled before the search, because items are found by the text they carry at this
    // moment, such as the caption track's file name.
    Form.FillVideoMenu();
    auto *Menu = Form.findChild<QMenu *>(QStringLiteral("VideoMenu"));
    // Submenus are found by object name and not by title. With a null Submenu the search stays in
    // the top menu, as the full screen row needs.
    if (Submenu)
        Menu = Menu->findChild<QMenu *>(QLatin1String(Submenu));
    // This and the FAIL below leave only this helper. The test that called it goes on to its
    // comparisons, already marked as failed.
    ASSERT_TRUE(Menu);
    for (QAction *Item : Menu->actions()) {
        // Matching the beginning is enough, so whatever follows in the item's text does not
        // matter. The first match in menu order wins, so a row's text must not also begin an
        // earlier item.
        if (Item->text().startsWith(Text)) {
            Item->trigger();
            return;
        }
    }
    FAIL() << "no item " << Text.toStdString();
}

// The wheel over the timeline, or over the volume slider.
void Wheel(TMainForm &Form, int Eighths, bool OverVolume = false)
{
    TImage *Bar = OverVolume ? Inside(Form).VolSliderImage : Inside(Form).TimelineImage;
    // Qt counts a wheel turn in eighths of a degree and a usual notch is 15 degrees, hence 120.
    // The rows that send -60 twice expect one step down in total: the two halves add up to -120,
    // and a step for each half would make one too many.
    QWheelEvent Turn(QPointF(10, 4), Bar->mapToGlobal(QPointF(10, 4)), QPoint(), QPoint(0, Eighths), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Bar, &Turn);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, Routing, ::testing::Values(
    RouteRow{"play_button", [](TMainForm &F) { Click(Inside(F).PlayButton); }, [](Player &P) { P.Play(); }},
    RouteRow{"pause_button", [](TMainForm &F) { Click(Inside(F).PauseButton); }, [](Player &P) { P.Pause(); }},
    RouteRow{"stop_button", [](TMainForm &F) { Click(Inside(F).StopButton); }, [](Player &P) { P.Stop(); }},
    RouteRow{"next_button", [](TMainForm &F) { Click(Inside(F).NextButton); }, [](Player &P) { P.Next(); }},
    RouteRow{"prev_button", [](TMainForm &F) { Click(Inside(F).PrevButton); }, [](Player &P) { P.Previous(); }},
    RouteRow{"mute_button", [](TMainForm &F) { Click(Inside(F).MuteButton); }, [](Player &P) { P.ToggleMute(); }},
    RouteRow{"space", [](TMainForm &F) { Key(F, Qt::Key_Space); }, [](Player &P) { P.TogglePlayback(); }},
    RouteRow{"right", [](TMainForm &F) { Key(F, Qt::Key_Right); }, [](Player &P) { P.Next(); }},
    RouteRow{"left", [](TMainForm &F) { Key(F, Qt::Key_Left); }, [](Player &P) { P.Previous(); }},
    RouteRow{"escape", [](TMainForm &F) { Key(F, Qt::Key_Escape); }, [](Player &P) { P.ToggleFullScreen(false); }},
    RouteRow{"f", [](TMainForm &F) { Key(F, Qt::Key_F); }, [](Player &P) { P.SwitchFullScreen(); }},
    RouteRow{"f11", [](TMainForm &F) { Key(F, Qt::Key_F11); }, [](Player &P) { P.SwitchFullScreen(); }},
    RouteRow{"m", [](TMainForm &F) { Key(F, Qt::Key_M); }, [](Player &P) { P.ToggleMute(); }},
    RouteRow{"up", [](TMainForm &F) { Key(F, Qt::Key_Up); }, [](Player &P) { P.StepVolume(5); }},
    RouteRow{"down", [](TMainForm &F) { Key(F, Qt::Key_Down); }, [](Player &P) { P.StepVolume(-5); }},
    RouteRow{"home", [](TMainForm &F) { Key(F, Qt::Key_Home); }, [](Player &P) { P.SeekToStart(); }},
    RouteRow{"media_play", [](TMainForm &F) { Key(F, Qt::Key_MediaPlay); }, [](Player &P) { P.TogglePlayback(); }},
    RouteRow{"media_pause", [](TMainForm &F) { Key(F, Qt::Key_MediaPause); }, [](Player &P) { P.PausePlayback(); }},
    RouteRow{"media_stop", [](TMainForm &F) { Key(F, Qt::Key_MediaStop); }, [](Player &P) { P.Stop(); }},
    RouteRow{"media_next", [](TMainForm &F) { Key(F, Qt::Key_MediaNext); }, [](Player &P) { P.Next(); }},
    RouteRow{"media_previous", [](TMainForm &F) { Key(F, Qt::Key_MediaPrevious); }, [](Player &P) { P.Previous(); }},
    RouteRow{"volume_mute", [](TMainForm &F) { Key(F, Qt::Key_VolumeMute); }, [](Player &P) { P.ToggleMute(); }},
    RouteRow{"volume_up", [](TMainForm &F) { Key(F, Qt::Key_VolumeUp); }, [](Player &P) { P.StepVolume(5); }},
    RouteRow{"volume_down", [](TMainForm &F) { Key(F, Qt::Key_VolumeDown); }, [](Player &P) { P.StepVolume(-5); }},
    RouteRow{"video_click", [](TMainForm &F) { emit F.VideoSurfaceInput().click(); },
             [](Player &P) { P.ToggleFullScreen(false); }},
    RouteRow{"video_double_click", [](TMainForm &F) { emit F.VideoSurfaceInput().doubleClick(); },
             [](Player &P) { P.SwitchFullScreen(); }},
    RouteRow{"menu_item", [](TMainForm &F) {
                 // The popup is opened before an item is picked. Index 2 is the third video,
                 // Advanced, which is not the one playing, so the choice has to open something.
                 F.PopupMenuPopup();
                 Inside(F).PopupMenu->actions().at(2)->trigger();
             },
             [](Player &P) { P.OpenVideo(QStringLiteral("Advanced"), 0, true); }},
    RouteRow{"timeline_press", [](TMainForm &F) {
                 // The middle of a bar of even width: a half exactly.
                 TImage *Bar = Inside(F).TimelineImage;
                 // With a width of 566 the press falls at 283, which is 0.5 of the bar. The
                 // player's side of this row only presses, so the release must add no engine call
                 // of its own.
                 QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(Bar->width() / 2, 4));
                 QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(Bar->width() / 2, 4));
             },
             [](Player &P) { P.TimelinePress(0.5); }},
    RouteRow{"volume_slider", [](TMainForm &F) {
                 TImage *Slider = Inside(F).VolSliderImage;
                 // The left end of the slider stands for volume 0. As on the timeline, the release
                 // at the same point must not add a second write.
                 QTest::mousePress(Slider, Qt::LeftButton, {}, QPoint(0, 4));
                 QTest::mouseRelease(Slider, Qt::LeftButton, {}, QPoint(0, 4));
             },
             [](Player &P) { P.SetVolume(0); }},
    RouteRow{"j", [](TMainForm &F) { Key(F, Qt::Key_J); }, [](Player &P) { P.SeekBy(-10); }},
    RouteRow{"l", [](TMainForm &F) { Key(F, Qt::Key_L); }, [](Player &P) { P.SeekBy(10); }},
    RouteRow{"bracket_left", [](TMainForm &F) { Key(F, Qt::Key_BracketLeft); }, [](Player &P) { P.StepSpeed(-1); }},
    RouteRow{"bracket_right", [](TMainForm &F) { Key(F, Qt::Key_BracketRight); }, [](Player &P) { P.StepSpeed(1); }},
    RouteRow{"backspace", [](TMainForm &F) { Key(F, Qt::Key_Backspace); }, [](Player &P) { P.ResetSpeed(); }},
    RouteRow{"c", [](TMainForm &F) { Key(F, Qt::Key_C); }, [](Player &P) { P.ToggleCaptions(); }},
    RouteRow{"v", [](TMainForm &F) { Key(F, Qt::Key_V); }, [](Player &P) { P.CycleCaptions(); }},
    RouteRow{"b", [](TMainForm &F) { Key(F, Qt::Key_B); }, [](Player &P) { P.CycleAudio(); }},
    RouteRow{"page_up", [](TMainForm &F) { Key(F, Qt::Key_PageUp); }, [](Player &P) { P.PreviousChapter(); }},
    RouteRow{"page_down", [](TMainForm &F) { Key(F, Qt::Key_PageDown); }, [](Player &P) { P.NextChapter(); }},
    RouteRow{"wheel_up_a_notch", [](TMainForm &F) { Wheel(F, 120); }, [](Player &P) { P.SeekBy(5); }},
    RouteRow{"wheel_down_two_half_notches", [](TMainForm &F) { Wheel(F, -60); Wheel(F, -60); },
             [](Player &P) { P.SeekBy(-5); }},
    RouteRow{"volume_wheel_up_a_notch", [](TMainForm &F) { Wheel(F, 120, true); }, [](Player &P) { P.StepVolume(5); }},
    RouteRow{"volume_wheel_down_two_half_notches", [](TMainForm &F) { Wheel(F, -60, true); Wheel(F, -60, true); },
             [](Player &P) { P.StepVolume(-5); }},
    RouteRow{"menu_slower", [](TMainForm &F) { TriggerMenuItem(F, "SpeedMenu", "Slower"); },
             [](Player &P) { P.StepSpeed(-1); }},
    RouteRow{"menu_speed", [](TMainForm &F) { TriggerMenuItem(F, "SpeedMenu", "1.75"); },
             [](Player &P) { P.SetSpeed(1.75); }},
    RouteRow{"menu_caption_track", [](TMainForm &F) { TriggerMenuItem(F, "CaptionsMenu", "lesson.srt"); },
             [](Player &P) { P.ChooseCaption(2); }},
    RouteRow{"menu_next_chapter", [](TMainForm &F) { TriggerMenuItem(F, "ChaptersMenu", "Next"); },
             [](Player &P) { P.NextChapter(); }},
    RouteRow{"menu_chapter", [](TMainForm &F) { TriggerMenuItem(F, "ChaptersMenu", "Two"); },
             [](Player &P) { P.GoToChapter(1); }},
    RouteRow{"menu_full_screen", [](TMainForm &F) { TriggerMenuItem(F, nullptr, "Full screen"); },
             [](Player &P) { P.SwitchFullScreen(); }}),
    RowName());
// clang-format on

} // namespace
