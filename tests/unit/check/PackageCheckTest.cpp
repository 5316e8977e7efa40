// The publisher's package check: a clean package has no problem, and each way
// of breaking one is named, with its file, among all the others at once.

#include "check/PackageCheck.h"
#include "check/KnownKeys.h"
#include "support/PackageFixture.h"
#include "support/RowName.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Two things here are relied on below: the header [Settings] with its newline is 11 bytes long,
// which mid(11) cuts off, and [Video] comes last, so a line appended to the text becomes a video
// entry.
const QByteArray CleanSettings = "[Settings]\nAutoPlay=1\nShowSplashSec=2\nSplashImage=Splash.png\n"
                                 "WebSite=https://example.org/\n[Video]\nIntro=intro.mp4\nBasics=lessons\\basics.mp4\n";

// The clean settings with Line in place of their key of its name, if any.
QByteArray WithSetting(const QByteArray &Line)
{
    // The key keeps its equals sign, so Speed= does not also match Speeds=. Line must contain one:
    // without it the key would be empty, every clean line would match, and all of them would be
    // dropped.
    const QByteArray Key = Line.left(Line.indexOf('=') + 1).toLower();
    QByteArray Settings = "[Settings]\n" + Line + "\n";
    // The header was already written above, so the copy starts behind it. The new line thus stands
    // first in [Settings], and the [Video] part follows unchanged unless an entry there has the
    // same key.
    for (const QByteArray &Clean : CleanSettings.mid(11).split('\n')) {
        // The text ends in a newline, so split yields an empty last piece, which is skipped.
        if (!Clean.toLower().startsWith(Key) && !Clean.isEmpty())
            Settings += Clean + "\n";
    }
    return Settings;
}

// A package with every file the player reads, and an engine that plays every
// file but those named "bad".
class PackageCheckTest : public ::testing::Test
{
protected:
    // Sets up the state in which the check finds nothing; each test then breaks something on top
    // of it. The skin pictures are not written here, since PackageFixture already brings them.
    PackageCheckTest()
    {
        Package.WriteSettings(CleanSettings);
        Package.WriteFile(QStringLiteral("Video/intro.mp4"), "video");
        Package.WriteFile(QStringLiteral("Video/lessons/basics.mp4"), "video");
        // The two caption files also cover accepted names: one has a language part between the
        // video's name and the suffix, the other differs from basics.mp4 in letter case. Neither
        // may be reported.
        Package.WriteFile(QStringLiteral("Video/intro.en.srt"), "1\n00:00:01,000 --> 00:00:02,000\nHello\n");
        Package.WriteFile(QStringLiteral("Video/lessons/Basics.vtt"), "WEBVTT\n\n00:01.000 --> 00:02.000\nHi\n");
        Package.WriteFile(QStringLiteral("Data/About.txt"), "About");
        WritePicture(QStringLiteral("Data/Splash.png"), QSize(20, 10));
        // An empty string means that the engine can play the file. The match is on the text bad
        // anywhere in the path handed over, so no other test file may have it in its name.
        Engine.ProblemWith = [](const QString &File) {
            return File.contains(QLatin1String("bad")) ? QStringLiteral("the video engine cannot open it") : QString();
        };
        // HasDecoder is read when the check asks, not when the lambda is made, so a test can still
        // change it after the constructor has run.
        Engine.HasVideoDecoder = [this](const QString &) { return HasDecoder; };
    }
    // QImage::save creates no folders, so WriteFile puts an empty file in place first and the
    // picture then overwrites it.
    void WritePicture(const QString &Relative, QSize Size)
    {
        Package.WriteFile(Relative, {});
        QImage Picture(Size, QImage::Format_ARGB32);
        Picture.fill(Qt::darkCyan);
        Picture.save(Package.PathOf(Relative), "PNG");
    }
    void WriteSetting(const QByteArray &Line) { Package.WriteSettings(WithSetting(Line)); }
    // Runs the whole check anew on every call, so it shows the package as it is at that moment,
    // with the problems in the order the check gives them.
    QStringList Lines()
    {
        QStringList Result;
        for (const PackageProblem &Problem : CheckPackage(Package.AppDir(), QStringLiteral("tovi"), Engine))
            Result << ProblemLine(Problem);
        return Result;
    }

    PackageFixture Package;
    EngineProbe Engine;
    // The answer for any codec the check asks about.
    bool HasDecoder = true;
};

