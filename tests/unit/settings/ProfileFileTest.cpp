/*
 * Checks the reader of settings files: how bytes become text, how lines become sections and keys,
 * and how strings, numbers and switches are read from them. Most tests take the same path: bytes
 * are written to a temporary file, a ProfileFile is built from its path, and values are asked for
 * by section and key with a default that shows when nothing was found. The parsing of integers and
 * the decoding of text are also tested by themselves. The remaining tests deal with limits of
 * length, size and memory, and with files that are garbage, unreadable, replaced or removed.
 */
#include "settings/ProfileFile.h"
#include "SettingsTestSupport.h"
#include "support/AddressSpaceLimit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

// Each test has a folder of its own. Within a test, a second Read under the same name replaces the
// file's contents, so a test that keeps two readers gives the second another name, as with
// "pair.ini".
class ProfileFileTest : public ::testing::Test
{
protected:
    // Writes the bytes as a settings file of its own and reads it back.
    ProfileFile Read(const QByteArray &Bytes, const QString &Name = QStringLiteral("tovi.ini"))
    {
        const QString Path = WriteTestFile(Dir.path(), Name, Bytes);
        // An ASSERT cannot stand here, because it returns without a value and so works just in
        // functions that return void.
        EXPECT_FALSE(Path.isEmpty());
        return ProfileFile(Path);
    }

    QTemporaryDir Dir;
};

// One file holding every shape of line the reader meets in hand-edited packages.
const QByteArray Rules = "Orphan=before any section\r\n"
                         "[Settings]\r\n"
                         "  MainCaption  =   Tovi Player   \r\n"
                         "Quoted=\"  spaced  \"\r\n"
                         "Single='x'\r\n"
                         "Mixed=\"x'\r\n"
                         "OneQuote=\"\r\n"
                         "EmptyQuotes=\"\"\r\n"
                         "Inner=a \"b\" c\r\n"
                         "Equals=a=b=c\r\n"
                         "Semicolon=x ; not a comment\r\n"
                         "Empty=\r\n"
                         "; Commented=yes\r\n"
                         "   ;Indented=yes\r\n"
                         "NoEqualsSign\r\n"
                         "=no name\r\n"
                         "[Broken\r\n"
                         "AfterBroken=still Settings\r\n"
                         "\tTabbed\t=\tvalue\t\r\n"
                         "Eof=dos end\x1A\r\n"
                         "[ Spaced Name ] trailing text\n"
                         "Key=spaced section\n"
                         "[A]B]\n"
                         "Key=last bracket\n"
                         "[]\n"
                         "Key=nameless\n"
                         "[Unicode]\n"
                         "\xC3\x84pfel=apple\n"
                         "\xF0\x90\x90\x80=deseret\n" // U+10400, outside the basic plane
                         "LastLine=no newline";

