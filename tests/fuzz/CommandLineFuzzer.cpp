// The command line from any text: split into words at blanks, double quotes
// grouping a word that holds blanks and removed, then read as the program
// reads its arguments and the player its words.

#include "FuzzInputFile.h"

#include "settings/CommandLine.h"
#include "settings/LaunchOptions.h"

#include <cmath>

namespace {

QStringList SplitWords(const QString &Line)
{
    QStringList Words;
    QString Word;
    bool InWord = false;
    bool Quoted = false;
    for (const QChar Character : Line) {
        if (Character == u'"') {
            Quoted = !Quoted;
            InWord = true;
        } else if (!Quoted && (Character == u' ' || Character == u'\t')) {
            if (InWord)
                Words << Word;
            Word.clear();
            InWord = false;
        } else {
            Word += Character;
            InWord = true;
        }
    }
    if (InWord)
        Words << Word;
    return Words;
}

bool Finite(double Value)
{
    return std::isfinite(Value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QString Line = QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
    const QStringList Arguments = SplitWords(Line);
    const LaunchOptions Options = ParseLaunchOptions(Arguments);
    FuzzCheck(Options.Words.size() <= 2 * Arguments.size(), "each argument gives at most two words");

    CommandLineWords Words;
    ParseCommandLine(Options.Words, Words);
    FuzzCheck(Finite(Words.StartTime) && Finite(Words.EndTime), "clip times are numbers");
    FuzzCheck(Words.ClipMode || Words.CmdLineVideo.isEmpty(), "a video word sets clip mode");

    for (const QString &Word : Arguments) {
        // A word is one of the player's exactly when reading it alone changes
        // something. The times start as NaN, which no word can give them
        // ("starttime=-1" would leave a start of -1 as it was).
        CommandLineWords Alone;
        Alone.StartTime = Alone.EndTime = std::nan("");
        ParseCommandLine({Word}, Alone);
        const bool Changed =
            Alone.ClipMode || Alone.AutoPlay || !std::isnan(Alone.StartTime) || !std::isnan(Alone.EndTime);
        FuzzCheck(Changed == IsCommandLineWord(Word), "a word is known exactly when it acts");
        FuzzCheck(Finite(ParseCommandLineTime(Word)), "a time is a number");
    }
    return 0;
}
