#pragma once
// StartPlan: what a start of the program plays, drawn up before anything is
// made from the launch options and what the file system and the desktop
// answered: the package folder, the player's words or the user's files, a
// link to hand to a player that already runs, a link refused, and where the
// window goes. main makes the engine, the Player and the window from it.

#include "player/Player.h"
#include "settings/LaunchOptions.h"
#include "settings/Paths.h"

#include <QPoint>
#include <QString>
#include <QStringList>

// What the program found around it at start.
struct StartFacts
{
    PackagePlaces Places;    // where a package to play may be (Option is taken from the options)
    QString ExeFileName;     // the name the program was started by, which names its settings file
    QStringList DataFolders; // the desktop's data folders, where links find installed packages
    int RunningPlayers = 0;  // players of this user already running
    QString MemoryFolder;    // the user's memory folder (MemoryStore::DefaultFolder)
};

struct StartPlan
{
    // The package folder and the words the Player starts with.
    Player::Package Start;
    // Lines for standard error before anything starts: options not known.
    QStringList Warnings;
    // A link the program was started on, for a player of Start.AppDir that
    // already runs; when one takes it, nothing else starts.
    QString HandOver;
    // Why the link the program was started on cannot be opened, for the
    // user; the start then goes on as without it.
    QString Refusal;
    // How far the window moves from its centred place, so a second player
    // does not cover the first.
    QPoint Cascade;
};

// The package folder to play or check: the program's own when it holds Data/,
// else --package, else TOVI_PACKAGE, else the installed demo.
QString PackageDirOf(const LaunchOptions &Options, const StartFacts &Facts);

// The plan for a start that plays (not --help, --version or --check).
StartPlan PlanStart(const LaunchOptions &Options, const StartFacts &Facts);