// Names are trimmed and compared without case, both in the file and in the request. A value is
// trimmed first and then loses one pair of matching quotes, so blanks inside the quotes survive
// while those outside go.
TEST_F(ProfileFileTest, ReadsStringsByTheProfileRules)
{
    struct Row
    {
        const char *Name;
        const char *Section;
        const char *Key;
        // A QString rather than a char pointer, so that a row can hold Default itself.
        QString Expected;
    };
    // A text that occurs nowhere in the file, so a key that was not found can be told from an
    // empty value: "Empty" gives "", "NoEqualsSign" gives "<default>".
    const QString Default = QStringLiteral("<default>");
    const Row Rows[] = {
        {"blanks around key and value", "Settings", "MainCaption", "Tovi Player"},
        {"section and key ignore case", "SETTINGS", "maincaption", "Tovi Player"},
        {"blanks around requested names", " Settings ", " MainCaption ", "Tovi Player"},
        {"double quotes stripped, inner blanks kept", "Settings", "Quoted", "  spaced  "},
        {"single quotes stripped", "Settings", "Single", "x"},
        {"quotes that do not match stay", "Settings", "Mixed", "\"x'"},
        {"a lone quote stays", "Settings", "OneQuote", "\""},
        {"empty quotes give empty", "Settings", "EmptyQuotes", ""},
        {"quotes inside stay", "Settings", "Inner", "a \"b\" c"},
        {"value runs past further equals signs", "Settings", "Equals", "a=b=c"},
        {"semicolon after a value is text", "Settings", "Semicolon", "x ; not a comment"},
        {"empty value is not the default", "Settings", "Empty", ""},
        {"comment line holds no key", "Settings", "; Commented", Default},
        {"indented comment holds no key", "Settings", ";Indented", Default},
        {"line without equals holds no key", "Settings", "NoEqualsSign", Default},
        {"key before any section is unreachable", "", "Orphan", Default},
        {"bracket line without close is ignored", "Settings", "AfterBroken", "still Settings"},
        {"tabs are blanks", "Settings", "Tabbed", "value"},
        {"DOS end-of-file mark is a blank", "Settings", "Eof", "dos end"},
        {"section name trimmed, text after bracket ignored", "Spaced Name", "Key", "spaced section"},
        {"section name runs to the last bracket", "A]B", "Key", "last bracket"},
        {"nameless section is unreachable", "", "Key", Default},
        {"non-ASCII key ignores case", "unicode", "\xC3\xA4PFEL", "apple"},
        {"key outside the basic plane ignores case", "Unicode", "\xF0\x90\x90\xA8", "deseret"},
        {"last line without newline", "Unicode", "LastLine", "no newline"},
        {"missing key", "Settings", "Nothing", Default},
        {"missing section", "Nothing", "MainCaption", Default},
    };
    const ProfileFile File = Read(Rules);
    // The row with the bytes F0 90 90 A8 asks for U+10428, the small form of the file's U+10400.
    // Each takes two UTF-16 units, so changing case one unit at a time would miss the match.
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(File.ReadString(QString::fromUtf8(R.Section), QString::fromUtf8(R.Key), Default), R.Expected);
    }
}

// Names come back trimmed and in the file's spelling, whatever the case of the request. Comments,
// lines without an equals sign and the line with an empty name are left out. "[Broken" does not
// end the section, so AfterBroken, Tabbed and Eof still belong to it.
TEST_F(ProfileFileTest, ListsKeysOfASectionInFileOrder)
{
    const ProfileFile File = Read(Rules);
    EXPECT_EQ(File.ReadSection(QStringLiteral("settings")),
              QStringList({"MainCaption", "Quoted", "Single", "Mixed", "OneQuote", "EmptyQuotes", "Inner", "Equals",
                           "Semicolon", "Empty", "AfterBroken", "Tabbed", "Eof"}));
    EXPECT_EQ(File.ReadSection(QStringLiteral("Nothing")), QStringList());
}

TEST_F(ProfileFileTest, CutsValuesTo2047Characters)
{
    const QByteArray Long(3000, 'v');
    // Quoted takes 2049 characters in the file, 2047 and two quotes, and comes back whole. The
    // quotes must therefore go before the cut: cut first, the value would lose its closing quote
    // and keep the opening one.
    const ProfileFile File = Read("[S]\nLong=" + Long + "\nQuoted=\"" + Long.left(2047) + "\"\n");
    EXPECT_EQ(File.ReadString("S", "Long", {}), QString(2047, u'v'));
    EXPECT_EQ(File.ReadString("S", "Quoted", {}), QString(2047, u'v'));

    // A character outside the basic plane is never cut in half.
    const QByteArray Emoji = "\xF0\x9F\x8E\xAC"; // one character, two UTF-16 units
    // 2046 letters and the two units of this character make 2048, one more than allowed. A cut at
    // 2047 would leave half of the pair, so the character goes as a whole and 2046 letters remain.
    const ProfileFile Pair = Read("[S]\nKey=" + QByteArray(2046, 'v') + Emoji + "\n", "pair.ini");
    EXPECT_EQ(Pair.ReadString("S", "Key", {}), QString(2046, u'v'));
}

