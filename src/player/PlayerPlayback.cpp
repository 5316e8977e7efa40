// Player: the transport, the reaction to the engine's play states, and the
// poll that keeps Duration and Position current and holds clip playback inside
// its window. The poll runs only while the position can move by itself; paused,
// the engine's news of a landed seek or a length now known is read instead, and
// nothing runs meanwhile.

#include "player/Player.h"

#include "player/Application.h"
#include "player/HResultCheck.h"
#include "player/StartupTrace.h"

#include <QTimer>

namespace {

// The engine's length of the current media, or of the media that just ended;
// 0 while unknown. Read without CheckHResult: nobody waits for an answer box.
double EngineLength(MediaControl *Engine)
{
    bool HasItem = false;
    double Length = 0;
    if (Engine && Engine->currentItem(HasItem) >= 0 && HasItem && Engine->duration(Length) >= 0)
        return Length;
    return 0;
}

} // namespace

void Player::WMPPlayStateChange(PlayStates NewState)
{
    if (NewState == PlayStates::Playing)
        StartupTrace::Mark("playing");
    // The flag still set: playback ended by itself, the video is watched, and
    // what follows is decided once, until the engine reports on the next video.
    // A file that reached into the clip played it, though it may end before a
    // poll read its length. It stands at its start again, as the emptied
    // timeline shows (a stop by the user keeps its time).
    std::optional<EndAction> Decided;
    if (HasEnded(NewState) && AutoAdvance) {
        RememberPlace(true);
        ReachedClip = ReachedClip || EngineLength(WMP) > Clip.StartTime;
        Ending = Decided = ActionAtEnd(Clip.ClipMode, ReachedClip, NextPlace().has_value());
        Position = NewState == PlayStates::Stopped ? 0 : Position;
    } else if (!IsIdle(NewState)) {
        Ending.reset();
    }
    // Every end but an unreachable clip's runs PlayTimer, which opens what
    // follows, if anything does.
    if (NewState == PlayStates::Stopped && Decided && Decided != EndAction::ReportUnreachable)
        StartPlayTimer();
    if (CanMove(NewState))
        UpdateDisplayTimer->start();
    else
        UpdateDisplayTimer->stop();
    // The video a hand was dragging along is gone.
    if (IsIdle(NewState))
        ScrubPlace.reset();
    PlayState = NewState;
    // Once reported, an unreachable clip is no end again.
    AutoAdvance = !IsIdle(NewState) && Decided != EndAction::ReportUnreachable;
    // Written at every change, so a newly opened video takes the current setting.
    if (WMP)
        WMP->setMute(Mute);
    UpdateDisplay();
    // The state is settled: a box's own event loop may deliver the states
    // that follow.
    if (Decided == EndAction::ReportUnreachable) {
        Application::ShowException(tr("%1 cannot play from %2 s: the video ends before that")
                                       .arg(CurrentVideo, QString::number(Clip.StartTime)));
    }
    // A file the engine cannot open is said once, and what would follow its
    // end follows (in clip mode that would be the same file again).
    if (NewState == PlayStates::Ready && (PlainFiles || !Clip.ClipMode))
        CurrentFileFailed(tr("it is not a video that Tovi can play"));
}

// The clip's end reached: stopped as by the poll, so nothing follows. The end
// of an A-B loop opens the loop again.
void Player::WMPStopPositionReached()
{
    if (LoopStart && LoopEnd)
        OpenAgain(*LoopStart, *LoopEnd);
    else
        Stop();
}

PlayStates Player::NewestPlayState() const
{
    PlayStates State = PlayState;
    if (WMP)
        WMP->playState(State);
    return State;
}

void Player::Play()
{
    UpdateDisplay();
    PlayStates State = PlayStates::Undefined;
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

void Player::Pause()
{
    if (!WMP)
        return;
    try {
        PlayStates State = PlayStates::Undefined;
        WMP->playState(State);
        if (State != PlayStates::Paused)
            WMP->pause();
        else
            WMP->play();
    } catch (...) {
        // Errors of the media control are dropped here.
    }
}

void Player::Stop()
{
    // Cleared before the engine stops, so a stop by the user (or by the end of
    // the clip window) never leads to the next video; a next video already
    // on its way is cancelled too.
    AutoAdvance = false;
    Ending.reset();
    PlayTimer->stop();
    RememberPlace();
    ClearLoop(false);
    if (!WMP)
        return;
    try {
        WMP->stop();
        UpdateDisplay();
    } catch (...) {
        // Errors of the media control are dropped here.
    }
}

void Player::TogglePlayback()
{
    // A file that ended or cannot be played is opened again, as while stopped.
    if (IsOpen(PlayState))
        Pause();
    else
        Play();
}

void Player::ResumePlayback()
{
    // Play restarts a video that plays.
    if (PlayState != PlayStates::Playing)
        Play();
}

void Player::PausePlayback()
{
    // Pause resumes a paused video and asks a stopped engine to pause.
    if (CanMove(PlayState))
        Pause();
}

void Player::StepFrame(bool Back)
{
    if (PlayState == PlayStates::Paused && WMP)
        WMP->stepFrame(Back);
}

void Player::UpdateDisplayTimerTimer()
{
    UpdateDisplay();
    RememberWhilePlaying();
}

void Player::EngineTimingChanged()
{
    // While the poll runs it reads the news itself.
    if (UpdateDisplayTimer->isActive() || !IsOpen(PlayState))
        return;
    UpdateDisplay();
}

void Player::UpdateDisplay()
{
    PollPlayback();
    emit Changed();
}

void Player::PollPlayback()
{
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
            if (Duration > Clip.StartTime)
                ReachedClip = true;
            double Now = 0;
            HRCHECK(WMP->currentPosition(Now));
            // A hand on the timeline: the display is where the hand is, not
            // at the keyframe the engine shows meanwhile.
            Position = ScrubPlace.value_or(Now);
            if (!Clip.ClipMode)
                return;
            // The flag is already clear while a stop is under way: the engine
            // reports the stopped state later, and the poll that the stop runs
            // itself must not stop again, and again.
            if (Clip.EndTime != 0 && Position > Clip.EndTime) {
                if (AutoAdvance)
                    Stop();
            } else if (Clip.StartTime != 0 && Position < Clip.StartTime && Duration != 0)
                SeekTo(0);
            // Never below 0, as in SeekTo.
            Position = qMax(0.0, Position - Clip.StartTime);
        } catch (...) {
            // The first error ends the poll; the display keeps its last values.
        }
        return;
    }
    if (PlayState == PlayStates::Stopped)
        Duration = 0;
}
