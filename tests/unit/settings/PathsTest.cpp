/*
 * Checks the rules by which a package is found and its files are named: picking the settings file,
 * choosing between package folders, looking names up without regard to case, joining package
 * values to a folder and telling what lies inside one. Tests that need real files share a fixture
 * whose temporary folder plays the program's folder, AppDir; its trailing slash lets names be
 * appended directly. The tests that change the current folder or PATH put them back, since both
 * belong to the whole process.
 */
#include "settings/Paths.h"
#include "SettingsTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Slash, backslash and colon all end a folder part on any platform, so "C:clip.avi" gives
// "clip.avi". A path that ends in a delimiter gives an empty name, not the name of the folder.
TEST(FileNamePart, TakesWhatFollowsTheLastDelimiter)
{
    const struct
    {
        const char *Path;
        const char *Expected;
    } Rows[] = {
        {"clip.avi", "clip.avi"},
        {"/videos/clip.avi", "clip.avi"},
        {"C:\\Videos\\clip.avi", "clip.avi"},
        {"C:clip.avi", "clip.avi"},
        {"mixed\\dir/clip.avi", "clip.avi"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.Path);
        EXPECT_EQ(FileNamePart(QString::fromUtf8(R.Path)), QString::fromUtf8(R.Expected));
    }
}

TEST(ExecutableAppDir, IsTheExecutablesFolderWithATrailingSlash)
{
    EXPECT_EQ(ExecutableAppDir(), QCoreApplication::applicationDirPath() + "/");
}

// Gives each test an empty folder of its own: gtest builds a new fixture object per test, so files
// made by one test are not there for the next.
class PackagePathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with paths
        // built on a folder that was not created.
        ASSERT_TRUE(Dir.isValid());
        AppDir = Dir.path() + "/";
    }

    // Returns the helper's result, which the test of PATH uses as the full path of a program.
    QString Make(const QString &RelativePath) { return WriteTestFile(Dir.path(), RelativePath, "x"); }

    QTemporaryDir Dir;
    QString AppDir;
};

// The folder part goes first, so the dot in "/opt/tovi.d/tovi" is not taken for the start of an
// extension. Then the last extension alone is replaced: "player.bin.exe" looks for
// "player.bin.ini". The result has the spelling found on disk, "TOVI.EXE" giving "Tovi.ini".
TEST_F(PackagePathsTest, SettingsFileReplacesTheExtensionAndIgnoresCase)
{
    Make("Data/Tovi.ini");
    // Stands beside player.bin.ini so that cutting "player.bin.exe" at its first dot would find a
    // file, but the wrong one.
    Make("Data/player.ini");
    Make("Data/player.bin.ini");
    const struct
    {
        const char *ExeFileName;
        const char *Expected; // below AppDir
    } Rows[] = {
        {"tovi", "Data/Tovi.ini"},
        {"Tovi.exe", "Data/Tovi.ini"},
        {"TOVI.EXE", "Data/Tovi.ini"},
        {"/opt/tovi.d/tovi", "Data/Tovi.ini"},
        {"player.bin.exe", "Data/player.bin.ini"},
        {"player.", "Data/player.ini"},
        {"renamed without its own file reads the shared one", "Data/Tovi.ini"},
    };
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.ExeFileName);
        EXPECT_EQ(SettingsFileName(AppDir, R.ExeFileName), AppDir + R.Expected);
    }
}

// The name given back need not exist. It keeps the case of the program's name, and other.ini is
// not taken merely for being the one file there.
TEST_F(PackagePathsTest, WithoutAnySettingsFileTheProgramsOwnNameIsGiven)
{
    Make("Data/other.ini");
    EXPECT_EQ(SettingsFileName(AppDir, QStringLiteral("course")), AppDir + "Data/course.ini");
    EXPECT_EQ(SettingsFileName(AppDir, QStringLiteral("tovi")), AppDir + "Data/tovi.ini");
}