// A switch is read as a number: zero is false, another integer is true, and text that is no
// integer gives the default. So "yes" and "true" do not switch anything on by themselves.
TEST_F(ProfileFileTest, ReadsIntegersAndBooleans)
{
    const ProfileFile File = Read("[Settings]\n"
                                  "One=1\nHexOne=0x1\nDollar=$1F\nUpperHex=0XfF\nZero=0\nNegative=-12\n"
                                  "Yes=yes\nTrue=true\nQuotedOne=\"1\"\nDecimal=1.5\nSpaced= 42 \nEmpty=\n");
    struct Row
    {
        const char *Key;
        // No value in the file is 77, so 77 means that the text was refused: "1.5" is not cut down
        // to 1.
        int Integer;     // with default 77
        bool Bool;       // with default false
        bool BoolOnTrue; // with default true
    };
    const Row Rows[] = {
        {"One", 1, true, true},        {"HexOne", 1, true, true},  {"Dollar", 31, true, true},
        {"UpperHex", 255, true, true}, {"Zero", 0, false, false},  {"Negative", -12, true, true},
        {"Yes", 77, false, true},      {"True", 77, false, true},  {"QuotedOne", 1, true, true},
        {"Decimal", 77, false, true},  {"Spaced", 42, true, true}, {"Empty", 77, false, true},
        {"Missing", 77, false, true},
    };
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Key);
        EXPECT_EQ(File.ReadInteger("Settings", R.Key, 77), R.Integer);
        // Asked with both defaults, because one alone cannot tell a value that was understood from
        // one that was not: "Yes" gives false here and true on the next line.
        EXPECT_EQ(File.ReadBool("Settings", R.Key, false), R.Bool);
        EXPECT_EQ(File.ReadBool("Settings", R.Key, true), R.BoolOnTrue);
    }
}

// The whole text has to be the number, and blanks are not skipped: " 1" fails here, while "Spaced=
// 42 " reads as 42 because the file reader trims values first. Decimal numbers must fit a signed
// 32-bit integer. Hexadecimal ones may fill all 32 bits and wrap, so "$FFFFFFFF" is -1, but
// "$100000000" needs a 33rd bit and fails.
TEST(ParseProfileInteger, AcceptsDecimalAndHexOnly)
{
    struct Row
    {
        const char *Text;
        bool Ok;
        // Not looked at where Ok is false.
        int Value;
    };
    // The lowest integer is written as -2147483647 - 1 because the minus is applied after the
    // literal is read, and 2147483648 does not fit an int.
    const Row Rows[] = {
        {"0", true, 0},
        {"+7", true, 7},
        {"-7", true, -7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"$ff", true, 255},
        {"0x7FFFFFFF", true, 2147483647},
        {"$FFFFFFFF", true, -1},
        {"$100000000", false, 0},
        {"-$10", true, -16},
        {"0x", false, 0},
        {"$", false, 0},
        {"", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"12abc", false, 0},
        {"$1G", false, 0},
        {"1 2", false, 0},
        {" 1", false, 0},
        {"1e3", false, 0},
        {"\xD9\xA3", false, 0}, // ARABIC-INDIC DIGIT THREE is no digit here
    };
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Text);
        // A failed parse must leave the caller's variable alone. It starts with a number that no
        // row yields, so a stray write shows.
        int Value = 12345;
        EXPECT_EQ(ParseProfileInteger(QString::fromUtf8(R.Text), Value), R.Ok);
        EXPECT_EQ(Value, R.Ok ? R.Value : 12345);
    }
}

// Bytes that are not valid UTF-8 throughout are read as Windows-1252, one character a byte, and
// one bad sequence decides for the whole text: "ab" followed by a lone C3 ends in the character
// U+00C3. A UTF-8 mark is dropped even when the bytes after it turn out not to be UTF-8.
TEST(DecodeProfileText, TellsTheEncodingFromTheBytes)
{
    struct Row
    {
        const char *Name;
        // The UTF-16 rows give their length, 12 and 13, because their text holds zero bytes; built
        // from the pointer alone, the array would end after the "V".
        QByteArray Bytes;
        QString Expected;
    };
    const QString Video = QString::fromUtf8("Vid\xC3\xA9o");
    // In the upper-half row, 80 becomes the euro sign and 9F becomes U+0178. Byte 81 has no
    // character in Windows-1252 and comes through as U+0081 instead of being lost.
    const Row Rows[] = {
        {"UTF-8 without mark", "Vid\xC3\xA9o", Video},
        {"UTF-8 with mark", "\xEF\xBB\xBFVid\xC3\xA9o", Video},
        {"Windows-1252", "Vid\xE9o", Video},
        {"Windows-1252 upper half", "\x80\x81\x9F\xA0\xFF",
         QString::fromUtf8("\xE2\x82\xAC\xC2\x81\xC5\xB8\xC2\xA0\xC3\xBF")},
        {"UTF-8 mark then invalid bytes", "\xEF\xBB\xBFVid\xE9o", Video},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF", QString::fromUtf8("\xC3\x80\xC2\xAF")},
        {"cut-off UTF-8 sequence at the end", "ab\xC3", QString::fromUtf8("ab\xC3\x83")},
        {"UTF-16 LE with mark", QByteArray("\xFF\xFEV\0i\0d\0\xE9\0o\0", 12), Video},
        {"UTF-16 LE odd trailing byte dropped", QByteArray("\xFF\xFEV\0i\0d\0\xE9\0o\0x", 13), Video},
        {"empty", QByteArray(), QString()},
    };
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(DecodeProfileText(R.Bytes), R.Expected);
    }
}

