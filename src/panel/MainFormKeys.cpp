// TMainForm: keys, full screen, the mouse on the video, and the redraw of the
// video after a resize.

#include "app/TMainForm.h"

#include "controls/Lumocomponentutils.h"

#include <QKeyEvent>
#include <QTimer>

void TMainForm::FormKeyDown(int) {}

void TMainForm::FormKeyUp(int Key)
{
    switch (Key) {
    case Qt::Key_Right: NextButtonClick(); break;
    case Qt::Key_Left: PrevButtonClick(); break;
    case Qt::Key_Space:
        if (PlayState <= PlayStates::Stopped)
            PlayButtonClick();
        else
            PauseButtonClick();
        break;
    case Qt::Key_Escape: ToggleFullScreen(false); break;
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
    bool On = false;
    WMP->fullScreen(On);
    ToggleFullScreen(!On);
}

void TMainForm::WMP_Click()
{
    ToggleFullScreen(false);
}

void TMainForm::ToggleFullScreen(bool On)
{
    if (!FullScreenEnabled)
        return;
    try {
        WMP->setFullScreen(On);
        if (PlayState == PlayStates::Paused) {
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
    const int State = PlayState;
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
}
