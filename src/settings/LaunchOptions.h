#pragma once
// The command line as a Linux program takes it, around the player's own words:
//   --help, --version       print and end, without a window
//   --check [DIR]           check a package for its publisher (DIR, or the one
//                           that would play), without a window
//   --package=DIR           play the package in DIR
//   --no-remember           read and write no memory of what was watched
//   FILE...                 play these files at once, in order, as they are
//                           (see Files below)
//   a tovi: link            open the clip it names (see DeepLink.h)
//   --                      no options after this
// An argument that names a file that exists, or a file: URL as the desktop
// passes it, is a file before it is anything else: "Autoplay settings.mp4"
// plays that file. The player's words (video=, videofile=, starttime=,
// endtime=, autoplay) keep their rules for the rest, and any other argument is
// a file's path too, so that a folder or a path that names nothing can be
// said to be no file the player can play. An
// option not known here is named, so the caller can say so, and is otherwise
// ignored.

#include <QString>
#include <QStringList>

struct LaunchOptions
{
    enum class Action
    {
        Play,
        Help,
        Version,
        Check
    };
    Action What = Action::Play;
    QString Package;      // --package; empty when none
    QString CheckFolder;  // the folder --check names; empty when none
    QStringList Words;    // the player's words, in order
    QStringList Files;    // the files to play, in order: absolute paths, whether they exist or not
    QStringList Unknown;  // options not known, as given
    QString Link;         // a tovi: link, as given; the last one counts
    bool Remember = true; // false after --no-remember
};

LaunchOptions ParseLaunchOptions(const QStringList &Arguments);

// What --help prints, for the program called Program.
QString LaunchHelpText(const QString &Program);
