// Links into a package, as web pages and documents hand them over: what each
// asks for, and the ones refused, hostile ones included.

#include "settings/DeepLink.h"
#include "SettingsTestSupport.h"
#include "settings/LaunchOptions.h"
#include "settings/Paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A link is the scheme, an optional package, "video", the ID and optional parameters. Parts left
// out come back as an empty package, times of 0 and no auto-play. The ID is decoded only after the
// link has been split, so "%2F" becomes a slash inside the name and starts no new part.
TEST(DeepLink, IsReadIntoItsParts)
{
    const struct
    {
        const char *Name;
        QString Link;
        QString Package, VideoId;
        double Start, End;
        bool AutoPlay;
    } Rows[] = {
        {"video alone", "tovi:video/Basics", "", "Basics", 0, 0, false},
        {"clip with auto-play", "tovi:video/Basics?start=30&end=90&autoplay=1", "", "Basics", 30, 90, true},
        {"decimal point", "tovi:video/Basics?start=1.5&end=2.25", "", "Basics", 1.5, 2.25, false},
        {"start only", "tovi:video/Basics?start=30", "", "Basics", 30, 0, false},
        {"percent-encoded ID", "tovi:video/Lesson%201%20%E2%80%93%20Intro", "", QString::fromUtf8("Lesson 1 – Intro"),
         0, 0, false},
        {"a package of its own", "tovi:course-one/video/Basics?autoplay=0", "course-one", "Basics", 0, 0, false},
        {"scheme in capitals and slashes", "TOVI://video/Basics", "", "Basics", 0, 0, false},
        {"a path in the ID stays a name", "tovi:video/..%2F..%2Fetc%2Fpasswd", "", "../../etc/passwd", 0, 0, false},
        {"words in the ID stay a name", "tovi:video/A%20autoplay%20videofile=%2Fetc%2Fpasswd", "",
         "A autoplay videofile=/etc/passwd", 0, 0, false},
    };
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.Name);
        QString Error;
        const auto Link = ParseDeepLink(R.Link, Error);
        // Ends the test before an empty result is dereferenced, and prints the reason for the
        // refusal.
        ASSERT_TRUE(Link.has_value()) << Error.toStdString();
        EXPECT_EQ(Link->Package, R.Package);
        EXPECT_EQ(Link->VideoId, R.VideoId);
        EXPECT_DOUBLE_EQ(Link->StartTime, R.Start);
        EXPECT_DOUBLE_EQ(Link->EndTime, R.End);
        EXPECT_EQ(Link->AutoPlay, R.AutoPlay);
    }
}

// Times are stricter here than on the command line, which accepts "-2.25" and "1e2": a sign or an
// exponent is refused. A repeated parameter is reported as such even if its second value is bad,
// as in "end=5&end=x". The 300-character ID stays below the limit of 2048 for the whole link and
// so meets its own limit of 256, while the 100-kilobyte link is refused for its length although
// its digits would form a number.
TEST(DeepLink, AnythingButAVideoAndNumbersIsRefused)
{
    const struct
    {
        const char *Name;
        QString Link;
        const char *Error; // a part of the sentence the user reads
    } Rows[] = {
        {"a file by its path", "tovi:video/A?videofile=/etc/passwd", "start, end and autoplay only"},
        {"an option", "tovi:video/A?--package=/tmp", "start, end and autoplay only"},
        {"no video", "tovi:Basics", "names no video"},
        {"a path instead of a package", "tovi:..%2F..%2Ftmp/video/A", "is not the name of a package"},
        {"a package with a slash", "tovi:a/b/video/A", "names no video"},
        {"an empty ID", "tovi:video/", "names no video"},
        {"broken percent-encoding", "tovi:video/A%2", "not written correctly"},
        {"bytes that are not UTF-8", "tovi:video/A%FF", "not written correctly"},
        {"a control character", "tovi:video/A%0Aautoplay", "not written correctly"},
        {"a time that is a word", "tovi:video/A?start=thirty", "not a number of seconds"},
        {"a negative time", "tovi:video/A?start=-5", "not a number of seconds"},
        {"an exponent", "tovi:video/A?end=1e9", "not a number of seconds"},
        {"a time given twice", "tovi:video/A?start=1&start=2", "the link gives start more than once"},
        {"an end given twice", "tovi:video/A?end=5&end=x", "the link gives end more than once"},
        {"auto-play given twice", "tovi:video/A?autoplay=1&autoplay=0", "the link gives autoplay more than once"},
        {"auto-play that is no switch", "tovi:video/A?autoplay=yes", "autoplay=1 or autoplay=0"},
        {"an end before the start", "tovi:video/A?start=90&end=30", "ends before it starts"},
        {"a fragment", "tovi:video/A#start=3", "\"#\""},
        {"another scheme", "http://example.org/", "not a tovi: link"},
        {"a long ID", "tovi:video/" + QString(300, u'x'), "longer than 256"},
        {"a link of 100 kilobytes", "tovi:video/A?start=" + QString(100 * 1024, u'1'), "longer than 2048"},
    };
    for (const auto &R : Rows) {
        SCOPED_TRACE(R.Name);
        QString Error;
        EXPECT_FALSE(ParseDeepLink(R.Link, Error).has_value());
        EXPECT_TRUE(Error.contains(QLatin1String(R.Error))) << Error.toStdString();
    }
}

