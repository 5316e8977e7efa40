#include "player/ClipWindow.h"

#include "player/Timeline.h"
#include "settings/CommandLine.h"

void ClipWindow::Take(const CommandLineWords &Words)
{
    CmdLineVideo = Words.CmdLineVideo;
    CmdLineIsId = Words.CmdLineIsId;
    ClipMode = Words.ClipMode;
    StartTime = Words.StartTime;
    EndTime = Words.EndTime;
}

double ClipWindow::StartPosition() const
{
    return ClipMode ? StartTime : 0;
}

// The engine ends the clip itself at its end, exact to the frame; the poll's
// stop stays for an engine that overshoots.
double ClipWindow::StopPosition() const
{
    return ClipMode && EndTime > 0 && EndTime > StartTime ? EndTime : 0;
}

double ClipWindow::Span(double Duration) const
{
    return TimelineSpan(Duration, ClipMode, StartTime, EndTime);
}

double ClipWindow::Length(double Duration) const
{
    return ClipLength(Duration, ClipMode, StartTime, EndTime);
}
