#pragma once
// The arithmetic of the timeline bar.

// The bar's fill runs from column 2 up to (not including) this column:
// (Width - 4) x Fraction + 2, truncated; fractions far outside 0..1 are held near
// the bar's edges.
int TimelineFillEnd(int Width, double Fraction);

// The seconds the bar spans: the clip window in clip mode when it is
// positive, else the duration (0 while unknown).
double TimelineSpan(double Duration, bool ClipMode, double StartTime, double EndTime);

// The fraction of the bar to show: a pending seek, else the position over the
// span (the clip window in clip mode when it is positive, else the duration);
// 0 while the duration is unknown.
double TimelineFraction(double PendingSeek, double Position, double Duration, bool ClipMode, double StartTime,
                        double EndTime);

// The seconds of what plays: in clip mode from StartTime to EndTime or to the
// end of the file, whichever comes first, else the whole file; 0 while unknown.
double ClipLength(double Duration, bool ClipMode, double StartTime, double EndTime);
