// The caption parser: SubRip, WebVTT and ASS/SSA files as lines of plain
// text with their times, and damaged files as what parses, within bounds.

#include "player/CaptionParser.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// Text as a UTF-16 file holds it, low byte first, behind the mark FF FE that tells the byte order.
// A character outside the basic plane is two QChars and so comes out as its surrogate pair.
QByteArray Utf16LeWithMark(const QString &Text)
{
    QByteArray Bytes("\xFF\xFE");
    for (const QChar C : Text) {
        // The low byte has to go first to agree with the mark: U+00C9 becomes C9 00.
        Bytes += char(C.unicode() & 0xFF);
        Bytes += char(C.unicode() >> 8);
    }
    return Bytes;
}

// A small, well-formed file and the cues it must give, in the order of their start times.
struct FormatRow
{
    const char *Name;
    QByteArray Bytes;
    QList<CaptionCue> Cues;

    friend void PrintTo(const FormatRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class CaptionFormats : public ::testing::TestWithParam<FormatRow>
{};

TEST_P(CaptionFormats, GiveEachCueAsPlainTextWithItsTimes)
{
    const CaptionParse Parse = CaptionParser().Parse(GetParam().Bytes);
    // Stops the test when the counts differ, since the loop below reads both lists by the same
    // index.
    ASSERT_EQ(Parse.Cues.size(), GetParam().Cues.size());
    for (qsizetype Index = 0; Index < Parse.Cues.size(); ++Index) {
        // The times are compared with a tolerance of a few units in the last place, so a fraction
        // read from decimal digits need not match to the bit.
        EXPECT_DOUBLE_EQ(Parse.Cues.at(Index).Start, GetParam().Cues.at(Index).Start) << Index;
        EXPECT_DOUBLE_EQ(Parse.Cues.at(Index).End, GetParam().Cues.at(Index).End) << Index;
        EXPECT_EQ(Parse.Cues.at(Index).Text, GetParam().Cues.at(Index).Text) << Index;
    }
    // None of these files reaches a limit, so nothing may be reported as left out.
    EXPECT_FALSE(Parse.Cut);
}

// Ends right after the [Events] line, so that a row can add its own Format line and the events
// that follow it.
const QByteArray AssHeader = "[Script Info]\nTitle: Lesson\nScriptType: v4.00+\n\n[V4+ Styles]\n"
                             "Format: Name, Fontname, Fontsize\nStyle: Default,Arial,20\n\n[Events]\n";

// Tags and overrides go, references are decoded, and lines are joined with a blank. References
// come after tags, so &lt;there&gt; stays as text. A number just above a timing is no text of the
// cue before it. In ass_in_time_order the second Dialogue starts at 0 and comes first; its drawing
// between {\p1} and {\p0} is dropped, and so is the Comment. Text is the last ASS field and keeps
// its commas. Literals are split before an "e" because a hex escape would take it as one more
// digit.
INSTANTIATE_TEST_SUITE_P(
    Rows, CaptionFormats,
    ::testing::Values(
        FormatRow{"srt",
                  "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello <i>world</i>\r\n\r\n2\r\n00:00:03,000 --> "
                  "00:00:04,000\r\nSecond\r\nline\r\n",
                  {{1, 2.5, "Hello world"}, {3, 4, "Second line"}}},
        FormatRow{"srt_without_blank_lines_between",
                  "1\n00:00:01,000 --> 00:00:02,000\nOne\n2\n00:00:03,000 --> 00:00:04,000\nTwo\n",
                  {{1, 2, "One"}, {3, 4, "Two"}}},
        FormatRow{"srt_with_dots_overrides_and_references",
                  "00:00:01.5 --> 00:00:02.0\n{\\an8}Top &amp; <font color=\"red\">red</font> < 3\n",
                  {{1.5, 2, "Top & red < 3"}}},
        FormatRow{"srt_old_mac_line_ends", "1\r00:00:01,000 --> 00:00:02,000\rOne\r\r", {{1, 2, "One"}}},
        FormatRow{"vtt",
                  "WEBVTT - Lesson\n\nNOTE spoken by\nAnn\n\nSTYLE\n::cue { color: red }\n\nintro\n01:02.000 --> "
                  "01:04.500 align:start line:0\n<v Ann>Hi</v> &lt;there&gt;\n\n1:00:00.000 --> "
                  "1:00:01.000\n<00:00:00.500><c.loud>Late</c>\n",
                  {{62, 64.5, "Hi <there>"}, {3600, 3601, "Late"}}},
        FormatRow{"ass_in_time_order",
                  AssHeader
                      + "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
                        "Dialogue: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,{\\i1}Hello{\\i0}, world\\Nagain\n"
                        "Comment: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,not shown\n"
                        "Dialogue: 0,0:00:00.00,0:00:01.00,Default,,0,0,0,,{\\p1}m 0 0 l 10 10{\\p0}Shape\n",
                  {{0, 1, "Shape"}, {1.5, 3, "Hello, world again"}}},
        FormatRow{"ssa",
                  "[Script Info]\nScriptType: v4.00\n\n[Events]\nFormat: Marked, Start, End, Style, Name, MarginL, "
                  "MarginR, MarginV, Effect, Text\nDialogue: Marked=0,0:00:05.00,0:00:06.00,*Default,NTP,0000,0000,"
                  "0000,,Old\\hstyle\n",
                  {{5, 6, "Old style"}}},
        FormatRow{"ass_own_field_order",
                  "[Events]\nFormat: Start, End, Text\nDialogue: 0:00:01.00,0:00:02.00,a, b\n",
                  {{1, 2, "a, b"}}},
        FormatRow{"utf8_with_mark",
                  "\xEF\xBB\xBF"
                  "1\n00:00:01,000 --> 00:00:02,000\nGr\xC3\xBC\xC3\x9F"
                  "e\n",
                  {{1, 2,
                    QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                      "e")}}},
        FormatRow{"utf16_with_mark",
                  Utf16LeWithMark(QString::fromUtf8("00:00:01,000 --> 00:00:02,000\n\xC3\x89t\xC3\xA9\n")),
                  {{1, 2, QString::fromUtf8("\xC3\x89t\xC3\xA9")}}},
        FormatRow{"wrong_encoding_read_as_windows_1252",
                  "00:00:01,000 --> 00:00:02,000\nCaf\xE9 \x93quoted\x94\n",
                  {{1, 2, QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D")}}}),
    RowName());

// --- Damaged files ----------------------------------------------------------

QByteArray RandomBytes(qsizetype Size, quint32 Seed)
{
    // A fixed seed gives the same bytes on every run, so a failing row can be repeated.
    QRandomGenerator Random(Seed);
    // The bytes start out undefined; the loop below writes every one of them.
    QByteArray Bytes(Size, Qt::Uninitialized);
    for (char &Byte : Bytes)
        Byte = char(Random.bounded(256));
    return Bytes;
}

// An SRT file of Count numbered cues. Cue Index starts at Index * 1.5 seconds and lasts one
// second, so the cues are in order and half a second apart.
QByteArray ManyCues(int Count, bool WithArrowsInText = false)
{
    QByteArray Bytes;
    for (int Index = 0; Index < Count; ++Index) {
        // The int holds up to about 1.4 million cues; the 100000 used here reach 150000000.
        const int Ms = Index * 1500;
        Bytes += QByteArray::number(Index + 1) + '\n';
        Bytes += QString::asprintf("%02d:%02d:%02d,%03d --> %02d:%02d:%02d,%03d\n", Ms / 3600000, Ms / 60000 % 60,
                                   Ms / 1000 % 60, Ms % 1000, (Ms + 1000) / 3600000, (Ms + 1000) / 60000 % 60,
                                   (Ms + 1000) / 1000 % 60, (Ms + 1000) % 1000)
                     .toLatin1();
        // The arrow makes a text line look like a timing. It must neither start a cue nor end the
        // one it stands in, so fifty such cues still count as fifty.
        Bytes += "Line " + QByteArray::number(Index) + (WithArrowsInText ? " --> not a time\n\n" : "\n\n");
    }
    return Bytes;
}

// A broken or oversized file, with only the number of cues it gives. What they must look like is
// checked by the same rules for all rows.
struct DamagedRow
{
    const char *Name;
    QByteArray Bytes;
    qsizetype Cues; // how many parse
    // Whether a limit left something out. Damage alone does not set it: broken cues are skipped
    // and Cut stays false.
    bool Cut;

    friend void PrintTo(const DamagedRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class DamagedCaptions : public ::testing::TestWithParam<DamagedRow>
{};

TEST_P(DamagedCaptions, GiveWhatParsesWithinTheBounds)
{
    // The same limits go to the parser and into the checks, so the bounds below hold whatever the
    // default values are.
    const CaptionLimits Limits;
    const CaptionParse Parse = CaptionParser(Limits).Parse(GetParam().Bytes);
    EXPECT_EQ(Parse.Cues.size(), GetParam().Cues);
    EXPECT_EQ(Parse.Cut, GetParam().Cut);
    EXPECT_LE(Parse.Cues.size(), Limits.MaxCues);
    // Only the start times are compared, and equal ones are allowed. In the overlapping row the
    // cue written last starts at 0.5 and must come out first.
    EXPECT_TRUE(std::is_sorted(Parse.Cues.cbegin(), Parse.Cues.cend(),
                               [](const CaptionCue &A, const CaptionCue &B) { return A.Start < B.Start; }));
    for (const CaptionCue &Cue : Parse.Cues) {
        EXPECT_GE(Cue.Start, 0);
        // An end equal to the start is allowed: that is what a cue with backward times becomes.
        EXPECT_GE(Cue.End, Cue.Start);
        // A cue whose text vanishes with its markup must be dropped, not given as an empty line.
        EXPECT_FALSE(Cue.Text.isEmpty());
        EXPECT_LE(Cue.Text.size(), Limits.MaxCueText);
    }
}

// In binary_inside_a_cue the line ends are replaced, so that the noise stays one line of one cue.
// The repeated block rounds its count up by one to pass 50 MiB, and its times start over with each
// copy, so sorting has work to do. In broken_timings one bad side is enough to lose the cue: 00:01
// is a time, 1:2:3:4 is not. A Dialogue outside [Events] does not count, and an override that
// never closes takes the rest of its text with it, which leaves only "Fine".
INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedCaptions,
    ::testing::Values(
        DamagedRow{"empty", "", 0, false}, DamagedRow{"header_only", "WEBVTT\n\n", 0, false},
        DamagedRow{"binary", RandomBytes(1 << 20, 7), 0, false},
        DamagedRow{"binary_inside_a_cue",
                   "00:00:01,000 --> 00:00:02,000\n" + RandomBytes(100000, 9).replace('\n', 'x').replace('\r', 'x'), 1,
                   false},
        DamagedRow{"fifty_megabytes_in_one_line", "00:00:01,000 --> 00:00:02,000\n" + QByteArray(50 << 20, 'a'), 1,
                   true},
        DamagedRow{"fifty_megabytes_of_cues", ManyCues(20).repeated(50 * 1024 * 1024 / ManyCues(20).size() + 1), 20000,
                   true},
        DamagedRow{"a_hundred_thousand_cues", ManyCues(100000), 20000, true},
        DamagedRow{"arrows_in_the_text", ManyCues(50, true), 50, false},
        DamagedRow{"overlapping",
                   "00:00:01,000 --> 00:00:05,000\nA\n\n00:00:02,000 --> 00:00:03,000\nB\n\n"
                   "00:00:00,500 --> 00:00:10,000\nC\n",
                   3, false},
        DamagedRow{"negative_and_backward_times",
                   "-00:00:02,000 --> 00:00:01,000\nBefore\n\n00:00:05,000 --> 00:00:04,000\nBackward\n\n"
                   "-00:00:09,000 --> -00:00:08,000\nAll before\n",
                   3, false},
        DamagedRow{"broken_timings", "aa:bb --> cc\nText\n\n00:01 --> 1:2:3:4\nText\n\n1 --> 2\nText\n", 0, false},
        DamagedRow{"ass_without_events", "[Script Info]\nDialogue: 0,0:00:01.00,0:00:02.00,,,0,0,0,,Lost\n", 0, false},
        DamagedRow{"ass_override_never_closed",
                   "[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,{\\i1 never closed\n"
                   "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,Fine\n",
                   1, false}),
    RowName());

// The start is raised to zero first and the end is then held at the start or later: -2 to 1
// becomes 0 to 1, and 5 to 4 becomes 5 to 5.
TEST(DamagedCaptionTimes, NegativeTimesStartAtZeroAndNoCueEndsBeforeItStarts)
{
    const CaptionParse Parse = CaptionParser().Parse("-00:00:02,000 --> 00:00:01,000\nBefore\n\n"
                                                     "00:00:05,000 --> 00:00:04,000\nBackward\n");
    ASSERT_EQ(Parse.Cues.size(), 2);
    EXPECT_EQ(Parse.Cues.at(0), (CaptionCue{0, 1, "Before"}));
    EXPECT_EQ(Parse.Cues.at(1), (CaptionCue{5, 5, "Backward"}));
}

TEST(CaptionParserStops, WhenAskedWithWhatItHasSoFar)
{
    const QByteArray Bytes = ManyCues(100000);
    int Asked = 0;
    // The parser asks this function from time to time and stops when it says true, here at the
    // second question.
    const CaptionParse Parse = CaptionParser().Parse(Bytes, [&Asked] { return ++Asked >= 2; });
    // Exactly two: after a yes the parser must not go on and ask again.
    EXPECT_EQ(Asked, 2);
    EXPECT_GT(Parse.Cues.size(), 0);
    // The second question has to come early in the file, or a stop would take long to be heard;
    // the cues read until then are kept.
    EXPECT_LT(Parse.Cues.size(), 5000);
}

TEST(CaptionParserFiles, ReadOnlyTheBoundOfAFile)
{
    CaptionLimits Small;
    // The first cues take 40 bytes each: 2 for the number, 30 for the timing and 8 for the text
    // with its blank line. So 200 bytes hold about five of the hundred, and the check below leaves
    // room up to nine.
    Small.MaxBytes = 200;
    const QByteArray Bytes = ManyCues(100);
    const CaptionParse Parse = CaptionParser(Small).Parse(Bytes);
    EXPECT_TRUE(Parse.Cut);
    EXPECT_GT(Parse.Cues.size(), 0);
    EXPECT_LT(Parse.Cues.size(), 10);
    // A file that cannot be opened gives an empty list and raises nothing.
    EXPECT_TRUE(CaptionParser().ParseFile(QStringLiteral("/nonexistent/lesson.srt")).Cues.isEmpty());
}

// Tidy() puts cues that did not come from Parse() under the same rules: plain text, starts from
// zero, time order and the limits.
TEST(CaptionParserTidy, MakesAnEnginesCuesPlainOrderedAndBounded)
{
    CaptionLimits Two;
    Two.MaxCues = 2;
    // The drawing leaves no text and is dropped, so three cues remain for two places. In time
    // order these are "First line", with its start raised from -1 to 0, and "Later"; the third is
    // left out and Cut is set.
    const CaptionParse Parse = CaptionParser(Two).Tidy(
        {{5, 6, "{\\b1}Later{\\b0}"}, {-1, 2, "First\\Nline"}, {3, 4, "{\\p1}m 0 0{\\p0}"}, {7, 8, "Too many"}});
    EXPECT_EQ(Parse.Cues, (QList<CaptionCue>{{0, 2, "First line"}, {5, 6, "Later"}}));
    EXPECT_TRUE(Parse.Cut);
}

// --- Times ------------------------------------------------------------------

struct TimeRow
{
    const char *Name;
    const char *Text;
    // No value means the text is not a time, which is different from a time of 0.
    std::optional<double> Seconds;

    friend void PrintTo(const TimeRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class CaptionTimes : public ::testing::TestWithParam<TimeRow>
{};

TEST_P(CaptionTimes, ReadAsTheFilesWriteThem)
{
    // The comparison is exact. It works because the fractions in the rows, .25 and .5, are exact
    // in binary; a row with .1 might need a tolerance.
    EXPECT_EQ(ParseCaptionTime(QString::fromLatin1(GetParam().Text)), GetParam().Seconds);
}

// A time has two or three parts, with a comma or a dot before the fraction: 00:01:02,250 is 60 +
// 2.25. Seconds alone and four parts are refused, while blanks around the time and a leading minus
// are accepted.
INSTANTIATE_TEST_SUITE_P(
    Rows, CaptionTimes,
    ::testing::Values(TimeRow{"subrip", "00:01:02,250", 62.25}, TimeRow{"webvtt_without_hours", "01:02.500", 62.5},
                      TimeRow{"webvtt_hours", "1:00:00.000", 3600}, TimeRow{"ass_centiseconds", "0:00:01.50", 1.5},
                      TimeRow{"blanks_around", " 00:00:01.000 ", 1}, TimeRow{"negative", "-00:00:01,000", -1},
                      TimeRow{"border_seconds_only", "1.5", std::nullopt},
                      TimeRow{"border_four_parts", "1:2:3:4", std::nullopt}, TimeRow{"letters", "aa:bb", std::nullopt},
                      TimeRow{"two_separators", "00:00:01,,0", std::nullopt}, TimeRow{"empty", "", std::nullopt}),
    RowName());

} // namespace