// The baseline for the Broken rows: only because the untouched package yields no line can a single
// line there be put down to the row's own change.
TEST_F(PackageCheckTest, ACleanPackageHasNoProblem)
{
    EXPECT_EQ(Lines(), QStringList());
}

// What a row may do to the package and the engine.
struct Breaker
{
    // References to the fixture's own members, so what a row does reaches the package and engine
    // that Lines() checks. A Breaker must therefore not outlive its fixture.
    PackageFixture &Package;
    EngineProbe &Engine;
    bool &HasDecoder;

    void Remove(const char *Relative) { QFile::remove(Package.PathOf(QLatin1String(Relative))); }
    void Write(const char *Relative, const QByteArray &Bytes) { Package.WriteFile(QLatin1String(Relative), Bytes); }
    // Line in place of the clean settings' key of its name, if they have one.
    void Setting(const QByteArray &Line) { Package.WriteSettings(WithSetting(Line)); }
    // Writes the empty file first for the same reason as WritePicture, then saves a plain picture
    // of the given size over it. Tests of size limits need only the dimensions, not the content.
    void Picture(const char *Relative, QSize Size)
    {
        Write(Relative, {});
        QImage Image(Size, QImage::Format_ARGB32);
        Image.fill(Qt::darkCyan);
        Image.save(Package.PathOf(QLatin1String(Relative)), "PNG");
    }
};

// One way to break the package. Break must cause exactly one problem, so a change with side
// effects has to tidy them up itself.
struct BrokenRow
{
    const char *Name;
    std::function<void(Breaker &)> Break;
    const char *Line; // the start of the one problem line expected
};

// GoogleTest finds this function by the argument's type and uses it to show a row. Without it a
// failing row would be printed as raw bytes.
void PrintTo(const BrokenRow &Row, std::ostream *Out)
{
    *Out << Row.Name;
}

// GoogleTest builds a new fixture for every row, so each starts from the clean package and no row
// sees another's damage.
class Broken : public PackageCheckTest, public ::testing::WithParamInterface<BrokenRow>
{};

TEST_P(Broken, NamesItsOneProblemWithItsFile)
{
    Breaker Kit{Package, Engine, HasDecoder};
    GetParam().Break(Kit);
    const QStringList Found = Lines();
    // This has to be an ASSERT: it ends the test when the list is empty, before Found[0] is read.
    // Demanding exactly one line also catches a break that sets off follow-up problems.
    ASSERT_EQ(Found.size(), 1) << Found.join(u'\n').toStdString();
    // Only the start is compared, so a row may leave out the advice that follows the finding.
    EXPECT_TRUE(Found[0].startsWith(QLatin1String(GetParam().Line))) << Found[0].toStdString();
}

