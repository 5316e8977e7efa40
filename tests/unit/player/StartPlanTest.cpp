// The start plan: which package plays, with which words or files, a link
// handed over or refused, and where a second window goes, from the command
// line and folders made for each row.

#include "player/StartPlan.h"
#include "support/PackageFolder.h"
#include "support/RowName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Folders under the row's root, each with a trailing '/': "program" (the
// program, no package), "beside" (a package the program was copied into),
// "course" and "other" (packages), "demo" (the installed demo, its skin only
// where the row says) and "data/tovi/course-one" (an installed package).
struct PlanRow
{
    const char *Name;
    QStringList Arguments; // "@" stands for the root folder
    // A package in this folder wins over everything else: started from "beside", the plan plays it
    // even though the row also gives --package and TOVI_PACKAGE.
    const char *Invoked;   // the folder the program was started from
    // Ranks below --package and above the demo. With "other" here and --package=@/course the plan
    // plays "course"; with no option it plays "other"; with neither it plays "demo".
    const char *Variable;  // TOVI_PACKAGE, under the root; nullptr for none
    // Matters when the user's own file is to play: with the skin, lesson.mp4 plays in "demo"
    // although --package names "course"; without it, "course" is used.
    bool DemoHasSkin;
    // Players already open when this one starts. One gives an offset of 32, and eight give 0
    // again, so the ninth window lands where the first did.
    int RunningPlayers;
    // What the plan says.
    const char *AppDir;
    // Words passed on to the player, with "@" replaced as in Arguments. A file that belongs to the
    // chosen package appears here as "videofile=..." followed by "autoplay", and Files stays
    // empty.
    QStringList Parameters;
    // Files from outside the package. A link that is accepted leaves this empty even when the
    // command line names a file as well.
    QStringList Files;
    // True for the rows whose link is accepted. A refused link, own files or plain words leave
    // nothing to hand over.
    bool HandsOver;
    const char *Refusal; // a part of it; nullptr for none
    int Cascade;         // the step of the offset, in pixels both ways
    // Counted, not compared by text: two unknown options give 2.
    int Warnings;