TEST_F(ProfileFileTest, ReadsEveryEncodingOfTheSameFile)
{
    const QString Text = QString::fromUtf8("[Vid\xC3\xA9o]\r\nCaf\xC3\xA9=\xC3\x89t\xC3\xA9.avi\r\n");
    // Starts with the little-endian mark. The loop then adds each unit with its low byte first, so
    // U+00E9 becomes E9 00; masking and shifting give this order on any machine.
    QByteArray Utf16 = "\xFF\xFE";
    for (const QChar C : Text) {
        Utf16.append(static_cast<char>(C.unicode() & 0xFF));
        Utf16.append(static_cast<char>(C.unicode() >> 8));
    }
    const struct
    {
        const char *Name;
        QByteArray Bytes;
    } Rows[] = {
        {"utf16.ini", Utf16},
        {"cp1252.ini", Text.toLatin1()}, // every character here is the same byte in Windows-1252
        {"utf8.ini", Text.toUtf8()},
        {"utf8bom.ini", "\xEF\xBB\xBF" + Text.toUtf8()},
    };
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.Name);
        const ProfileFile File = Read(R.Bytes, R.Name);
        // The names are asked for in another case than the file has, so a wrongly decoded letter
        // would already break the match of section and key, not just the value.
        EXPECT_EQ(File.ReadSection(QString::fromUtf8("VID\xC3\x89O")), QStringList(QString::fromUtf8("Caf\xC3\xA9")));
        EXPECT_EQ(File.ReadString(QString::fromUtf8("vid\xC3\xA9o"), QString::fromUtf8("CAF\xC3\x89"), {}),
                  QString::fromUtf8("\xC3\x89t\xC3\xA9.avi"));
    }
}

// A later section of the same name is not merged into the first: "Later" is not found at all, and
// "Next" keeps its first value. ReadSection does list the repeated key, so a caller that looks up
// each listed name gets "first.avi" for both Intro and INTRO.
TEST_F(ProfileFileTest, FirstSectionAndFirstKeyWin)
{
    const ProfileFile File = Read("[Video]\n"
                                  "Intro=first.avi\n"
                                  "Next=next.avi\n"
                                  "INTRO=second.avi\n"
                                  "[Settings]\n"
                                  "AutoPlay=1\n"
                                  "[video]\n"
                                  "Later=later.avi\n"
                                  "Next=other.avi\n");
    EXPECT_EQ(File.ReadString("Video", "intro", {}), "first.avi");
    EXPECT_EQ(File.ReadString("Video", "Next", {}), "next.avi");
    EXPECT_EQ(File.ReadString("Video", "Later", "none"), "none");
    EXPECT_EQ(File.ReadSection("VIDEO"), QStringList({"Intro", "Next", "INTRO"}));
    EXPECT_TRUE(File.ReadBool("Settings", "AutoPlay", false));
}

// Thousands of sections and keys, every one found, with every section name
// given a second time further down, where it counts for nothing.
TEST_F(ProfileFileTest, FindsEveryKeyOfManySections)
{
    QByteArray Bytes;
    for (const char *Value : {"first", "second"})
        for (int Section = 0; Section < 3000; ++Section) {
            // The number goes into the key names as well, so a key found in the wrong section
            // shows: section 7 holds Key07, Key17 and Key27, while Key06 belongs to section 6.
            const QByteArray Number = QByteArray::number(Section);
            Bytes += "[Part" + Number + "]\n";
            for (int Key = 0; Key < 3; ++Key)
                Bytes += "Key" + QByteArray::number(Key) + Number + "=" + Value + "\n";
        }
    const ProfileFile File = Read(Bytes);
    // Counts hits and checks the sum once, 3000 sections by 3 keys, instead of making 9000 checks.
    // A value of "second" is no hit, so reading from a repeated section would lower the sum.
    int Found = 0;
    for (int Section = 0; Section < 3000; ++Section)
        for (int Key = 0; Key < 3; ++Key) {
            const QString Number = QString::number(Section);
            Found += File.ReadString("PART" + Number, "key" + QString::number(Key) + Number, {}) == "first";
        }
    EXPECT_EQ(Found, 9000);
    EXPECT_EQ(File.ReadString("Part7", "Key06", "none"), "none") << "a key of another section";
    EXPECT_EQ(File.ReadSection("Part2999"), QStringList({"Key02999", "Key12999", "Key22999"}));
}