// Which package plays: the program's folder when it holds Data/ (as started,
// then as a file), else --package, else TOVI_PACKAGE, else the installed demo.
TEST_F(PackagePathsTest, ThePackageToPlayIsChosenInItsOrder)
{
    for (const char *Folder : {"linked/Data", "real/Data", "option/Data", "environment/Data", "demo/Data"})
        QDir().mkpath(AppDir + Folder);
    // "bare" exists but holds no Data folder, so it stands for a place that does not qualify by
    // itself.
    QDir().mkpath(AppDir + "bare");
    const QString Linked = AppDir + "linked/", Real = AppDir + "real/", Bare = AppDir + "bare/";
    // Option is written without a slash at its end, and its row expects one to be added.
    const QString Option = AppDir + "option", Environment = AppDir + "environment/", Demo = AppDir + "demo/";
    const struct
    {
        const char *Name;
        // The braces fill the places by position: the folder as started, the folder of the program
        // file, the option, the environment, the installed demo.
        PackagePlaces Places;
        QString Expected;
    } Rows[] = {
        {"beside the program as started", {Linked, Real, Option, Environment, Demo}, Linked},
        {"beside the program file", {Bare, Real, Option, Environment, Demo}, Real},
        {"started by its file name alone", {QString(), Real, Option, Environment, Demo}, Real},
        {"the option", {Bare, Bare, Option, Environment, Demo}, Option + "/"},
        {"the option even without Data", {Bare, Bare, Bare, Environment, Demo}, Bare},
        {"the environment", {Bare, Bare, QString(), Environment, Demo}, Environment},
        {"the installed demo", {Bare, Bare, QString(), QString(), Demo}, Demo},
        {"no demo installed", {Bare, Bare, QString(), QString(), AppDir + "nowhere/"}, Bare},
    };
    // An empty place is passed over. When no place qualifies, the program's own folder is the
    // answer, as in the last row, where the demo folder does not exist and Bare comes back.
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(ChoosePackageDir(R.Places), R.Expected);
    }
}

TEST_F(PackagePathsTest, TheProgramAsStartedIsFoundBesideItsPathOrOnThePath)
{
    const QString Program = Make("bin/course");
    // The program gets the right to be executed, so that it can pass for a program when PATH is
    // searched below.
    QFile::setPermissions(Program, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(InvokedProgramDir(Program), AppDir + "bin/");
    const QByteArray Path = qgetenv("PATH");
    // "elsewhere" is not created, so the search has to get past an entry of PATH that does not
    // exist before it reaches bin.
    qputenv("PATH", QFile::encodeName(AppDir + "elsewhere:" + AppDir + "bin"));
    EXPECT_EQ(InvokedProgramDir(QStringLiteral("course")), AppDir + "bin/");
    // A program found nowhere gives an empty string, the same value with which the row "started by
    // its file name alone" falls through to the next place.
    EXPECT_EQ(InvokedProgramDir(QStringLiteral("nothing-by-this-name")), QString());
    qputenv("PATH", Path);
    EXPECT_EQ(InstalledDemoDir(QStringLiteral("/usr/bin/")), QStringLiteral("/usr/share/tovi/demo/"));
}

// Components are replaced by their spelling on disk, while doubled slashes and dots stay. If one
// component has no match, the whole path comes back as written: "video/Nothing.avi" keeps its
// small v although Video exists.
TEST_F(PackagePathsTest, ResolvesComponentsWithoutRegardToCase)
{
    Make("Data/pics/Back.png");
    Make("Video/Sub Folder/Clip.AVI");
    Make("Video/lower/clip.avi");
    // Two folders that differ only in case: the first match is taken and never left,
    // even when only the other holds the file.
    Make("Twin/one.txt");
    // Needs a file system that tells upper from lower case; elsewhere Twin and twin would be one
    // folder holding both files.
    Make("twin/two.txt");
    const struct
    {
        const char *Name;
        const char *Path;
        const char *Expected;
    } Rows[] = {
        {"exists as written", "Data/pics/Back.png", "Data/pics/Back.png"},
        {"every component in another case", "DATA/PICS/back.PNG", "Data/pics/Back.png"},
        {"spaces in a folder", "video/sub folder/clip.avi", "Video/Sub Folder/Clip.AVI"},
        {"folder itself with trailing slash", "VIDEO/", "Video/"},
        {"doubled slash kept", "Video//LOWER/clip.avi", "Video//lower/clip.avi"},
        {"dot components kept", "Video/./lower/../LOWER/CLIP.avi", "Video/./lower/../lower/clip.avi"},
        {"not found stays as written", "video/Nothing.avi", "video/Nothing.avi"},
        {"first match wins", "TWIN/one.txt", "Twin/one.txt"},
        {"no second try in the other twin", "TWIN/two.txt", "TWIN/two.txt"},
    };
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(ResolveCaseInsensitive(AppDir + R.Path), AppDir + R.Expected);
    }
    EXPECT_EQ(ResolveCaseInsensitive(QString()), QString());
}

