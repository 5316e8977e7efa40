/*
 * Takes the video and window from the command line's words and answers where playback starts and
 * stops, how long it is, and why a window is refused. ClipMode governs the answers: without it the
 * start and stop are 0 and nothing is refused, whatever times are held.
 */
#include "player/ClipWindow.h"

#include "player/Timeline.h"
#include "settings/CommandLine.h"

#include <QCoreApplication>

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
    // A window that Refusal turns away gives 0 as well: 10 to 25 stops at 25, 10 to 5 at the
    // media's end.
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

QString ClipWindow::Refusal() const
{
    if (!ClipMode)
        return {};
    const QString From = QString::number(StartTime);
    const QString To = QString::number(EndTime);
    if (StartTime < 0)
        return QCoreApplication::translate("ClipWindow", "cannot play from %1 s: a clip starts at 0 s or later")
            .arg(From);
    if (EndTime < 0)
        return QCoreApplication::translate("ClipWindow", "cannot play to %1 s: a clip ends after 0 s").arg(To);
    // An end of 0 means the video's end, so 30 to 0 is no empty or reversed window.
    if (EndTime > 0 && EndTime == StartTime)
        return QCoreApplication::translate("ClipWindow", "cannot play from %1 s to %2 s: the clip is empty")
            .arg(From, To);
    if (EndTime > 0 && EndTime < StartTime)
        return QCoreApplication::translate("ClipWindow",
                                           "cannot play from %1 s to %2 s: the clip ends before it starts")
            .arg(From, To);
    return {};
}
