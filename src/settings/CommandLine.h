#pragma once
// The command-line words of the player: one video by ID or by path, a clip window
// and auto-play.

#include <QString>
#include <QStringList>

struct CommandLineWords
{
    QString CmdLineVideo;
    bool CmdLineIsId = false;
    bool ClipMode = false;
    double StartTime = 0;
    double EndTime = 0;
    bool AutoPlay = false;
};

// Applies the words in order (the program path is not among them); each word changes
// only the fields it names, so a later word overrides an earlier one and fields no
// word names keep what the caller put there.
void ParseCommandLine(const QStringList &Parameters, CommandLineWords &Words);

// Whether Word is one of the player's words above (after blanks are stripped,
// its keyword in any letter case begins it).
bool IsCommandLineWord(const QString &Word);

// A clip time in seconds: a decimal number with an optional sign and exponent, its
// separator "." or the locale's; 0 for anything else, infinities and NaN included.
double ParseCommandLineTime(const QString &Text);