// Rows that add to CleanSettings add to [Video], its last section; changes to [Settings] go
// through Setting, or are written in front of the text with the header cut off. The byte strings
// with NULs are given their length, 4 or 2, because a plain C string would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Rows, Broken,
    ::testing::Values(
        BrokenRow{"settings_missing", [](Breaker &T) { T.Remove("Data/tovi.ini"); },
                  "Data/tovi.ini: the settings file is missing"},
        BrokenRow{"settings_utf16_big_endian",
                  [](Breaker &T) { T.Write("Data/tovi.ini", QByteArray("\xFE\xFF\0[", 4) + CleanSettings); },
                  "Data/tovi.ini: is in UTF-16 big-endian"},
        BrokenRow{"settings_utf16_without_mark",
                  [](Breaker &T) { T.Write("Data/tovi.ini", CleanSettings + QByteArray("\0\0", 2)); },
                  "Data/tovi.ini: holds NUL bytes"},
        BrokenRow{"settings_named_in_other_case",
                  [](Breaker &T) {
                      // On a file system that tells case apart these are two files, and only the
                      // capital one remains. The player still finds it, so the finding is about
                      // its name and not about missing settings.
                      T.Write("Data/TOVI.INI", CleanSettings);
                      T.Remove("Data/tovi.ini");
                  },
                  "Data/TOVI.INI: found only by ignoring letter case"},
        BrokenRow{"boolean_as_a_word", [](Breaker &T) { T.Setting("AutoPlay=yes"); },
                  "Data/tovi.ini: [Settings] AutoPlay=yes is not a number"},
        BrokenRow{"seconds_as_a_word", [](Breaker &T) { T.Setting("ShowSplashSec=two"); },
                  "Data/tovi.ini: [Settings] ShowSplashSec=two is not a number"},
        BrokenRow{"web_site_a_local_file", [](Breaker &T) { T.Setting("WebSite=file:///etc/passwd"); },
                  "Data/tovi.ini: [Settings] WebSite=file:///etc/passwd is no web or mail address"},
        BrokenRow{"no_videos",
                  [](Breaker &T) { T.Write("Data/tovi.ini", "[Settings]\nShowSplashSec=2\nSplashImage=Splash.png\n"); },
                  "Data/tovi.ini: [Video] names no video"},
        BrokenRow{"entry_without_a_file", [](Breaker &T) { T.Write("Data/tovi.ini", CleanSettings + "Empty=\n"); },
                  "Data/tovi.ini: [Video] Empty= names no file"},
        BrokenRow{"video_missing", [](Breaker &T) { T.Remove("Video/intro.mp4"); }, "Video/intro.mp4: missing"},
        BrokenRow{"video_only_in_other_case",
                  [](Breaker &T) {
                      // The settings still say intro.mp4, so the entry can only be met by ignoring
                      // case. The expected line names both the file as it is on disk and the entry
                      // that leads to it.
                      T.Remove("Video/intro.mp4");
                      T.Write("Video/Intro.MP4", "video");
                  },
                  "Video/Intro.MP4: found only by ignoring letter case ([Video] Intro names it)"},
        BrokenRow{"video_entry_given_twice",
                  [](Breaker &T) { T.Write("Data/tovi.ini", CleanSettings + "INTRO=other.mp4\n"); },
                  "Data/tovi.ini: [Video] Intro is given more than once; the player reads only the first, "
                  "Intro=intro.mp4"},
        BrokenRow{"setting_given_twice",
                  [](Breaker &T) { T.Write("Data/tovi.ini", "[Settings]\nautoplay=0\n" + CleanSettings.mid(11)); },
                  "Data/tovi.ini: [Settings] autoplay is given more than once; the player reads only the first, "
                  "autoplay=0"},
        BrokenRow{"video_outside_the_video_folder",
                  [](Breaker &T) { T.Write("Data/tovi.ini", CleanSettings + "Far=..\\Data\\About.txt\n"); },
                  "Data/tovi.ini: [Video] Far=..\\Data\\About.txt leaves Video/"},
        BrokenRow{"video_as_a_full_path",
                  [](Breaker &T) { T.Write("Data/tovi.ini", CleanSettings + "Full=/lessons/basics.mp4\n"); },
                  "Data/tovi.ini: [Video] Full=/lessons/basics.mp4 is written as a full path"},
        BrokenRow{"video_the_engine_cannot_open",
                  [](Breaker &T) {
                      // Entry and file are both needed: without the file the check would call it
                      // missing and not get as far as the engine. The name contains bad, which the
                      // fixture's engine refuses.
                      T.Write("Data/tovi.ini", CleanSettings + "Broken=bad.mp4\n");
                      T.Write("Video/bad.mp4", "x");
                  },
                  "Video/bad.mp4: the video engine cannot open it; convert it"},
        BrokenRow{"skin_picture_missing", [](Breaker &T) { T.Remove("Data/pics/Play02.png"); },
                  "Data/pics/Play02.png: missing, so PlayButton is drawn empty"},
        BrokenRow{"skin_picture_undecodable", [](Breaker &T) { T.Write("Data/pics/Stop01.png", "not a picture"); },
                  "Data/pics/Stop01.png: cannot be read as a picture"},
        BrokenRow{"skin_picture_too_large",
                  [](Breaker &T) {
                      // 80x80 is over the button's 48x52 in both directions.
                      T.Picture("Data/pics/Play01.png", {80, 80});
                  },
                  "Data/pics/Play01.png: is 80x80, larger than the 48x52 of PlayButton"},
        BrokenRow{"background_too_short",
                  [](Breaker &T) {
                      // The width stays at the usual 800, so only the height, 60 against the
                      // panel's 81, can be at fault.
                      T.Picture("Data/pics/Back.png", {800, 60});
                  },
                  "Data/pics/Back.png: is 60 pixels high; the panel is 81"},
        BrokenRow{"knob_without_travel",
                  [](Breaker &T) {
                      // The height stays at the skin's usual 16 and only the width grows, from 13
                      // to 147, so the finding can only concern the width.
                      T.Picture("Data/pics/vol01.png", {147, 16});
                  },
                  "Data/pics/vol01.png: is 147 pixels wide"},
        BrokenRow{"splash_missing", [](Breaker &T) { T.Remove("Data/Splash.png"); },
                  "Data/Splash.png: missing, so no splash shows"},
        BrokenRow{"about_missing", [](Breaker &T) { T.Remove("Data/About.txt"); },
                  "Data/About.txt: missing, so the About window shows nothing"},
        BrokenRow{"engine_without_the_capture_decoder", [](Breaker &T) { T.HasDecoder = false; },
                  "video engine: has no decoder for the screen-capture codec (tscc)"},
        BrokenRow{"caption_that_does_not_read", [](Breaker &T) { T.Write("Video/intro.srt", "no timings\n"); },
                  "Video/intro.srt: does not read as captions (holds no timed caption)"},
        BrokenRow{"caption_of_no_video",
                  [](Breaker &T) { T.Write("Video/outro.srt", "1\n00:00:01,000 --> 00:00:02,000\nBye\n"); },
                  "Video/outro.srt: has the name of no video of the catalogue"},
        BrokenRow{"caption_beside_another_folders_video",
                  [](Breaker &T) { T.Write("Video/lessons/intro.vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\nHi\n"); },
                  "Video/lessons/intro.vtt: has the name of no video of the catalogue"},
        BrokenRow{"speed_out_of_range", [](Breaker &T) { T.Setting("Speeds=0.5, 4"); },
                  "Data/tovi.ini: [Settings] Speeds= lists 4, which is no speed from 0.5 to 2"},
        BrokenRow{"captions_as_a_word", [](Breaker &T) { T.Setting("Captions=yes"); },
                  "Data/tovi.ini: [Settings] Captions=yes is not a number"},
        BrokenRow{"remember_as_a_word", [](Breaker &T) { T.Setting("Remember=yes"); },
                  "Data/tovi.ini: [Settings] Remember=yes is not a number, so the player takes 0"},
        BrokenRow{"setting_misspelt", [](Breaker &T) { T.Setting("AutoPlya=1"); },
                  "Data/tovi.ini: [Settings] AutoPlya= is no setting the player reads, so it has no effect; the "
                  "nearest setting is AutoPlay"},
        BrokenRow{"setting_in_the_singular", [](Breaker &T) { T.Setting("Speed=0.5, 1"); },
                  "Data/tovi.ini: [Settings] Speed= is no setting the player reads, so it has no effect; the "
                  "nearest setting is Speeds"},
        BrokenRow{"hint_of_a_misspelt_control",
                  [](Breaker &T) {
                      // Of the four hints only the first is wrong. The others show what must pass:
                      // a control's name in lower case, a Tag with a number, and WMP.
                      T.Write("Data/tovi.ini",
                              CleanSettings + "[Hints]\nPlayButon=Play\nplaybutton=Play\nTag7=Seven\nWMP=Video\n");
                  },
                  "Data/tovi.ini: [Hints] PlayButon= names no control, so its hint shows nowhere; the nearest "
                  "control is PlayButton"},
        BrokenRow{"engine_that_did_not_start",
                  [](Breaker &T) { T.Engine.Error = QStringLiteral("libmpv could not start"); },
                  "video engine: libmpv could not start"}),
    RowName());

