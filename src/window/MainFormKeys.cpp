// TMainForm: keys, full screen, the mouse on the video, and the redraw of the
// video after a resize. The keys act on the player, as the buttons do.

#include "window/TMainForm.h"

#include "controls/Lumocomponentutils.h"

#include <QKeyEvent>
#include <QTimer>

void TMainForm::FormKeyDown(int) {}

namespace {

// Up and Down move the volume by this many percent.
constexpr int VolumeKeyStep = 5;
// J and L seek back and forward by this many seconds.
constexpr double SeekKeyStep = 10;

} // namespace

void TMainForm::FormKeyUp(int Key)
{
    switch (Key) {
    case Qt::Key_Right: NextButtonClick(); break;
    case Qt::Key_Left: PrevButtonClick(); break;
    case Qt::Key_Space: Playback->TogglePlayback(); break;
    case Qt::Key_Escape: Playback->ToggleFullScreen(false); break;
    // The keys users know from other players, and the keyboard's media keys.
    case Qt::Key_F:
    case Qt::Key_F11: Playback->SwitchFullScreen(); break;
    case Qt::Key_M:
    case Qt::Key_VolumeMute: MuteButtonClick(); break;
    case Qt::Key_Up:
    case Qt::Key_VolumeUp: Playback->StepVolume(VolumeKeyStep); break;
    case Qt::Key_Down:
    case Qt::Key_VolumeDown: Playback->StepVolume(-VolumeKeyStep); break;
    case Qt::Key_Home: Playback->SeekToStart(); break;
    // Most keyboards have one play key, which plays and pauses.
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: Playback->TogglePlayback(); break;
    case Qt::Key_MediaPause: Playback->PausePlayback(); break;
    case Qt::Key_MediaStop: StopButtonClick(); break;
    case Qt::Key_MediaNext: NextButtonClick(); break;
    case Qt::Key_MediaPrevious: PrevButtonClick(); break;
    // The learner's controls, on the keys web players use.
    case Qt::Key_J: Playback->SeekBy(-SeekKeyStep); break;
    case Qt::Key_L: Playback->SeekBy(SeekKeyStep); break;
    case Qt::Key_BracketLeft: Playback->StepSpeed(-1); break;
    case Qt::Key_BracketRight: Playback->StepSpeed(1); break;
    case Qt::Key_Backspace: Playback->ResetSpeed(); break;
    case Qt::Key_C: Playback->ToggleCaptions(); break;
    // The next caption track and sound track, on the keys of VLC.
    case Qt::Key_V: Playback->CycleCaptions(); break;
    // A frame forward and back while paused, on the keys of mpv.
    case Qt::Key_Period: Playback->StepFrame(false); break;
    case Qt::Key_Comma: Playback->StepFrame(true); break;
    case Qt::Key_B: Playback->CycleAudio(); break;
    case Qt::Key_PageUp: Playback->PreviousChapter(); break;
    case Qt::Key_PageDown: Playback->NextChapter(); break;
    case Qt::Key_A: Playback->MarkLoop(); break;
    case Qt::Key_S: CopyFrame(); break;
    case Qt::Key_T: ToggleTranscript(); break;
    default: break;
    }
}

void TMainForm::WMPKeyDown(int Key)
{
    FormKeyDown(Key);
}

void TMainForm::WMPKeyUp(int Key)
{
    FormKeyUp(Key);
}

void TMainForm::WMPDoubleClick()
{
    Playback->SwitchFullScreen();
}

void TMainForm::WMP_Click()
{
    Playback->ToggleFullScreen(false);
}

// The size has settled: the video draws itself again at the new size, in
// whatever state it is. Nothing pauses or plays for it, so nobody watching the
// state (the buttons, the desktop, the screen saver) sees a resize.
void TMainForm::WMPUTimerTimer()
{
    // Before the first showing the engine is left alone, and the timer runs on.
    if (!Shown)
        return;
    if (WMP)
        WMP->RedrawVideo();
    WMPUTimer->stop();
}

void TMainForm::ApplicationEvents1Message(QEvent *Message)
{
    // Keys held with Alt reach the key handlers as plain keys.
    if (Message->type() == QEvent::KeyPress || Message->type() == QEvent::KeyRelease) {
        auto *Key = static_cast<QKeyEvent *>(Message);
        if (Key->modifiers() & Qt::AltModifier)
            Key->setModifiers(Key->modifiers() & ~Qt::AltModifier);
    }
}

void TMainForm::PresentFullScreen(bool On)
{
    if (On == isFullScreen()) {
        ControlPanel->setVisible(!On);
        PlaceTranscript();
        return;
    }
    if (On) {
        WasMaximized = isMaximized();
        ControlPanel->hide();
        showFullScreen();
    } else {
        ControlPanel->show();
        if (WasMaximized)
            showMaximized();
        else
            showNormal();
    }
    PlaceTranscript();
}