TEST_F(ProfileFileTest, KeyListHolds16384Bytes)
{
    // 128 names of 127 characters each take 128 * 128 bytes with their terminators,
    // one more than the list holds with its own terminator.
    const auto NameOf = [](int Index, int Length, char Fill) {
        // Four digits in front keep the names distinct, and the fill brings each to the exact
        // length: index 7 gives "0007xxx" and so on.
        QByteArray Name = QByteArray::number(Index).rightJustified(4, '0');
        return Name + QByteArray(Length - Name.size(), Fill);
    };
    struct Row
    {
        const char *Name;
        int LastLength;
        char Fill;
        int Listed;
    };
    // The first 127 names take 127 * 128 = 16256 bytes. A last name of 126 characters with its
    // terminator brings that to 16383, and the list's own terminator to 16384. With 127 characters
    // the sum would be 16385, so that name is left out.
    const Row Rows[] = {
        {"exactly full", 126, 'x', 128},
        {"one byte over loses the last name whole", 127, 'x', 127},
        // Names are measured one byte per character, as the single-byte code page stores them.
        {"non-ASCII characters count one byte each", 126, '\xE9', 128},
    };
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Name);
        QByteArray Bytes = "[Video]\n";
        QStringList Expected;
        for (int I = 0; I < 128; ++I) {
            const QByteArray Name = NameOf(I, I == 127 ? R.LastLength : 127, R.Fill);
            Bytes += Name + "=clip.avi\n";
            // The fill byte E9 is not valid UTF-8 in this file, so the file is read as
            // Windows-1252, which agrees with Latin-1 on this byte.
            if (I < R.Listed)
                Expected.append(QString::fromLatin1(Name));
        }
        // In the second row 16256 bytes are taken, and this name would still fit with its 7, yet
        // it is not expected. The list ends at the first name that does not fit; shorter ones
        // after it are not squeezed in.
        Bytes += "Beyond=clip.avi\n";
        const ProfileFile File = Read(Bytes);
        const QStringList Listed = File.ReadSection("Video");
        EXPECT_EQ(Listed.size(), R.Listed);
        EXPECT_EQ(Listed, Expected);
        // Names beyond the list are still keys of the section.
        EXPECT_EQ(File.ReadString("Video", "Beyond", {}), "clip.avi");
    }
}

TEST_F(ProfileFileTest, ReadsAFiveMegabyteFile)
{
    QByteArray Bytes = "[Settings]\nAutoPlay=1\n[Video]\n";
    // A line takes 35 bytes or fewer, so five megabytes hold about 150,000 clips. Number 100000,
    // asked for below, is therefore in the file, though far beyond what ReadSection lists.
    for (int I = 0; Bytes.size() < 5 * 1024 * 1024; ++I)
        Bytes += "Clip" + QByteArray::number(I) + " = folder\\clip" + QByteArray::number(I) + ".avi\n";
    // One long line without '=' or ']' at the end, so a search that strays past its
    // line would cross the whole file.
    Bytes += "[" + QByteArray(1024 * 1024, 'x') + "\n[Hints]\nPlayButton=Play\n";
    const ProfileFile File = Read(Bytes);
    EXPECT_TRUE(File.ReadBool("Settings", "AutoPlay", false));
    EXPECT_EQ(File.ReadString("Video", "clip100000", {}), "folder\\clip100000.avi");
    EXPECT_EQ(File.ReadString("Hints", "PlayButton", {}), "Play");
    const QStringList Names = File.ReadSection("Video");
    ASSERT_FALSE(Names.isEmpty());
    EXPECT_EQ(Names.front(), "Clip0");
    EXPECT_GT(Names.size(), 1000);
    // The shortest name, "Clip0", takes 6 bytes with its terminator, so the list of 16384 bytes
    // holds fewer than 16384 / 6 = 2730 names.
    EXPECT_LT(Names.size(), 16384 / 6);
}