    // GoogleTest finds this friend by argument lookup and prints the row's name when a test fails;
    // otherwise it would dump the bytes of the struct.
    friend void PrintTo(const PlanRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class StartPlans : public ::testing::TestWithParam<PlanRow>
{
protected:
    // Runs anew for each row, so what one row writes, such as the demo's skin, cannot reach the
    // next.
    StartPlans()
    {
        // Each of these folders becomes a package by having Data/tovi.ini, and each lists the
        // video Basics, so a link to Basics is valid in whichever one is chosen.
        for (const char *Package : {"beside", "course", "other", "demo", "data/tovi/course-one"})
            Write(QLatin1String(Package) + "/Data/tovi.ini", "[Video]\nBasics=basics.mp4\n");
        // Only "course" gets the video file itself, which lets a row name a file that lies inside
        // a package.
        Write("course/Video/basics.mp4", "video");
        Write("home/lesson.mp4", "video");
        // Made without a Data/tovi.ini, so starting from here finds no package beside the program.
        QDir().mkpath(Root.filePath("program"));
    }
    // Returns nothing because ASSERT_TRUE leaves the function with a plain return. The file is
    // closed when File goes out of scope, so the content is on disk once this returns.
    void Write(const QString &Relative, const QByteArray &Content)
    {
        const QString Path = Root.filePath(Relative);
        // Opening a file for writing does not make its folders, so they are made first.
        QDir().mkpath(QFileInfo(Path).path());
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
    }
    // A nullptr gives a null string without the '/', so an unset variable does not turn into the
    // root folder.
    QString Under(const char *Relative) const
    {
        return Relative ? Root.filePath(QLatin1String(Relative)) + u'/' : QString();
    }
    // Works on its own copy of the list, so the shared row keeps its "@" and can be used for both
    // the arguments and the expected values.
    QStringList Rooted(QStringList List) const
    {
        for (QString &Item : List)
            Item.replace(u'@', Root.path());
        return List;
    }

    // Constructed before the fixture's body runs, so the folder exists for the first Write, and
    // removed with its contents when the row is done.
    QTemporaryDir Root;
};

TEST_P(StartPlans, FollowTheCommandLineAndTheFolders)
{
    const PlanRow &Row = GetParam();
    // Has to happen before PlanStart looks at the folders.
    if (Row.DemoHasSkin)
        Write("demo/Data/pics/Back.png", "picture");
    StartFacts Facts;
    // Filled by position: where the program was started, where it lies, an empty place, the
    // variable's folder and the demo.
    Facts.Places = {Under(Row.Invoked), Under("program"), {}, Under(Row.Variable), Under("demo")};
    Facts.ExeFileName = QStringLiteral("tovi");
    // A link's package is looked up under "tovi" in these folders: tovi:course-one/... leads to
    // data/tovi/course-one.
    Facts.DataFolders = {Root.filePath("data")};
    Facts.RunningPlayers = Row.RunningPlayers;

    const StartPlan Plan = PlanStart(ParseLaunchOptions(Rooted(Row.Arguments)), Facts);

    // Cleaning both sides drops the trailing '/', so the folders are compared and not their
    // spelling.
    EXPECT_EQ(QDir::cleanPath(Plan.Start.AppDir), QDir::cleanPath(Under(Row.AppDir)));
    EXPECT_EQ(Plan.Start.ExeFileName, QStringLiteral("tovi"));
    EXPECT_EQ(Plan.Start.Parameters, Rooted(Row.Parameters));
    EXPECT_EQ(Plan.Start.Files, Rooted(Row.Files));
    EXPECT_EQ(!Plan.HandOver.isEmpty(), Row.HandsOver);
    // A refusal must open with the fixed sentence and name the cause, as with "Missing" for
    // tovi:video/Missing; the start itself still goes on with the other words.
    if (Row.Refusal)
        EXPECT_TRUE(Plan.Refusal.startsWith(QStringLiteral("This link cannot be opened: "))
                    && Plan.Refusal.contains(QLatin1String(Row.Refusal)))
            << Plan.Refusal.toStdString();
    else
        EXPECT_TRUE(Plan.Refusal.isEmpty()) << Plan.Refusal.toStdString();
    EXPECT_EQ(Plan.Cascade, QPoint(Row.Cascade, Row.Cascade));
    EXPECT_EQ(Plan.Warnings.size(), Row.Warnings) << Plan.Warnings.join(u'|').toStdString();
}

// What "video/basics?start=30&autoplay=1" turns into: the name takes the spelling of the package's
// settings, and the start is written with six decimals.
const QStringList LinkWords{"video=Basics", "starttime=30.000000", "autoplay"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, StartPlans, ::testing::Values(
    //      name                                   arguments                                       invoked    TOVI_PACKAGE skin running
    //      package plays                          parameters  files                               hand-over refusal cascade warnings
    PlanRow{"nothing_given_plays_the_demo",        {},                                             "program", nullptr, true,  0,
            "demo",                                {},         {},                                 false, nullptr,   0,  0},
    PlanRow{"a_package_beside_the_program_comes_first", {"--package=@/course"},                     "beside",  "other", true,  0,
            "beside",                              {},         {},                                 false, nullptr,   0,  0},
    PlanRow{"the_option_before_the_variable",      {"--package=@/course", "video=Basics"},         "program", "other", true,  0,
            "course",                              {"video=Basics"}, {},                           false, nullptr,   0,  0},
    PlanRow{"the_variable_before_the_demo",        {},                                             "program", "other", true,  0,
            "other",                               {},         {},                                 false, nullptr,   0,  0},
    PlanRow{"own_files_play_in_the_demos_skin",    {"--package=@/course", "@/home/lesson.mp4"},    "program", nullptr, true,  0,
            "demo",                                {},         {"@/home/lesson.mp4"},              false, nullptr,   0,  0},
    PlanRow{"own_files_without_an_installed_demo_skin", {"--package=@/course", "@/home/lesson.mp4"}, "program", nullptr, false, 0,
            "course",                              {},         {"@/home/lesson.mp4"},              false, nullptr,   0,  0},
    PlanRow{"the_packages_own_videos_play_as_videofile", {"--package=@/course", "@/course/Video/basics.mp4"}, "program", nullptr, true, 0,
            "course",                              {"videofile=@/course/Video/basics.mp4", "autoplay"}, {}, false, nullptr, 0, 0},
    PlanRow{"a_link_goes_to_its_package_and_may_be_handed_over", {"tovi:course-one/video/Basics?start=30&autoplay=1", "@/home/lesson.mp4"}, "program", nullptr, true, 0,
            "data/tovi/course-one",                LinkWords,  {},                                 true,  nullptr,   0,  0},
    PlanRow{"a_link_without_a_package_plays_in_the_one_that_would", {"--package=@/course", "tovi:video/basics?start=30&autoplay=1"}, "program", nullptr, true, 0,
            "course",                              LinkWords,  {},                                 true,  nullptr,   0,  0},
    PlanRow{"border_a_link_to_no_such_video_is_refused_and_the_start_goes_on", {"--package=@/course", "video=Basics", "tovi:video/Missing"}, "program", nullptr, true, 0,
            "course",                              {"video=Basics"}, {},                           false, "Missing", 0,  0},
    PlanRow{"border_a_malformed_link_is_refused",  {"tovi:video/Basics?start=soon"},               "program", nullptr, true,  0,
            "demo",                                {},         {},                                 false, "start",   0,  0},
    PlanRow{"unknown_options_are_warned_of",       {"--shuffle", "--loud"},                        "program", nullptr, true,  0,
            "demo",                                {},         {},                                 false, nullptr,   0,  2},
    PlanRow{"a_second_player_cascades",            {},                                             "program", nullptr, true,  1,
            "demo",                                {},         {},                                 false, nullptr,  32,  0},
    PlanRow{"border_the_ninth_player_starts_over", {},                                             "program", nullptr, true,  8,
            "demo",                                {},         {},                                 false, nullptr,   0,  0}),
    RowName());
// clang-format on

} // namespace

namespace {

// No places are filled in, so this shows the memory folder does not depend on a package being
// found.
TEST(StartPlanMemory, GivesThePlayerTheMemoryFolderUnlessNoRemember)
{
    StartFacts Facts;
    Facts.ExeFileName = QStringLiteral("tovi");
    Facts.MemoryFolder = QStringLiteral("/home/u/.local/state/tovi");
    // Without the option the folder passes through unchanged.
    EXPECT_EQ(PlanStart(ParseLaunchOptions({}), Facts).Start.MemoryFolder, Facts.MemoryFolder);
    const StartPlan Plan = PlanStart(ParseLaunchOptions({QStringLiteral("--no-remember")}), Facts);
    EXPECT_EQ(Plan.Start.MemoryFolder, QString());
    EXPECT_TRUE(Plan.Warnings.isEmpty()) << "the option is known";
}

} // namespace
