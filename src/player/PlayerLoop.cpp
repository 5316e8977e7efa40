// Player: the A-B loop and going to a time. The loop is a clip window of its
// own inside the video: the engine is given the loop's end as its stop
// position, which it keeps to the frame, and reaching it opens the file again
// at the loop's start, as the end of a clip opens the clip again.

#include "player/Player.h"

#include "player/Captions.h"
#include "player/TimeEntry.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A loop shorter than this is a key pressed twice by mistake.
constexpr double ShortestLoop = 0.2;

} // namespace

double Player::MediaPosition() const
{
    return Position + Clip.StartPosition();
}

std::optional<std::pair<double, double>> Player::LoopSpan() const
{
    if (!LoopStart || !LoopEnd)
        return std::nullopt;
    return std::make_pair(*LoopStart - Clip.StartPosition(), *LoopEnd - Clip.StartPosition());
}

void Player::MarkLoop()
{
    if (!IsOpen(PlayState) || Duration <= 0)
        return;
    const double Now = MediaPosition();
    if (!LoopStart) {
        LoopStart = Now;
        Notice(tr("Loop from %1 — A again: its end").arg(TimeEntry::Format(Now)));
    } else if (!LoopEnd) {
        const double Start = std::min(*LoopStart, Now);
        const double End = std::max(*LoopStart, Now);
        if (End - Start < ShortestLoop)
            return;
        LoopStart = Start;
        LoopEnd = End;
        Notice(tr("Loop %1–%2 — A again: no loop").arg(TimeEntry::Format(Start), TimeEntry::Format(End)));
        OpenAgain(Start, End);
    } else {
        ClearLoop(true);
        Notice(tr("No loop"));
    }
    emit Changed();
}

void Player::OpenAgain(double Start, double Stop)
{
    if (!WMP)
        return;
    // The same calls as an opening: the engine then reports the new load, and
    // nothing more of the one it replaces.
    try {
        PlayTimer->stop();
        WMP->setCaptionFiles(CaptionFilesOf(CurrentFile));
        WMP->setURL(CurrentFile);
        WMP->setCurrentPosition(Start);
        WMP->setStopPosition(Stop);
        WMP->play();
        ++Openings;
    } catch (...) {
        // Errors of the media control while opening are dropped by design.
    }
    Position = Start - Clip.StartPosition();
    emit Seeked();
}

void Player::ClearLoop(bool Reopen)
{
    const bool Held = LoopEnd.has_value();
    LoopStart.reset();
    LoopEnd.reset();
    // The file was opened to stop at the loop's end: it opens again where it
    // is, to play on to the end of the video or the clip.
    if (Reopen && Held && IsOpen(PlayState))
        OpenAgain(MediaPosition(), Clip.StopPosition());
}

bool Player::GoTo(double Seconds)
{
    if (IsOpen(PlayState) && Duration > 0) {
        const double Span = Clip.Span(Duration);
        if (Seconds > Span)
            return false;
        TimelinePressAt(Seconds);
    } else {
        // Nothing open: the current video opens there, even at 0, never
        // where it was left.
        const bool Before = std::exchange(MayResume, false);
        OpenVideo(QString(), Seconds, true);
        MayResume = Before;
    }
    Notice(TimeEntry::Format(Seconds));
    return true;
}
