// Player: seeking, and the seek that waits for the length of a video that is
// still opening.

#include "player/Player.h"

#include "player/Timeline.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

double Player::TimelineFraction() const
{
    return ::TimelineFraction(PendingSeek, Position, Duration, Clip.ClipMode, Clip.StartTime, Clip.EndTime);
}

void Player::SeekTo(double Fraction)
{
    if (Duration == 0)
        return;
    try {
        WMP->setCurrentPosition(Fraction * Clip.Span(Duration) + Clip.StartPosition());
        double Now = 0;
        WMP->currentPosition(Now);
        Position = Now;
        // Time into the clip, never below 0: an engine may read a position
        // written before the start (a drag past the bar's left end) back as it
        // was until its file has loaded.
        if (Clip.ClipMode) {
            Position -= Clip.StartTime;
            if (!(Position >= 0))
                Position = 0;
        }
        emit Seeked();
    } catch (...) {
        // A failed seek is dropped; the display is refreshed all the same.
    }
    UpdateDisplay();
}

void Player::TimelinePressAt(double Seconds)
{
    const double Span = Clip.Span(Duration);
    if (Span > 0)
        TimelinePress(Seconds / Span);
}

void Player::TimelinePress(double Fraction)
{
    // A press while a step waits for the length names the place instead.
    if (std::exchange(PendingStep, std::nullopt) && Duration == 0 && PositionTimer->isActive()) {
        PendingSeek = Fraction;
        return;
    }
    SeekTo(Fraction);
    if (!IsOpen(PlayState) && !PositionTimer->isActive()) {
        Play();
        PendingSeek = Fraction;
        PositionTimer->start();
        PositionTimerTicks = 0;
    } else if (CanMove(PlayState) && PendingSeek != 0) {
        PendingSeek = 0;
        PositionTimer->stop();
    }
}

void Player::ScrubTo(double Fraction)
{
    const double Span = Clip.Span(Duration);
    // A keyframe may lie before a clip's start or past its end, and no frame
    // from outside the clip window may show: a clip is sought exactly.
    if (Clip.ClipMode || Span <= 0) {
        SeekTo(Fraction);
        return;
    }
    ScrubPlace = std::clamp(Fraction, 0.0, 1.0) * Span;
    try {
        WMP->previewPosition(*ScrubPlace);
    } catch (...) {
        // A failed look is dropped; the release seeks anyway.
    }
    UpdateDisplay();
}

void Player::ScrubEnd(double Fraction)
{
    if (!std::exchange(ScrubPlace, std::nullopt))
        return;
    SeekTo(Fraction);
}

void Player::SeekToStart()
{
    // A press on the timeline while stopped would start the video.
    if (IsOpen(PlayState))
        TimelinePress(0);
}

void Player::MoveTo(double Seconds)
{
    const double Span = Clip.Span(Duration);
    if (!IsOpen(PlayState) || Span <= 0)
        return;
    if (Duration != 0) {
        TimelinePressAt(Seconds);
        return;
    }
    PendingSeek = std::clamp(Seconds / Span, 0.0, 1.0);
    if (!PositionTimer->isActive()) {
        PositionTimer->start();
        PositionTimerTicks = 0;
    }
}

void Player::PositionTimerTimer()
{
    if (Duration != 0 && PendingStep) {
        const double Span = Clip.Span(Duration);
        SeekTo(Span > 0 ? std::min(*PendingStep, Span) / Span : 0);
    } else if (Duration != 0) {
        SeekTo(PendingSeek);
    }
    if (PositionTimerTicks > 200 || Duration != 0) {
        PositionTimer->stop();
        PendingSeek = 0;
        PendingStep.reset();
    }
    ++PositionTimerTicks;
}

void Player::SeekBy(double Seconds)
{
    // The engine's newest state: a key pressed right after an opening finds
    // it opening, though the player has not heard so yet.
    if (!IsOpen(NewestPlayState()))
        return;
    Notice((Seconds < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + QString::number(std::abs(Seconds))
           + QStringLiteral(" s"));
    if (Duration == 0) {
        // Opening: the step waits for the length, from where the steps before
        // it would land, as a press on the timeline waits.
        PendingStep = std::max(0.0, PendingStep.value_or(Position) + Seconds);
        PendingSeek = 0;
        PositionTimer->start();
        PositionTimerTicks = 0;
        return;
    }
    TimelinePressAt(std::clamp(Position + Seconds, 0.0, Clip.Span(Duration)));
}
