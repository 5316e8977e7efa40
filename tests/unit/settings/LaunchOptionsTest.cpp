/*
 * Checks how a command line is split into an action, a package, a folder to check, the player's
 * words, files and unknown options, and which names the help text holds. One table drives the
 * parsing test: each row has its placeholders filled in, is parsed, and is compared field by
 * field. Relative arguments are judged by what lies in the current folder, so the test first fills
 * a temporary folder, makes it current, and goes back to the former one after the last row.
 */
#include "settings/LaunchOptions.h"
#include "SettingsTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = LaunchOptions::Action;

// The options around the player's words: each row the arguments and what they
// ask for. Run in a folder of its own, where "$DIR" stands for its path and
// "$FILE" for the path of a file there.
TEST(LaunchOptions, AreReadAroundThePlayersWords)
{
    // Removed when the test ends, which is after the current folder has been set back, so the
    // process is not left standing in a folder that is gone.
    QTemporaryDir Dir;
    const QString File = WriteTestFile(Dir.path(), QStringLiteral("Lesson 1.mp4"), "x");
    // Begins like the word "autoplay" and exists on disk, so the row that passes it shows that the
    // check for a file comes before the check for a word.
    WriteTestFile(Dir.path(), QStringLiteral("Autoplay settings.mp4"), "x");
    // This name holds "file:" as plain text. Its row passes two arguments: "file:Lesson 1.mp4"
    // exists as written and is taken so, while "file:Lesson%201.mp4" does not exist and is decoded
    // to "Lesson 1.mp4".
    WriteTestFile(Dir.path(), QStringLiteral("file:Lesson 1.mp4"), "x");
    // Of the two folders, this one has the name of a word and stays a word; "Lessons" is no word
    // and ends up among the files.
    QDir(Dir.path()).mkdir(QStringLiteral("autoplay"));
    QDir(Dir.path()).mkdir(QStringLiteral("Lessons"));
    const QString Before = QDir::currentPath();
    // From here a bare name is looked up below Dir, which is why "missing.mp4" is expected as
    // "$DIR/missing.mp4".
    QDir::setCurrent(Dir.path());
    const struct
    {
        const char *Name;
        // Placeholders work in Arguments, Words and Files, which go through Filled. Package,
        // CheckFolder and Unknown are compared as they are written.
        QStringList Arguments;
        Action What;
        QString Package;
        QString CheckFolder;
        QStringList Words;
        QStringList Unknown;
        // The default lets a row that expects no files end after Unknown.
        QStringList Files = {};
    } Rows[] = {
        {"nothing plays the package", {}, Action::Play, {}, {}, {}, {}},
        {"the player's words pass as they are",
         {"video=Basics", "starttime=30", "autoplay"},
         Action::Play,
         {},
         {},
         {"video=Basics", "starttime=30", "autoplay"},
         {}},
        {"help", {"--help"}, Action::Help, {}, {}, {}, {}},
        {"short help", {"-h"}, Action::Help, {}, {}, {}, {}},
        {"version", {"--version"}, Action::Version, {}, {}, {}, {}},
        {"help wins over version and words",
         {"autoplay", "--version", "--help"},
         Action::Help,
         {},
         {},
         {"autoplay"},
         {}},
        {"check the package that would play", {"--check"}, Action::Check, {}, {}, {}, {}},
        {"check a folder", {"--check", "/opt/course"}, Action::Check, {}, "/opt/course", {}, {}},
        {"check a folder after =", {"--check=/opt/course"}, Action::Check, {}, "/opt/course", {}, {}},
        {"package", {"--package=/opt/course", "autoplay"}, Action::Play, "/opt/course", {}, {"autoplay"}, {}},
        {"package as two arguments", {"--package", "/opt/course"}, Action::Play, "/opt/course", {}, {}, {}},
        {"a file's path is a file", {"$FILE"}, Action::Play, {}, {}, {}, {}, {"$FILE"}},
        {"files keep their order among the words",
         {"Lesson 1.mp4", "starttime=3", "$DIR/Autoplay settings.mp4"},
         Action::Play,
         {},
         {},
         {"starttime=3"},
         {},
         {"$FILE", "$DIR/Autoplay settings.mp4"}},
        {"a file: URL is a file, there or not",
         {"file://$DIR/Lesson%201.mp4", "file:///no/such/file.mp4"},
         Action::Play,
         {},
         {},
         {},
         {},
         {"$FILE", "/no/such/file.mp4"}},
        {"an existing file named like a file: URL is that file",
         {"file:Lesson 1.mp4", "file:Lesson%201.mp4"},
         Action::Play,
         {},
         {},
         {},
         {},
         {"$DIR/file:Lesson 1.mp4", "$FILE"}},
        {"an existing file is a file before any word",
         {"Autoplay settings.mp4"},
         Action::Play,
         {},
         {},
         {},
         {},
         {"$DIR/Autoplay settings.mp4"}},
        {"a word that names no file stays a word", {"autoplay.mp4"}, Action::Play, {}, {}, {"autoplay.mp4"}, {}},
        {"a folder named like a word stays a word", {"autoplay"}, Action::Play, {}, {}, {"autoplay"}, {}},
        {"a path to nothing is a file that is missing",
         {"/no/such/file.mp4", "missing.mp4"},
         Action::Play,
         {},
         {},
         {},
         {},
         {"/no/such/file.mp4", "$DIR/missing.mp4"}},
        {"a folder that is no word is a path", {"Lessons"}, Action::Play, {}, {}, {}, {}, {"$DIR/Lessons"}},
        {"a blank argument is nothing", {"", "  "}, Action::Play, {}, {}, {}, {}},
        {"unknown options are named",
         {"--fullscreen", "-x", "autoplay"},
         Action::Play,
         {},
         {},
         {"autoplay"},
         {"--fullscreen", "-x"}},
        {"an option's name must be whole",
         {"--packages=/x", "--checking"},
         Action::Play,
         {},
         {},
         {},
         {"--packages=/x", "--checking"}},
        {"after -- nothing is an option",
         {"--", "--version", "autoplay"},
         Action::Play,
         {},
         {},
         {"autoplay"},
         {},
         {"$DIR/--version"}},
    };
    auto Filled = [&](QStringList List) {
        for (QString &Item : List)
            Item.replace(QStringLiteral("$FILE"), File).replace(QStringLiteral("$DIR"), Dir.path());
        return List;
    };
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.Name);
        const LaunchOptions Options = ParseLaunchOptions(Filled(R.Arguments));
        EXPECT_EQ(Options.What, R.What);
        EXPECT_EQ(Options.Package, R.Package);
        EXPECT_EQ(Options.CheckFolder, R.CheckFolder);
        EXPECT_EQ(Options.Words, Filled(R.Words));
        EXPECT_EQ(Options.Unknown, R.Unknown);
        EXPECT_EQ(Options.Files, Filled(R.Files));
    }
    // The checks in the loop are EXPECTs, which let the test go on, so this line is reached after
    // a failed row too. An ASSERT up there would return early and leave later tests in the wrong
    // folder.
    QDir::setCurrent(Before);
}

// The program's name is passed in and must open the usage line. Words that take a value are looked
// for with their "=". A new word or option has to be added to this list by hand, or its absence
// from the help goes unnoticed.
TEST(LaunchOptions, HelpNamesEveryWordAndOption)
{
    const QString Help = LaunchHelpText(QStringLiteral("course"));
    EXPECT_TRUE(Help.startsWith(QStringLiteral("Usage: course ")));
    for (const char *Name :
         {"video=", "videofile=", "starttime=", "endtime=", "autoplay", "--package", "--check", "--help", "--version"})
        EXPECT_TRUE(Help.contains(QLatin1String(Name))) << Name;
}

} // namespace