// Misspelt keys, which the check passed as no problem while the player took
// the defaults: each named once, with the key that was meant.
TEST_F(PackageCheckTest, EachUnknownKeyIsNamedOnceWithTheNearestKnownOne)
{
    // PlayButon and playbuton differ only in case and count as one key, so they share one line,
    // and Tag12 gets none. CleanSettings ends in a newline, so [Hints] starts on a line of its
    // own.
    Package.WriteSettings("[Settings]\nCaptons=1\nFullscreen=0\n" + CleanSettings.mid(11)
                          + "[Hints]\nPlayButon=Play\nMuteButon=Mute\nplaybuton=Play\nTag12=x\n");
    // The order matters: [Settings] comes before [Hints], with the keys as they stand in the file
    // and in their first spelling. Fullscreen is seven letters short of FullScreenEnabled and is
    // still matched to it.
    EXPECT_EQ(Lines(), (QStringList{
                           "Data/tovi.ini: [Settings] Captons= is no setting the player reads, so it has no "
                           "effect; the nearest setting is Captions",
                           "Data/tovi.ini: [Settings] Fullscreen= is no setting the player reads, so it has no "
                           "effect; the nearest setting is FullScreenEnabled",
                           "Data/tovi.ini: [Hints] PlayButon= names no control, so its hint shows nowhere; the "
                           "nearest control is PlayButton",
                           "Data/tovi.ini: [Hints] MuteButon= names no control, so its hint shows nowhere; the "
                           "nearest control is MuteButton",
                       }));
}

