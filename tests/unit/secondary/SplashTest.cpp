// The splash window: where it stands, how long it stays, what closes it, and
// when the main window's creation shows it.

#include "SecondaryTestSupport.h"
#include "controls/TImage.h"
#include "player/Application.h"
#include "secondary/TSplashForm.h"
#include "support/PackageFixture.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

struct OriginRow
{
    const char *Name;
    QRect Screen;
    QSize Window;
    QPoint Expected;

    friend void PrintTo(const OriginRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class SplashOriginRows : public ::testing::TestWithParam<OriginRow>
{};

TEST_P(SplashOriginRows, CentresTruncatingTowardZero)
{
    EXPECT_EQ(SplashOrigin(GetParam().Screen, GetParam().Window), GetParam().Expected);
}

// Each coordinate is the screen's own plus half the difference, cut toward zero: 800 - 401 = 399
// gives 199, and 800 - 803 = -3 gives -1, where rounding down would give -2. A window larger than
// the screen gets a negative origin and is not held at the edge: (800 - 1000) / 2 = -100. For a
// screen at 100, 50 the offsets are added: 100 + 200 = 300 and 50 + 150 = 200.
INSTANTIATE_TEST_SUITE_P(
    Table, SplashOriginRows,
    ::testing::Values(OriginRow{"EvenDifference", {0, 0, 800, 600}, {400, 300}, {200, 150}},
                      OriginRow{"OddDifference", {0, 0, 800, 600}, {401, 301}, {199, 149}},
                      OriginRow{"LargerThanTheScreen", {0, 0, 800, 600}, {1000, 700}, {-100, -50}},
                      OriginRow{"OneLargerTruncatesToZero", {0, 0, 800, 600}, {801, 601}, {0, 0}},
                      OriginRow{"ThreeLargerTruncatesTowardZero", {0, 0, 800, 600}, {803, 603}, {-1, -1}},
                      OriginRow{"ScreenNotAtTheOrigin", {100, 50, 800, 600}, {400, 300}, {300, 200}}),
    RowName());

TEST(SplashInterval, IsSecondsTimesAThousandAndZeroForNoSplash)
{
    EXPECT_EQ(SplashInterval(0), 0);
    EXPECT_EQ(SplashInterval(2), 2000);
    EXPECT_EQ(SplashInterval(5), 5000);
    EXPECT_EQ(SplashInterval(-1), 0) << "a negative time shows no splash";
    EXPECT_EQ(SplashInterval(std::numeric_limits<int>::min()), 0);
    // 3,000,000 seconds are 3,000,000,000 ms, more than the 2,147,483,647 of a 32-bit int, so the
    // result must be limited and not wrap around.
    EXPECT_EQ(SplashInterval(3000000), std::numeric_limits<int>::max()) << "held to what a timer counts";
}

// Uses SplashOrigin, whose arithmetic the table above checks, so the tests that call this check
// which rectangle is centred on: the primary screen's full geometry.
QPoint CentredOnThePrimaryScreen(QSize Window)
{
    return SplashOrigin(QGuiApplication::primaryScreen()->geometry(), Window);
}

// Covers a window that is ready but not yet shown: the picture is decoded, the window takes its
// size, and 3 seconds become an interval of 3000 ms. The timer must still be idle, since it starts
// on showing. The file is Intro.png and the setting says intro.PNG, so the name is matched without
// regard to case.
TEST(SplashFromSettings, DecodesThePictureCentresTheWindowAndSetsTheTimer)
{
    PackageFixture Package;
    WritePicture(Package, QStringLiteral("Data/Intro.png"), 121, 81);
    Package.WriteSettings("[Settings]\nSplashImage=intro.PNG\nShowSplashSec=3\n");
    const auto Splash = TSplashForm::FromSettings(Package.AppDir(), Package.PathOf(QStringLiteral("Data/tovi.ini")));
    ASSERT_NE(Splash, nullptr);
    EXPECT_EQ(Splash->Image->Picture.size(), QSize(121, 81));
    EXPECT_EQ(Splash->Image->geometry(), QRect(0, 0, 121, 81));
    EXPECT_EQ(Splash->size(), QSize(121, 81));
    EXPECT_EQ(Splash->pos(), CentredOnThePrimaryScreen({121, 81}));
    EXPECT_EQ(Splash->Timer->interval(), 3000);
    EXPECT_FALSE(Splash->Timer->isActive());
    EXPECT_TRUE(Splash->ShouldShow());
    EXPECT_TRUE(Splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Splash->Image->cursor().shape(), Qt::WaitCursor);
}

TEST(SplashFromSettings, WithoutSettingsShowsSplashBmpForFiveSeconds)
{
    PackageFixture Package;
    // Without a settings file the defaults decide: the name Splash.bmp and 5 seconds, hence 5000
    // ms.
    QFile::remove(Package.PathOf(QStringLiteral("Data/tovi.ini")));
    // Found without regard to case, as in packages made on Windows.
    WritePicture(Package, QStringLiteral("Data/SPLASH.bmp"), 40, 30);
    const auto Splash = TSplashForm::FromSettings(Package.AppDir(), Package.PathOf(QStringLiteral("Data/tovi.ini")));
    ASSERT_NE(Splash, nullptr);
    EXPECT_EQ(Splash->Image->Picture.size(), QSize(40, 30));
    EXPECT_EQ(Splash->Timer->interval(), 5000);
}

// A null pointer means that no window was made at all. A file that exists but is not to be shown
// gives a window whose ShouldShow() is false instead, as the next two tests check.
TEST(SplashFromSettings, NoPictureFileMeansNoSplash)
{
    PackageFixture Package;
    Package.WriteSettings("[Settings]\nSplashImage=Missing.png\n");
    EXPECT_EQ(TSplashForm::FromSettings(Package.AppDir(), Package.PathOf(QStringLiteral("Data/tovi.ini"))), nullptr);
    Package.WriteSettings("[Settings]\nSplashImage=pics\n");
    EXPECT_EQ(TSplashForm::FromSettings(Package.AppDir(), Package.PathOf(QStringLiteral("Data/tovi.ini"))), nullptr)
        << "a folder is no picture";
}

// The window is still made and its picture decoded, so ShouldShow() is what tells the caller to
// leave it hidden.
TEST(SplashFromSettings, ZeroOrNegativeTimeStillDecodesButShowsNothing)
{
    for (const char *Seconds : {"0", "-2"}) {
        PackageFixture Package;
        WritePicture(Package, QStringLiteral("Data/Splash.png"), 20, 10);
        Package.WriteSettings(QByteArray("[Settings]\nSplashImage=Splash.png\nShowSplashSec=") + Seconds + "\n");
        const auto Splash =
            TSplashForm::FromSettings(Package.AppDir(), Package.PathOf(QStringLiteral("Data/tovi.ini")));
        ASSERT_NE(Splash, nullptr) << Seconds;
        EXPECT_EQ(Splash->Image->Picture.size(), QSize(20, 10)) << Seconds;
        EXPECT_FALSE(Splash->ShouldShow()) << Seconds;
    }
}

// The file exists, so a window comes back; a caller that tested only for null would show a splash
// without a picture.
TEST(SplashFromSettings, AFileThatIsNoPictureShowsNothing)
{
    PackageFixture Package;
    Package.WriteFile(QStringLiteral("Data/Splash.bmp"), "not a picture");
    const auto Splash = TSplashForm::FromSettings(Package.AppDir(), Package.PathOf(QStringLiteral("Data/tovi.ini")));
    ASSERT_NE(Splash, nullptr);
    EXPECT_FALSE(Splash->ShouldShow());
}

// A splash already on show. The interval is set before show(), because showing starts the timer.
// The tests then act at once and do not wait for the two seconds.
class ShownSplash : public ::testing::Test
{
protected:
    ShownSplash()
    {
        Splash.Timer->setInterval(2000);
        Splash.show();
    }
    TSplashForm Splash;
};

TEST_F(ShownSplash, StartsItsTimerAndOneTickClosesIt)
{
    EXPECT_TRUE(Splash.Timer->isActive());
    EXPECT_EQ(Splash.Timer->interval(), 2000);
    // Called directly in place of the timer's timeout. Closing has to stop the timer as well, or
    // it would go on ticking for a closed window.
    Splash.TimerTimer();
    EXPECT_FALSE(Splash.isVisible());
    EXPECT_FALSE(Splash.Timer->isActive());
}

TEST_F(ShownSplash, ADoubleClickOnThePictureClosesIt)
{
    QTest::mouseDClick(Splash.Image, Qt::LeftButton);
    EXPECT_FALSE(Splash.isVisible());
    EXPECT_FALSE(Splash.Timer->isActive());
}

// Closes tells whether the key ends the splash; a key that does not must still be accepted.
struct KeyRow
{
    const char *Name;
    int Key;
    QString Text;
    bool Closes;

    friend void PrintTo(const KeyRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class SplashKeys : public ::testing::TestWithParam<KeyRow>
{};

TEST_P(SplashKeys, CloseOnEscapeOrEnterAndAreSwallowed)
{
    const KeyRow &Row = GetParam();
    // Sent to the window and to the picture: the window sees both first.
    for (const bool ToPicture : {false, true}) {
        TSplashForm Splash;
        Splash.show();
        QKeyEvent Press(QEvent::KeyPress, Row.Key, Qt::NoModifier, Row.Text);
        // A new event starts out as accepted, so it is set to ignored first; otherwise the check
        // below could pass with no widget having handled the key.
        Press.ignore();
        QCoreApplication::sendEvent(ToPicture ? static_cast<QWidget *>(Splash.Image) : &Splash, &Press);
        EXPECT_TRUE(Press.isAccepted()) << (ToPicture ? "to the picture" : "to the window");
        EXPECT_EQ(Splash.isVisible(), !Row.Closes) << (ToPicture ? "to the picture" : "to the window");
        EXPECT_EQ(Splash.Timer->isActive(), !Row.Closes);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SplashKeys,
                         ::testing::Values(KeyRow{"Escape", Qt::Key_Escape, QStringLiteral("\x1b"), true},
                                           KeyRow{"Return", Qt::Key_Return, QStringLiteral("\r"), true},
                                           KeyRow{"KeypadEnter", Qt::Key_Enter, QStringLiteral("\r"), true},
                                           KeyRow{"Letter", Qt::Key_A, QStringLiteral("a"), false},
                                           KeyRow{"Space", Qt::Key_Space, QStringLiteral(" "), false},
                                           KeyRow{"Arrow", Qt::Key_Left, QString(), false}),
                         RowName());

// MakeForm runs the splash modally and returns only after it has closed, so Watch must exist
// beforehand and close it from within. What the splash showed is copied into local variables,
// because the window is gone when the checks run.
TEST(ShowSplash, TheMainWindowsCreationShowsItModallyUntilItCloses)
{
    PackageFixture Package;
    WritePicture(Package, QStringLiteral("Data/Splash.png"), 64, 48);
    Package.WriteSettings("[Settings]\nSplashImage=Splash.png\nShowSplashSec=2\nMainCaption=Course\n");
    QRect Geometry;
    int Interval = 0;
    bool Ticking = false;
    QString Title;
    WhenModal Watch([&](QWidget *Modal) {
        auto *Splash = qobject_cast<TSplashForm *>(Modal);
        ASSERT_NE(Splash, nullptr);
        Geometry = Splash->geometry();
        Interval = Splash->Timer->interval();
        Ticking = Splash->Timer->isActive();
        // The settings were read before the splash.
        Title = Application::Title();
        Splash->TimerTimer();
    });
    auto Form = Package.MakeForm();
    ASSERT_EQ(Watch.Count, 1);
    EXPECT_EQ(Geometry, QRect(CentredOnThePrimaryScreen({64, 48}), QSize(64, 48)));
    EXPECT_EQ(Interval, 2000);
    EXPECT_TRUE(Ticking);
    EXPECT_EQ(Title, QStringLiteral("Course"));
    EXPECT_FALSE(Form->isVisible()) << "the splash comes before the main window shows";
    for (QWidget *Window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TSplashForm *>(Window), nullptr) << "the splash is gone once it has closed";
}

// Two ways to no splash: a time of 0 with a picture that exists, and a time of 3 without
// SplashImage, where the default Splash.bmp is looked for and only Splash.png is there.
TEST(ShowSplash, ShowsNothingWithoutAPictureOrATime)
{
    PackageFixture Package;
    WritePicture(Package, QStringLiteral("Data/Splash.png"), 64, 48);
    for (const QByteArray &Settings : {QByteArray("[Settings]\nSplashImage=Splash.png\nShowSplashSec=0\n"),
                                       QByteArray("[Settings]\nShowSplashSec=3\n")}) {
        Package.WriteSettings(Settings);
        // Closes a modal window that does come up, so a failure shows in Count and does not hold
        // up MakeForm.
        WhenModal Watch([](QWidget *Modal) { Modal->close(); });
        auto Form = Package.MakeForm();
        // Gives the watch's zero timer a chance to fire even though no modal loop has run.
        QCoreApplication::processEvents();
        EXPECT_EQ(Watch.Count, 0) << Settings.constData();
    }
}

} // namespace
