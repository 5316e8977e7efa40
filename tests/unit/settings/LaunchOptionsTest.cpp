#include "settings/LaunchOptions.h"
#include "SettingsTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = LaunchOptions::Action;

// The options around the player's words: each row the arguments and what they
// ask for. "$FILE" stands for the path of a file that exists.
TEST(LaunchOptions, AreReadAroundThePlayersWords)
{
    QTemporaryDir Dir;
    const QString File = WriteTestFile(Dir.path(), QStringLiteral("Lesson 1.mp4"), "x");
    const struct
    {
        const char *Name;
        QStringList Arguments;
        Action What;
        QString Package;
        QString CheckFolder;
        QStringList Words;
        QStringList Unknown;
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
        {"a file's path plays it", {"$FILE"}, Action::Play, {}, {}, {"videofile=$FILE", "autoplay"}, {}},
        {"a path to nothing is a word like any other",
         {"/no/such/file.mp4"},
         Action::Play,
         {},
         {},
         {"/no/such/file.mp4"},
         {}},
        {"a player's word is never taken for a file", {"autoplay.mp4"}, Action::Play, {}, {}, {"autoplay.mp4"}, {}},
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
        {"after -- nothing is an option", {"--", "--version"}, Action::Play, {}, {}, {"--version"}, {}},
    };
    auto Filled = [&](QStringList List) {
        for (QString &Item : List)
            Item.replace(QStringLiteral("$FILE"), File);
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
    }
}

TEST(LaunchOptions, HelpNamesEveryWordAndOption)
{
    const QString Help = LaunchHelpText(QStringLiteral("course"));
    EXPECT_TRUE(Help.startsWith(QStringLiteral("Usage: course ")));
    for (const char *Name :
         {"video=", "videofile=", "starttime=", "endtime=", "autoplay", "--package", "--check", "--help", "--version"})
        EXPECT_TRUE(Help.contains(QLatin1String(Name))) << Name;
}

} // namespace
