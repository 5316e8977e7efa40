#pragma once
// ClipWindow: the one video a command line or a link names, and the window of
// it that plays (clip mode). Outside clip mode the whole catalogue plays and
// every video from its start to its end.

#include <QString>

struct CommandLineWords;

struct ClipWindow
{
    bool ClipMode = false;
    QString CmdLineVideo; // a catalogue ID, or a file's path
    bool CmdLineIsId = false;
    double StartTime = 0; // seconds into the video
    double EndTime = 0;   // seconds into the video; 0: its end

    // The video and window that the words name (not AutoPlay).
    void Take(const CommandLineWords &Words);

    // Where the engine starts and ends playback, in the media's seconds: the
    // start 0 and the stop 0 (the media's end) outside clip mode.
    double StartPosition() const;
    double StopPosition() const;
    // The seconds the timeline spans for a video Duration long (0 while unknown).
    double Span(double Duration) const;
    // The seconds that play of a video Duration long (0 while unknown).
    double Length(double Duration) const;
    // Why the window cannot play, for the user after the video's name (a time
    // below 0, as links refuse it, or a window that ends where or before it
    // starts); empty when it can, and outside clip mode.
    QString Refusal() const;
};