// A relative path is looked up from the current folder and stays relative, so the result does not
// have the temporary folder in front.
TEST_F(PackagePathsTest, ResolvesRelativePaths)
{
    Make("Data/Tovi.ini");
    const QString Saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    const QString Resolved = ResolveCaseInsensitive("data/tovi.INI");
    // Set back ahead of the check and before the fixture removes the folder the process stands in.
    QDir::setCurrent(Saved);
    EXPECT_EQ(Resolved, "Data/Tovi.ini");
}

// Either separator is accepted in a value, and the joined path is then matched to the case found
// on disk, so "lessons\part 1\intro.avi" finds "Lessons/Part 1/Intro.avi".
TEST_F(PackagePathsTest, JoinsValuesWithBackslashesAsSubfolders)
{
    Make("Video/Lessons/Part 1/Intro.avi");
    const QString VideoDir = AppDir + "Video/";
    EXPECT_EQ(JoinPackagePath(VideoDir, "lessons\\part 1\\intro.avi"), VideoDir + "Lessons/Part 1/Intro.avi");
    EXPECT_EQ(JoinPackagePath(VideoDir, "Lessons/Part 1/Intro.avi"), VideoDir + "Lessons/Part 1/Intro.avi");
    // A value without a match is joined as it stands, separators turned.
    EXPECT_EQ(JoinPackagePath(VideoDir, "Other\\clip.avi"), VideoDir + "Other/clip.avi");
    // An empty value names the folder itself.
    EXPECT_EQ(JoinPackagePath(VideoDir, ""), VideoDir);
    // An absolute-looking value stays below the folder.
    EXPECT_EQ(JoinPackagePath(VideoDir, "\\etc\\passwd"), VideoDir + "/etc/passwd");
}

// Whether a path lies in a folder, as a file and a folder are found on disk.
TEST_F(PackagePathsTest, TellsWhatLiesInAFolder)
{
    const QString Root = Dir.path();
    WriteTestFile(Root, QStringLiteral("Video/a.mp4"), "x");
    WriteTestFile(Root, QStringLiteral("Video/Part 1/b.mp4"), "x");
    // Video2 begins with the letters of Video, so comparing the paths as plain text without a
    // separator would count this file as lying in Video.
    WriteTestFile(Root, QStringLiteral("Video2/c.mp4"), "x");
    // Makes a.mp4 reachable by a second path. That path must count as inside Video, so the answer
    // cannot come from the written text alone.
    QFile::link(Root + QStringLiteral("/Video"), Root + QStringLiteral("/Linked"));
    const struct
    {
        const char *Name;
        QString Path;
        QString Folder;
        bool Inside;
    } Rows[] = {
        {"a file in it", "Video/a.mp4", "Video", true},
        {"a file in a subfolder", "Video/Part 1/b.mp4", "Video", true},
        {"through a link to it", "Linked/a.mp4", "Video", true},
        {"written with dots", "Video/../Video/a.mp4", "Video/", true},
        {"the folder itself", "Video", "Video", false},
        {"a folder whose name begins alike", "Video2/c.mp4", "Video", false},
        {"a file that is missing", "Video/none.mp4", "Video", false},
        {"a folder that is missing", "Video/a.mp4", "Videos", false},
    };
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        EXPECT_EQ(LiesInFolder(Root + u'/' + Row.Path, Root + u'/' + Row.Folder), Row.Inside);
    }
}

} // namespace