// Inserting, removing or replacing a letter costs 1 each. Two swapped letters have no price of
// their own and cost 2, as in AutoPlya. From kitten to sitting takes two replacements and one
// added letter, so 3, and against an empty word the distance is the other word's length.
TEST(KnownKeys, EditDistanceCountsLettersWithoutRegardToCase)
{
    const struct
    {
        const char *A, *B;
        int Distance;
    } Rows[] = {
        {"", "", 0},
        {"Speeds", "speeds", 0},
        {"Speed", "Speeds", 1},
        {"AutoPlya", "AutoPlay", 2},
        {"Captons", "Captions", 1},
        {"", "abc", 3},
        {"kitten", "sitting", 3},
        {"WebSite", "Remember", 6},
    };
    for (const auto &Row : Rows) {
        EXPECT_EQ(EditDistance(QLatin1String(Row.A), QLatin1String(Row.B)), Row.Distance) << Row.A << " " << Row.B;
        // The distance must not depend on which word comes first, so each row is also tried the
        // other way round.
        EXPECT_EQ(EditDistance(QLatin1String(Row.B), QLatin1String(Row.A)), Row.Distance) << Row.B << " " << Row.A;
    }
}

// Four independent breaks must give four lines: a setting, a video, a picture and the decoder.
// Removing intro.mp4 adds no second line for its captions, since the catalogue still has an Intro
// entry for them to belong to.
TEST_F(PackageCheckTest, EveryProblemIsListedAtOnce)
{
    WriteSetting("AutoPlay=yes");
    QFile::remove(Package.PathOf(QStringLiteral("Video/intro.mp4")));
    QFile::remove(Package.PathOf(QStringLiteral("Data/pics/Play02.png")));
    HasDecoder = false;
    EXPECT_EQ(Lines().size(), 4) << Lines().join(u'\n').toStdString();
}

// A folder that cannot be checked is said in one line, and nothing else.
TEST_F(PackageCheckTest, AFolderThatIsNoPackageIsItsOnlyProblem)
{
    const QString Gone = Package.AppDir() + QStringLiteral("gone/");
    // Despite the variable's name this folder holds the Basics video and its captions. What it
    // lacks is a Data/ or Video/ folder of its own, and that is what makes it no package.
    const QString Empty = Package.AppDir() + QStringLiteral("Video/lessons/");
    const struct
    {
        QString Folder;
        QString Line;
    } Rows[] = {
        {Gone, Gone + QStringLiteral(": there is no such folder")},
        {Empty, Empty + QStringLiteral(": is not a package: it has neither Data/ nor Video/")},
    };
    for (const auto &Row : Rows) {
        const QList<PackageProblem> Problems = CheckPackage(Row.Folder, QStringLiteral("tovi"), Engine);
        // Ends the test unless there is exactly one problem, as the lines below read Problems[0].
        ASSERT_EQ(Problems.size(), 1) << Row.Folder.toStdString();
        EXPECT_TRUE(ProblemLine(Problems[0]).startsWith(Row.Line)) << ProblemLine(Problems[0]).toStdString();
        // PackageFolderProblem answers the same question without the full check, and both must use
        // the same words.
        EXPECT_EQ(PackageFolderProblem(Row.Folder, QStringLiteral("tovi")), ProblemLine(Problems[0]));
    }
}

// The package holds Data/tovi.ini and this test adds no file named after course. An empty result
// therefore shows that the check accepts the shared file and does not report the program's own
// settings as missing.
TEST_F(PackageCheckTest, ARenamedProgramChecksTheSharedSettingsFileItFallsBackTo)
{
    const QList<PackageProblem> Problems = CheckPackage(Package.AppDir(), QStringLiteral("course"), Engine);
    EXPECT_TRUE(Problems.isEmpty()) << ProblemLine(Problems.value(0)).toStdString();
}

} // namespace
