#include "player/Timeline.h"

#include <algorithm>

int TimelineFillEnd(int Width, double Fraction)
{
    // Far beyond the bar is as good as its edge, and keeps the cast defined.
    const double End = (Width - 4) * Fraction + 2;
    if (!(End > -1.0))
        return 0;
    return int(std::min(End, double(Width) + 1.0));
}

double TimelineFraction(double PendingSeek, double Position, double Duration, bool ClipMode, double StartTime,
                        double EndTime)
{
    if (PendingSeek != 0)
        return PendingSeek;
    if (Duration == 0)
        return 0;
    return Position / TimelineSpan(Duration, ClipMode, StartTime, EndTime);
}

double TimelineSpan(double Duration, bool ClipMode, double StartTime, double EndTime)
{
    const double ClipLength = EndTime - StartTime;
    return ClipMode && ClipLength > 0 ? ClipLength : Duration;
}

double ClipLength(double Duration, bool ClipMode, double StartTime, double EndTime)
{
    if (!ClipMode)
        return Duration;
    double End = Duration;
    if (EndTime > 0 && (Duration == 0 || EndTime < Duration))
        End = EndTime;
    // A file still unknown, or a window that closes before it opens.
    return End > StartTime ? End - StartTime : 0;
}
