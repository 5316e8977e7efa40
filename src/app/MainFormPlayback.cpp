// TMainForm: the transport buttons, the reaction to the media control's play
// states, and the poll that keeps Duration and Position current and holds clip
// playback inside its window.

#include "app/TMainForm.h"

#include "app/StartupTrace.h"

#include "app/HResultCheck.h"
#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"

#include <QTimer>

void TMainForm::WMPPlayStateChange(int NewState)
{
    if (NewState == PlayStates::Playing)
        StartupTrace::Mark("playing");
    // The auto-advance flag still set means playback ended by itself.
    if (NewState == PlayStates::Stopped && AutoAdvance())
        StartPlayTimer();
    if (NewState > PlayStates::Stopped)
        UpdateDisplayTimer->start();
    else
        UpdateDisplayTimer->stop();
    PlayState = NewState;
    SetAutoAdvance(NewState > PlayStates::Stopped);
    // Written at every change, so a newly opened video takes the current setting.
    WMP->setMute(MuteButton->Checked());
    UpdateDisplay();
}

double TMainForm::ClipStartPosition() const
{
    return ClipMode ? StartTime : 0;
}

// The engine ends the clip itself at its end, exact to the frame; the poll's
// stop below stays for an engine that overshoots.
double TMainForm::ClipStopPosition() const
{
    return ClipMode && EndTime > 0 && EndTime > StartTime ? EndTime : 0;
}

// The clip's end reached: stopped as by the poll, so nothing follows.
void TMainForm::WMPStopPositionReached()
{
    StopButtonClick();
}

void TMainForm::PlayButtonClick()
{
    UpdateDisplay();
    int State = PlayStates::Undefined;
    if (WMP)
        WMP->playState(State);
    if (State == PlayStates::Paused) {
        try {
            WMP->play();
        } catch (...) {
            // A failed resume leaves things as they are.
        }
    } else {
        OpenVideo(QString(), 0, true);
    }
}

void TMainForm::PauseButtonClick()
{
    try {
        int State = PlayStates::Undefined;
        WMP->playState(State);
        if (State != PlayStates::Paused)
            WMP->pause();
        else
            WMP->play();
    } catch (...) {
        // Errors of the media control are dropped here.
    }
}

void TMainForm::StopButtonClick()
{
    // Cleared before the control stops, so a stop by the user (or by the end of
    // the clip window) never leads to the next video.
    SetAutoAdvance(false);
    try {
        WMP->stop();
        UpdateDisplay();
    } catch (...) {
        // Errors of the media control are dropped here.
    }
}

void TMainForm::UpdateDisplayTimerTimer()
{
    UpdateDisplay();
}

void TMainForm::UpdateDisplay()
{
    PollPlayback();
    DrawTime();
    DrawTimeline();
    emit DisplayUpdated();
}

void TMainForm::PollPlayback()
{
    PlayButton->SetChecked(PlayState == PlayStates::Playing);
    PauseButton->SetChecked(PlayState == PlayStates::Paused);
    if (PlayState == PlayStates::Undefined)
        return;
    if (PlayState == PlayStates::Paused || PlayState == PlayStates::Playing) {
        try {
            INTFCHECK(WMP);
            double Length = 0;
            bool HasItem = false;
            HRCHECK(WMP->currentItem(HasItem));
            if (HasItem)
                HRCHECK(WMP->duration(Length));
            if (Length > Duration)
                Duration = Length;
            double Now = 0;
            HRCHECK(WMP->currentPosition(Now));
            Position = Now;
            if (!ClipMode)
                return;
            // The flag is already 0 while a stop is under way: the engine reports
            // the stopped state later, and the poll that the stop runs itself
            // must not stop again, and again.
            if (EndTime != 0 && Position > EndTime) {
                if (AutoAdvance())
                    StopButtonClick();
            } else if (StartTime != 0 && Position < StartTime && Duration != 0)
                SeekTo(0);
            // Never below 0, as in SeekTo.
            Position = qMax(0.0, Position - StartTime);
        } catch (...) {
            // The first error ends the poll; the display keeps its last values.
        }
        return;
    }
    if (PlayState == PlayStates::Stopped)
        Duration = 0;
}
