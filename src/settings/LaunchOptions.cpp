/*
 * Sorts the command line into one LaunchOptions value and builds the help text. ParseLaunchOptions
 * walks the arguments once, left to right, and TakeOption moves the loop's position on when an
 * option's value is the next argument. What is not an option is tried as a link, then as a file
 * through FilePathOf, then as one of the player's words, and is otherwise kept as a path. Nothing
 * is printed or played here: unknown options and paths that name nothing are only recorded in the
 * result. LaunchHelpText shares no state with the parsing.
 */
#include "settings/LaunchOptions.h"

#include "settings/CommandLine.h"
#include "settings/DeepLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace {

// "--name=value" or "--name value" (the value taken from the next argument when
// Next allows it); the value of an option given without one is empty.
bool TakeOption(const QStringList &Arguments, qsizetype &At, QStringView Name, QString &Value)
{
    const QString &Argument = Arguments[At];
    if (Argument == Name) {
        Value.clear();
        // An argument that begins with '-' is left to the loop as an option of its own, so a
        // folder named that way needs the '=' form. For "--package" "demo" the value is "demo" and
        // At ends on it, so the caller's ++At steps past it.
        if (At + 1 < Arguments.size() && !Arguments[At + 1].startsWith(u'-'))
            Value = Arguments[++At];
        return true;
    }
    // The '=' must follow the name directly: "--package=demo" gives "demo" and "--package=" an
    // empty value, while "--packages" fails here and ends among the unknown options.
    if (Argument.startsWith(Name) && Argument.size() > Name.size() && Argument[Name.size()] == u'=') {
        Value = Argument.mid(Name.size() + 1);
        return true;
    }
    return false;
}

// The absolute path that Argument names when it is the path of a file that
// exists (even one whose name begins with "file:") or a file: URL (whatever
// is there); empty otherwise.
QString FilePathOf(const QString &Argument)
{
    // A relative path counts from the working folder. A folder is no file here; unless its name is
    // a word, it reaches Files by the last branch of ParseLaunchOptions.
    const QFileInfo Path(Argument);
    if (!Argument.isEmpty() && Path.isFile())
        return Path.absoluteFilePath();
    if (Argument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl Url(Argument);
        if (Url.isLocalFile())
            return QFileInfo(Url.toLocalFile()).absoluteFilePath();
    }
    return {};
}

} // namespace

// Arguments must come without the program's own name: the loop starts at index 0 and would sort it
// like the rest.
LaunchOptions ParseLaunchOptions(const QStringList &Arguments)
{
    LaunchOptions Options;
    bool OptionsEnded = false;
    // Asking for help or the version wins over the rest, whatever the order.
    auto Ask = [&](LaunchOptions::Action What) {
        // The order of the enumerators is the ranking, the lower one winning, except that Play is
        // the default and gives way to any other. "--check --version --help" goes from Check to
        // Version to Help, and a later --check changes nothing.
        if (Options.What == LaunchOptions::Action::Play || What < Options.What)
            Options.What = What;
    };
    for (qsizetype At = 0; At < Arguments.size(); ++At) {
        const QString &Argument = Arguments[At];
        QString Value;
        // A file called "-a.mp4" has to be given as "./-a.mp4" or after "--", or it is read as an
        // option.
        if (!OptionsEnded && Argument.startsWith(u'-')) {
            if (Argument == u"--") {
                // Only options end here; later arguments still go through the link, file and word
                // tests.
                OptionsEnded = true;
            } else if (Argument == u"--help" || Argument == u"-h") {
                Ask(LaunchOptions::Action::Help);
            } else if (Argument == u"--version") {
                Ask(LaunchOptions::Action::Version);
            } else if (TakeOption(Arguments, At, u"--check", Value)) {
                Ask(LaunchOptions::Action::Check);
                // A bare --check keeps the folder an earlier one named, whereas the last --package
                // replaces the value even when it is empty.
                if (!Value.isEmpty())
                    Options.CheckFolder = Value;
            } else if (Argument == u"--no-remember") {
                Options.Remember = false;
            } else if (TakeOption(Arguments, At, u"--package", Value)) {
                Options.Package = Value;
            } else {
                // Only the option itself is recorded; in "--foo bar" the "bar" is sorted on its
                // own in the next round.
                Options.Unknown << Argument;
            }
            continue;
        }
        if (IsDeepLink(Argument)) {
            Options.Link = Argument;
            continue;
        }
        // The file test has to come before the word test, so that an existing file called
        // "autoplay" is played and not read as the word. An argument of blanks alone matches no
        // branch and is dropped.
        if (const QString File = FilePathOf(Argument); !File.isEmpty())
            Options.Files << File;
        else if (IsCommandLineWord(Argument))
            Options.Words << Argument;
        else if (!Argument.trimmed().isEmpty())
            Options.Files << QFileInfo(Argument).absoluteFilePath();
    }
    return Options;
}

