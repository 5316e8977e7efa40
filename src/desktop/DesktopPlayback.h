#pragma once
// How the desktop sees playback: playing, paused or stopped.

#include "media/MediaControl.h"

// The engine's passing states (opening, buffering, scanning, waiting) leave
// the desktop's view as it was: a move to the next video neither flickers the
// desktop's media controls nor lets the screen saver in between two videos.
// An ended video, and a file that could not be opened, count as stopped.
enum class DesktopPlayback
{
    Stopped,
    Paused,
    Playing
};

// MovingOn: a video has ended and the next one is on its way; the stop in
// between leaves the view as it was too.
DesktopPlayback DesktopPlaybackOf(PlayStates PlayState, DesktopPlayback Before, bool MovingOn = false);
