#pragma once
// The command line as a Linux program takes it, around the player's own words:
//   --help, --version       print and end, without a window
//   --check [DIR]           check a package for its publisher (DIR, or the one
//                           that would play), without a window
//   --package=DIR           play the package in DIR
//   a path of a file        play that file at once (videofile= and autoplay);
//                           a file: URL, as the desktop may pass it, likewise
//   a tovi: link            open the clip it names (see DeepLink.h)
//   --                      no options after this
// The player's words (video=, videofile=, starttime=, endtime=, autoplay) keep
// their rules; any other word is passed on and ignored as before. An option
// not known here is named, so the caller can say so, and is otherwise ignored.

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
    QString Package;     // --package; empty when none
    QString CheckFolder; // the folder --check names; empty when none
    QStringList Words;   // for the player, in order; a file path as videofile=<absolute path>, autoplay
    QStringList Unknown; // options not known, as given
    QString Link;        // a tovi: link, as given; the last one counts
};

LaunchOptions ParseLaunchOptions(const QStringList &Arguments);

// What --help prints, for the program called Program.
QString LaunchHelpText(const QString &Program);