TEST_F(ProfileFileTest, SurvivesBinaryGarbage)
{
    // The standard lays down the output of mt19937 for a given seed, so each run has the same
    // bytes and a failure can be repeated.
    std::mt19937 Random(20240607);
    QByteArray Garbage(1024 * 1024, '\0');
    for (char &Byte : Garbage)
        Byte = static_cast<char>(Random() & 0xFF);
    // The same bytes read as Windows-1252, as UTF-16, and with a valid section in the middle.
    const QByteArray Variants[] = {
        Garbage,
        "\xFF\xFE" + Garbage,
        Garbage + "\n[Video]\nIntro=intro.avi\n" + Garbage,
    };
    // What the first two reads return is left open, since garbage may hold anything; they just
    // have to come back. A section with a long name that random bytes will not form gives a
    // definite answer to check.
    for (const QByteArray &Bytes : Variants) {
        const ProfileFile File = Read(Bytes);
        (void)File.ReadSection("Video");
        (void)File.ReadString("Video", "Intro", {});
        EXPECT_EQ(File.ReadInteger("No such section", "Key", 5), 5);
    }
    // The newline ahead of "[Video]" puts the bracket at the start of a line. Without it the
    // section header would be the tail of a line of garbage.
    EXPECT_EQ(Read(Variants[2]).ReadString("Video", "Intro", {}), "intro.avi");
}

TEST_F(ProfileFileTest, FilesThatCannotBeReadGiveDefaults)
{
    QDir(Dir.path()).mkdir("folder.ini");
    // Past the size limit: a settings file at its head, then a hole of zeros.
    const QString Big = WriteTestFile(Dir.path(), "big.ini", "[Settings]\nMainCaption=big\n");
    // One byte above the limit is enough to refuse the whole file. A reader that took the first
    // part would find MainCaption and give "big".
    ASSERT_TRUE(QFile::resize(Big, ProfileFile::MaxFileSize + 1));
    const QString Paths[] = {
        Big,
        Dir.path() + "/missing.ini",
        Dir.path() + "/folder.ini",
        QString(),
        WriteTestFile(Dir.path(), "empty.ini", {}),
    };
    for (const QString &Path : Paths) {
        SCOPED_TRACE(Path.toStdString());
        // Building the reader reports no failure. It keeps the path it was given and answers as an
        // empty file would, with defaults and an empty list.
        const ProfileFile File(Path);
        EXPECT_EQ(File.FileName(), Path);
        EXPECT_EQ(File.ReadString("Settings", "MainCaption", "tovi"), "tovi");
        EXPECT_TRUE(File.ReadBool("Settings", "FullScreenEnabled", true));
        EXPECT_EQ(File.ReadSection("Video"), QStringList());
    }
}

// Each reader opens the file again: whatever happened to it since the last
// reader is seen, though the modification time and the size stay the same.
TEST_F(ProfileFileTest, EveryReaderSeesTheFileAsItIsNow)
{
    // The values put into this file are three letters long throughout, so its size does not give a
    // change away.
    const QString Path = WriteTestFile(Dir.path(), "tovi.ini", "[Settings]\nWebSite=one\n");
    const QDateTime Written = QFileInfo(Path).lastModified();
    // Builds a new ProfileFile on each call, since the promise is made for new readers, not for
    // one that is already open. The name hides the fixture's Read, which would write the file
    // first.
    const auto Read = [&] { return ProfileFile(Path).ReadString("Settings", "WebSite", "none"); };
    EXPECT_EQ(Read(), "one");
    EXPECT_EQ(Read(), "one") << "read again unchanged";

    WriteTestFile(Dir.path(), "tovi.ini", "[Settings]\nWebSite=two\n");
    QFile(Path).setFileTime(Written, QFileDevice::FileModificationTime);
    EXPECT_EQ(Read(), "two") << "same size and time, new contents";

    WriteTestFile(Dir.path(), "tovi.ini", "[Settings]\nWebSite=new\n");
    QFile(Path).setFileTime(Written.addSecs(60), QFileDevice::FileModificationTime);
    EXPECT_EQ(Read(), "new") << "same size, new contents and time";

    const QString Other = WriteTestFile(Dir.path(), "other.ini", "[Settings]\nWebSite=six\n");
    // Gives the other file the time of the one it is about to replace, so that neither time nor
    // size tells them apart.
    QFile(Other).setFileTime(Written.addSecs(60), QFileDevice::FileModificationTime);
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(Path));
    ASSERT_TRUE(QFile::rename(Other, Path));
    EXPECT_EQ(Read(), "six") << "another file put in its place";

    ASSERT_TRUE(QFile::remove(Path));
    EXPECT_EQ(Read(), "none") << "removed";

    WriteTestFile(Dir.path(), "tovi.ini", "[Settings]\nWebSite=one\n");
    EXPECT_EQ(Read(), "one") << "back as it was first";
}

