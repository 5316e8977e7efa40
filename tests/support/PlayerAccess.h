/*
 * Binds references to a player's own members, so a test reads and writes the live values rather
 * than copies. Inside() makes such a view on the spot, and neither it nor a kept one may outlive
 * the player.
 */
#pragma once
// PlayerAccess: the tests' one way into the player's private state and timers,
// by reference.
//   Inside(Core).Position, Inside(Core).PlayTimer->isActive(), Inside(Core).AutoAdvance

#include "player/Player.h"

class QTimer;

struct PlayerAccess
{
    // In the initialisers Core is the parameter, which hides the member of that name. Some
    // references reach one level deeper, into the player's VideoIds and Clip.
    explicit PlayerAccess(Player &Core)
        : Core(Core), UpdateDisplayTimer(Core.UpdateDisplayTimer), PlayTimer(Core.PlayTimer),
          PositionTimer(Core.PositionTimer), VideoIds(Core.VideoIds.Ids), AutoPlay(Core.AutoPlay),
          FullScreenEnabled(Core.FullScreenEnabled), ClipMode(Core.Clip.ClipMode), CmdLineVideo(Core.Clip.CmdLineVideo),
          CmdLineIsId(Core.Clip.CmdLineIsId), StartTime(Core.Clip.StartTime), EndTime(Core.Clip.EndTime),
          CurrentFile(Core.CurrentFile), CurrentVideo(Core.CurrentVideo), PlayState(Core.PlayState),
          Duration(Core.Duration), Position(Core.Position), Mute(Core.Mute), AutoAdvance(Core.AutoAdvance),
          PendingSeek(Core.PendingSeek), PositionTimerTicks(Core.PositionTimerTicks), PendingStep(Core.PendingStep)
    {}

    Player &Core;
    // References to the pointers themselves, so a timer the player creates or replaces later is
    // seen here too.
    QTimer *&UpdateDisplayTimer;
    QTimer *&PlayTimer;
    QTimer *&PositionTimer;
    QStringList &VideoIds;
    bool &AutoPlay;
    bool &FullScreenEnabled;
    bool &ClipMode;
    QString &CmdLineVideo;
    bool &CmdLineIsId;
    double &StartTime;
    double &EndTime;
    QString &CurrentFile;
    QString &CurrentVideo;
    PlayStates &PlayState;
    double &Duration;
    double &Position;
    bool &Mute;
    bool &AutoAdvance;
    double &PendingSeek;
    int &PositionTimerTicks;
    std::optional<double> &PendingStep;
};

inline PlayerAccess Inside(Player &Core)
{
    return PlayerAccess(Core);
}
