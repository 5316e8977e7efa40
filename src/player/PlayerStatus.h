#pragma once
// PlayerStatus: what the player shows and tells, read at once: the panel
// repaints from it and the desktop is told of it.

#include "media/MediaControl.h"

#include <QString>

struct PlayerStatus
{
    PlayStates PlayState = PlayStates::Undefined;
    QString Title;       // the package's caption, the window's title
    QString Video;       // the current video's ID; outside the catalogue its title tag, else its file's name
    QString Artist;      // the artist tag of a file outside the catalogue; empty when none
    int VideoIndex = -1; // its place in the catalogue, -1 outside it
    QString File;        // the file opened for it, empty before the first opening
    double Position = 0; // seconds into the video (into the clip in clip mode); 0 while stopped
    double Length = 0;   // seconds of the video (of the clip in clip mode); 0 while unknown
    int Volume = 0;      // 0..100, as the engine plays
    bool Muted = false;
    bool CanPlay = false;
    bool CanGoNext = false;
    bool CanGoPrevious = false;
    bool CanSeek = false;
    bool FullScreen = false;
    bool FullScreenEnabled = false;
    // A video has ended and the next one is on its way: the stopped state in
    // between is no stop of playback.
    bool MovingOn = false;
    double Rate = 1; // the speed, and the range of speeds the package allows
    double MinimumRate = 1;
    double MaximumRate = 1;

    bool operator==(const PlayerStatus &) const = default;
};