// Resolved against the packages on this machine: the package that plays, one
// installed under a data folder, or one a publisher's desktop entry registers.
class DeepLinkPackages : public ::testing::Test
{
protected:
    // Builds three packages with the same one-video catalogue. course-one lies in the tovi folder
    // of a data folder, where it can be found by its folder name. course-two lies under opt,
    // outside the folders searched, so only the desktop entry leads to it, through X-Tovi-Package
    // and the path in Exec.
    DeepLinkPackages()
    {
        for (const char *Folder : {"playing/", "data/tovi/course-one/", "opt/course-two/"})
            WriteTestFile(Root.path(), QLatin1String(Folder) + "Data/tovi.ini", "[Video]\nBasics=basics.mp4\n");
        WriteTestFile(Root.path(), "data/applications/com.example.CourseTwo.desktop",
                      "[Desktop Entry]\nType=Application\nName=Course Two\nX-Tovi-Package=course-two\nExec=tovi "
                      "\"--package="
                          + Root.filePath("opt/course-two").toUtf8() + "\" %u\n");
    }
    // The first data folder, "empty", is never created, so the search must pass over a missing
    // folder and go on to "data". Error keeps the message of the call for the test to read.
    std::optional<LinkRequest> Resolve(const QString &Link)
    {
        return ResolveDeepLink(Link, Root.filePath("playing") + "/", QStringLiteral("tovi"),
                               {Root.filePath("empty"), Root.filePath("data")}, Error);
    }

    QTemporaryDir Root;
    QString Error;
};

// Goes from a link to a package folder, ending in a slash, and to words in the form
// ParseCommandLine reads. The times are written with six decimals, so start=30 becomes
// "starttime=30.000000".
TEST_F(DeepLinkPackages, ALinkBecomesThePlayersWordsForItsPackage)
{
    auto Request = Resolve("tovi:video/basics?start=30&end=90&autoplay=1");
    ASSERT_TRUE(Request.has_value()) << Error.toStdString();
    EXPECT_EQ(Request->PackageDir, Root.filePath("playing") + "/");
    EXPECT_EQ(Request->Words, (QStringList{"video=Basics", "starttime=30.000000", "endtime=90.000000", "autoplay"}))
        << "the catalogue's spelling of the ID";

    // Times and auto-play that the link does not give produce no words, which leaves only the
    // video.
    Request = Resolve("tovi:course-one/video/Basics");
    ASSERT_TRUE(Request.has_value()) << Error.toStdString();
    EXPECT_EQ(Request->PackageDir, Root.filePath("data/tovi/course-one") + "/");
    EXPECT_EQ(Request->Words, QStringList{"video=Basics"});

    Request = Resolve("tovi:course-two/video/Basics");
    ASSERT_TRUE(Request.has_value()) << Error.toStdString();
    EXPECT_EQ(Request->PackageDir, Root.filePath("opt/course-two") + "/");
    // The same package also answers to the desktop entry's file name without its suffix.
    Request = Resolve("tovi:com.example.CourseTwo/video/Basics");
    ASSERT_TRUE(Request.has_value()) << "by the entry's own name: " << Error.toStdString();
}

// Checks that a video must be in the package's catalogue and a package among those found.
// "Advanced" fails because the catalogue lists only Basics.
TEST_F(DeepLinkPackages, WhatIsNotThereIsSaid)
{
    EXPECT_FALSE(Resolve("tovi:video/Advanced").has_value());
    EXPECT_TRUE(Error.contains(QLatin1String("no video called \"Advanced\""))) << Error.toStdString();
    EXPECT_FALSE(Resolve("tovi:course-three/video/Basics").has_value());
    EXPECT_TRUE(Error.contains(QLatin1String("no package called \"course-three\""))) << Error.toStdString();
    // Both of these lead to something that exists when taken as a path from the playing package,
    // yet neither is a catalogued ID or a package name, so both are refused.
    EXPECT_FALSE(Resolve("tovi:video/..%2Fplaying%2FData%2Ftovi.ini").has_value());
    EXPECT_FALSE(Resolve("tovi:..%2Fopt%2Fcourse-two/video/Basics").has_value());
}

// The link is kept whole, with its own "autoplay=1", for ParseDeepLink to read later; only the
// separate "autoplay" argument counts as a word.
TEST(LaunchOptions, TakeALinkApartFromTheWords)
{
    const LaunchOptions Options = ParseLaunchOptions({"tovi:video/A?autoplay=1", "autoplay"});
    EXPECT_EQ(Options.Link, QStringLiteral("tovi:video/A?autoplay=1"));
    EXPECT_EQ(Options.Words, QStringList{"autoplay"});
}

} // namespace
