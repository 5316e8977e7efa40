// TMainForm: keys, full screen, the mouse on the video, and the redraw of the
// video after a resize.

#include "app/TMainForm.h"

#include "controls/Lumocomponentutils.h"

#include <QKeyEvent>
#include <QTimer>

void TMainForm::FormKeyDown(int) {}

namespace {

// Up and Down move the volume by this many percent.
constexpr int VolumeKeyStep = 5;

} // namespace

void TMainForm::FormKeyUp(int Key)
{
    switch (Key) {
    case Qt::Key_Right: NextButtonClick(); break;
    case Qt::Key_Left: PrevButtonClick(); break;
    case Qt::Key_Space: TogglePlayback(); break;
    case Qt::Key_Escape: ToggleFullScreen(false); break;
    // The keys users know from other players, and the keyboard's media keys.
    case Qt::Key_F:
    case Qt::Key_F11: SwitchFullScreen(); break;
    case Qt::Key_M:
    case Qt::Key_VolumeMute: MuteButtonClick(); break;
    case Qt::Key_Up:
    case Qt::Key_VolumeUp: StepVolume(VolumeKeyStep); break;
    case Qt::Key_Down:
    case Qt::Key_VolumeDown: StepVolume(-VolumeKeyStep); break;
    case Qt::Key_Home: SeekToStart(); break;
    // Most keyboards have one play key, which plays and pauses.
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: TogglePlayback(); break;
    case Qt::Key_MediaPause: PausePlayback(); break;
    case Qt::Key_MediaStop: StopButtonClick(); break;
    case Qt::Key_MediaNext: NextButtonClick(); break;
    case Qt::Key_MediaPrevious: PrevButtonClick(); break;
    default: break;
    }
}

void TMainForm::TogglePlayback()
{
    if (PlayState <= PlayStates::Stopped)
        PlayButtonClick();
    else
        PauseButtonClick();
}

void TMainForm::ResumePlayback()
{
    // The Play button restarts a video that plays.
    if (PlayState != PlayStates::Playing)
        PlayButtonClick();
}

void TMainForm::PausePlayback()
{
    // The Pause button resumes a paused video and asks a stopped engine to pause.
    if (PlayState > PlayStates::Stopped && PlayState != PlayStates::Paused)
        PauseButtonClick();
}

void TMainForm::SeekToStart()
{
    // A press on the timeline while stopped would start the video.
    if (PlayState > PlayStates::Stopped)
        TimelinePress(0);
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
    SwitchFullScreen();
}

void TMainForm::SwitchFullScreen()
{
    bool On = false;
    WMP->fullScreen(On);
    ToggleFullScreen(!On);
}

void TMainForm::WMP_Click()
{
    ToggleFullScreen(false);
}

// The engine's newest state, which a pause, a resume or an end asked for or
// met just before may have changed without having been reported yet; the
// redraws that pause and play must go by it, not by PlayState.
int TMainForm::NewestPlayState() const
{
    int State = PlayState;
    if (WMP)
        WMP->playState(State);
    return State;
}

void TMainForm::ToggleFullScreen(bool On)
{
    if (!FullScreenEnabled)
        return;
    try {
        WMP->setFullScreen(On);
        // A resume asked for just before must not be paused again here.
        if (NewestPlayState() == PlayStates::Paused) {
            // Draws the paused picture again in the new presentation.
            WMP->play();
            WMP->pause();
        }
    } catch (...) {
        // Errors of the media control are dropped here.
    }
}

void TMainForm::WMPUTimerTimer()
{
    if (!WasShown())
        return;
    // A pause asked for just before, or the end of the video, must stay.
    const int State = NewestPlayState();
    WMP->RecreateWindow();
    if (State > PlayStates::Stopped) {
        WMP->pause();
        WMP->play();
        if (State == PlayStates::Paused)
            WMP->pause();
    }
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
        emit DisplayUpdated();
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
    emit DisplayUpdated();
}