namespace {

// The help in sections, each translated whole; blank lines between them.
const char *const HelpSections[] = {
    QT_TRANSLATE_NOOP("LaunchOptions",
                      "Usage: %1 [OPTION]... [WORD]... [FILE]...\n"
                      "Plays the videos of a tutorial package: the folder holding Data/ beside the\n"
                      "program, else the one --package or TOVI_PACKAGE names, else the installed demo.\n"
                      "Given files, plays those instead, one after the other, as any video player\n"
                      "would: no package's splash, title or list; it stops after the last one. A\n"
                      "file that cannot be played is said in a box and on standard error, and the\n"
                      "next one plays. Files inside the package's Video/ folder play as videofile=\n"
                      "makes them."),
    QT_TRANSLATE_NOOP("LaunchOptions",
                      "Words:\n"
                      "  video=ID           play the catalogue's video ID alone\n"
                      "  videofile=PATH     play the file at PATH alone\n"
                      "  starttime=SECONDS  start the video there\n"
                      "  endtime=SECONDS    stop the video there\n"
                      "  autoplay           start playing at once\n"
                      "  FILE               a file's path or file: URL plays it at once; an existing\n"
                      "                     file is that file even when its name looks like a word or URL"),
    QT_TRANSLATE_NOOP("LaunchOptions", "Options:\n"
                                       "  --package=DIR      play the package in DIR\n"
                                       "  --no-remember      read and write no memory of what was watched\n"
                                       "  --check [DIR]      check the package in DIR (or the one that would play)\n"
                                       "                     and list every problem; exit 1 when there is one\n"
                                       "  --help             show this help and exit\n"
                                       "  --version          show the version and exit"),
    QT_TRANSLATE_NOOP("LaunchOptions", "Files dropped on the window play as given on the command line."),
    QT_TRANSLATE_NOOP("LaunchOptions", "Keys:\n"
                                       "  Space              play and pause\n"
                                       "  Left, Right        previous and next video\n"
                                       "  Escape             leave full screen\n"
                                       "  F, F11             full screen on and off\n"
                                       "  M                  mute\n"
                                       "  Up, Down           volume up and down by 5\n"
                                       "  Home               back to the start\n"
                                       "  J, L               10 s back and forward\n"
                                       "  ., ,               one frame forward and back, while paused\n"
                                       "  [, ], Backspace    slower, faster, normal speed\n"
                                       "  C                  captions on and off\n"
                                       "  V, B               next caption track, next sound track\n"
                                       "  Page Up, Page Down previous and next chapter\n"
                                       "  A                  mark the loop's start, its end, clear it\n"
                                       "  Ctrl+G             go to a time (75, 1:15 or 0:01:15)\n"
                                       "  S                  copy the frame to the clipboard\n"
                                       "  Ctrl+Shift+C       copy a tovi: link to this moment\n"
                                       "  T                  the transcript beside the video, shown and hidden\n"
                                       "  Ctrl+F             find in the transcript (Enter: next, Escape: done)\n"
                                       "  Ctrl+O             open files\n"
                                       "  Ctrl+Q, Ctrl+W     close\n"
                                       "  right click        the menu on the video"),
    QT_TRANSLATE_NOOP("LaunchOptions", "Memory: for the user's own files, and for a package whose settings say\n"
                                       "Remember=1, the player keeps where each video was left, whether it was\n"
                                       "watched, and the course's speed and captions in\n"
                                       "$XDG_STATE_HOME/tovi/memory.json (~/.local/state/tovi/ by default), and\n"
                                       "opens a video again where it was left.\n"),
};

} // namespace

// The sections are translated at each call, so the translators must be installed before it. The
// context passed to translate has to equal the one in QT_TRANSLATE_NOOP, or the text stays
// English.
QString LaunchHelpText(const QString &Program)
{
    QString Text;
    for (const char *Section : HelpSections) {
        // The section at index 3 is set off by two blank lines instead of one. The test compares
        // the table's own pointers, so adding a section ahead of it means changing the index.
        if (!Text.isEmpty())
            Text += Section == HelpSections[3] ? QStringLiteral("\n\n\n") : QStringLiteral("\n\n");
        Text += QCoreApplication::translate("LaunchOptions", Section);
    }
    // The name is filled in once the sections are joined, so a "%1" in any of them would be
    // replaced.
    return Text.arg(Program);
}
