#include "player/EndAction.h"

EndAction ActionAtEnd(bool ClipMode, bool ReachedClip, bool HasNext)
{
    // A video that ended without reaching into its clip showed nothing of it,
    // and would show nothing again.
    if (ClipMode && !ReachedClip)
        return EndAction::ReportUnreachable;
    if (!HasNext)
        return EndAction::Stop;
    return ClipMode ? EndAction::RepeatClip : EndAction::Advance;
}