// Readers of files as large as they may be, with the address space capped as
// `ulimit -v` caps it: a small file reads with little room to spare, and a
// large one with room for a few times its size.
TEST(ProfileFileDeathTest, ReadsWithLittleMoreMemoryThanTheFileTakes)
{
    if (!AddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be capped under AddressSanitizer";
    // In this style gtest starts the test program again for each child, which runs this test from
    // its top up to the statement that ends it. The child therefore writes its own files in its
    // own Dir before its address space is capped.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir Dir;
    const QString Small =
        WriteTestFile(Dir.path(), "small.ini", "[Settings]\nMainCaption=small\n" + QByteArray(800, ';'));
    QByteArray Large = "[Settings]\nMainCaption=large\n[Video]\n";
    Large.reserve(ProfileFile::MaxFileSize);
    // "a=" with its newline is as short as a line with a named key gets, so the file holds about
    // as many keys as its size allows. The condition stops at or just below the limit, because a
    // larger file would be refused and give the default.
    while (Large.size() + 3 <= ProfileFile::MaxFileSize)
        Large += "a=\n";
    const QString LargePath = WriteTestFile(Dir.path(), "large.ini", Large);
    // Lets go of the text once it is on disk, so that it does not stay in memory beside what the
    // reader needs.
    Large.clear();
    Large.squeeze();
    // Run in a child process that ends without unwinding, so it removes the
    // folder itself.
    const auto ReadUnder = [&Dir](const QString &Path, long long Headroom, const char *Expected) {
        // The exit codes tell the outcomes apart: 0 for the expected value, 1 for another value, 2
        // when the cap could not be set.
        if (!LimitAddressSpace(Headroom))
            std::_Exit(2);
        // The result is kept in a variable because the file has to exist until it is read, and the
        // folder must be gone before the process ends.
        const bool AsExpected = ProfileFile(Path).ReadString("Settings", "MainCaption", {}) == QLatin1String(Expected);
        Dir.remove();
        std::_Exit(AsExpected ? 0 : 1);
    };
    // The small file has 829 bytes and gets 16 MiB of room. The large one gets five times the
    // limit on file size.
    EXPECT_EXIT(ReadUnder(Small, 16 << 20, "small"), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ReadUnder(LargePath, 5 * ProfileFile::MaxFileSize, "large"), testing::ExitedWithCode(0), "");
}

TEST_F(ProfileFileTest, NeverWritesTheFile)
{
    const QByteArray Bytes = "[Settings]\nAutoPlay=yes\n";
    const QString Path = WriteTestFile(Dir.path(), "tovi.ini", Bytes);
    QFile(Path).setPermissions(QFileDevice::ReadOwner);
    {
        // The reader lives in a block of its own, so it is already destroyed when the file is
        // checked and anything written on its way out would show.
        const ProfileFile File(Path);
        // Asks for a value that is no integer and then for a key that is missing. In both cases
        // the default is given, and neither default may find its way into the file.
        EXPECT_FALSE(File.ReadBool("Settings", "AutoPlay", false));
        EXPECT_EQ(File.ReadString("Settings", "Missing", "x"), "x");
    }
    QFile Check(Path);
    ASSERT_TRUE(Check.open(QIODevice::ReadOnly));
    EXPECT_EQ(Check.readAll(), Bytes);
    // Looks at the whole folder, so a temporary or backup file left beside the settings would fail
    // the test as well.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList("tovi.ini"));
}

} // namespace
