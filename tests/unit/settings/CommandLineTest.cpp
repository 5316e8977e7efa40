/*
 * Checks how command-line words become the player's start values, and how the text of a time
 * becomes a number. ParseCommandLine changes a CommandLineWords that the caller has filled, so
 * values set earlier survive unless a word replaces them. Times depend on the default QLocale,
 * which is shared by the whole process; the tests that change it therefore use a fixture that
 * restores it.
 */
#include "settings/CommandLine.h"
#include "SettingsTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Works on a copy of Start and returns it, so a test can compare the values before and after.
CommandLineWords Parse(const QStringList &Parameters, const CommandLineWords &Start = {})
{
    CommandLineWords Words = Start;
    ParseCommandLine(Parameters, Words);
    return Words;
}

TEST(ParseCommandLine, AppliesEachWordInOrder)
{
    struct Row
    {
        const char *Name;
        QStringList Parameters;
        CommandLineWords Expected;
    };
    // Words are applied from left to right and the last one wins, even when it is bad:
    // "starttime=90" followed by "starttime=x" ends at 0, because a time that does not convert is
    // stored as 0 and not skipped. Any word beginning with "autoplay" switches auto-play on,
    // "autoplay=0" included. The last row begins with the long s, U+017F, which Unicode case
    // folding turns into a plain s; it must not match "starttime".
    const Row Rows[] = {
        {"nothing", {}, {}},
        {"keyword ignores case, value keeps it", {"VIDEO=Intro"}, {"Intro", true, true, 0, 0, false}},
        {"video alone sets clip mode with no name", {"video="}, {"", true, true, 0, 0, false}},
        {"video file by path", {"videofile=/home/me/My Clip.avi"}, {"/home/me/My Clip.avi", false, true, 0, 0, false}},
        {"blanks and controls stripped around word and value",
         {" \t video=  Intro \r\n", "\x01StartTime= 12 "},
         {"Intro", true, true, 12, 0, false}},
        {"later video file decides", {"video=Intro", "videofile=a.avi"}, {"a.avi", false, true, 0, 0, false}},
        {"later video decides", {"videofile=a.avi", "video=Outro"}, {"Outro", true, true, 0, 0, false}},
        {"clip window", {"video=Intro", "starttime=1.5", "endtime=20"}, {"Intro", true, true, 1.5, 20, false}},
        {"times without a video are stored only", {"starttime=3", "endtime=4"}, {"", false, false, 3, 4, false}},
        {"start time that does not convert", {"starttime=abc"}, {"", false, false, 0, 0, false}},
        {"later start time decides even when bad", {"starttime=90", "starttime=x"}, {"", false, false, 0, 0, false}},
        {"autoplay", {"autoplay"}, {"", false, false, 0, 0, true}},
        {"autoplay=0 switches auto-play on", {"autoplay=0"}, {"", false, false, 0, 0, true}},
        {"any word beginning with autoplay", {"AUTOPLAYER"}, {"", false, false, 0, 0, true}},
        {"unknown words ignored", {"video", "--video=x", "endtime", "auto play"}, {}},
        {"keyword must begin the word", {"myvideo=Intro"}, {}},
        {"no other script folds onto a keyword", {QString::fromUtf8("\xC5\xBFtarttime=5")}, {}},
    };
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Name);
        const CommandLineWords Words = Parse(R.Parameters);
        EXPECT_EQ(Words.CmdLineVideo, R.Expected.CmdLineVideo);
        EXPECT_EQ(Words.CmdLineIsId, R.Expected.CmdLineIsId);
        EXPECT_EQ(Words.ClipMode, R.Expected.ClipMode);
        EXPECT_DOUBLE_EQ(Words.StartTime, R.Expected.StartTime);
        EXPECT_DOUBLE_EQ(Words.EndTime, R.Expected.EndTime);
        EXPECT_EQ(Words.AutoPlay, R.Expected.AutoPlay);
    }
}

TEST(ParseCommandLine, ChangesOnlyWhatAWordNames)
{
    // Auto-play comes from the settings file first; no word switches it off.
    CommandLineWords Start;
    Start.AutoPlay = true;
    Start.StartTime = 7;
    const CommandLineWords Words = Parse({"video=Intro", "endtime=9"}, Start);
    EXPECT_TRUE(Words.AutoPlay);
    EXPECT_DOUBLE_EQ(Words.StartTime, 7);
    EXPECT_DOUBLE_EQ(Words.EndTime, 9);
}

// Runs with a default locale of its own and puts the old one back.
class CommandLineTimeTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has ended the test early, so the changed locale does not reach
    // later tests. Saved was filled with the default locale when the fixture was built, before the
    // test body.
    void TearDown() override { QLocale::setDefault(Saved); }

    QLocale Saved;
};

TEST_F(CommandLineTimeTest, ConvertsDecimalNumbersOnly)
{
    struct Row
    {
        const char *Text;
        double Expected;
    };
    // The whole text has to be one finite decimal number, or the result is 0. A digit on one side
    // of the point is enough, as in ".5" and "5.", but "1e" lacks its exponent and "1e999" is too
    // large for a double.
    const Row Rows[] = {
        {"90", 90},       {"1.5", 1.5}, {"-2.25", -2.25}, {"+3", 3},    {".5", 0.5},  {"5.", 5},  {"1e2", 100},
        {"1.5E-1", 0.15}, {"2e+1", 20}, {"007", 7},       {"", 0},      {".", 0},     {"-", 0},   {"abc", 0},
        {"1:30", 0},      {"1,5", 0},   {"1.5.2", 0},     {"1e", 0},    {"e5", 0},    {"1 5", 0}, {"inf", 0},
        {"-infinity", 0}, {"nan", 0},   {"0x10", 0},      {"1e999", 0}, {"1,000", 0},
    };
    QLocale::setDefault(QLocale::c());
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Text);
        EXPECT_DOUBLE_EQ(ParseCommandLineTime(QString::fromUtf8(R.Text)), R.Expected);
    }
}

TEST_F(CommandLineTimeTest, AcceptsTheLocalesSeparatorAndAlwaysThePoint)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The rest means nothing unless this locale really uses the comma.
    ASSERT_EQ(QLocale().decimalPoint(), ",");
    EXPECT_DOUBLE_EQ(ParseCommandLineTime("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(ParseCommandLineTime("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(ParseCommandLineTime("-0,25e1"), -2.5);
    EXPECT_DOUBLE_EQ(ParseCommandLineTime("1,5,0"), 0);
    // There are no thousands separators: point and comma would both be decimal separators here,
    // and a number may have only one.
    EXPECT_DOUBLE_EQ(ParseCommandLineTime("1.000,5"), 0);

    const CommandLineWords Words = Parse({"starttime=12,5", "endtime=20.75"});
    EXPECT_DOUBLE_EQ(Words.StartTime, 12.5);
    EXPECT_DOUBLE_EQ(Words.EndTime, 20.75);
}

} // namespace
