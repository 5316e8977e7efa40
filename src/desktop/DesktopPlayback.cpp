/*
 * Folds the engine's play states into the desktop's three; passing states give Before back, so a
 * caller must keep each result and hand it in next time.
 */
#include "desktop/DesktopPlayback.h"

#include "media/MediaControl.h"

DesktopPlayback DesktopPlaybackOf(PlayStates PlayState, DesktopPlayback Before, bool MovingOn)
{
    if (MovingOn)
        return Before;
    switch (PlayState) {
    case PlayStates::Playing: return DesktopPlayback::Playing;
    case PlayStates::Paused: return DesktopPlayback::Paused;
    case PlayStates::Undefined:
    case PlayStates::Stopped:
    case PlayStates::MediaEnded:
    case PlayStates::Ready: return DesktopPlayback::Stopped;
    default: return Before;
    }
}
