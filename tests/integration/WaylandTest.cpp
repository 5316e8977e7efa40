// The player on Qt's Wayland platform under a real compositor (weston,
// headless): it chooses its video surface, plays, goes full screen and back,
// and closes with exit code 0. The screen is read back through weston's
// screenshooter, as a user would see it.

#include "RealPackage.h"
#include "support/MainFormAccess.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool IsMagenta(QRgb Pixel)
{
    return qRed(Pixel) > 150 && qBlue(Pixel) > 150 && qGreen(Pixel) < 90;
}

// The whole output, as weston-screenshooter saves it.
QImage Screenshot()
{
    QTemporaryDir Folder;
    QProcess Shooter;
    Shooter.setWorkingDirectory(Folder.path());
    Shooter.start(QStringLiteral("weston-screenshooter"), {});
    Shooter.waitForFinished(15000);
    const QStringList Shots = QDir(Folder.path()).entryList({QStringLiteral("*.png")});
    return Shots.isEmpty() ? QImage() : QImage(Folder.filePath(Shots.first()));
}

int MagentaPixels(const QImage &Screen)
{
    int Count = 0;
    for (int Y = 0; Y < Screen.height(); Y += 2) {
        for (int X = 0; X < Screen.width(); X += 2)
            Count += IsMagenta(Screen.pixel(X, Y)) ? 1 : 0;
    }
    return Count;
}

TEST(Wayland, PlaysGoesFullScreenAndBackAndClosesWithZero)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    ScriptedDialogs Dialogs;
    RealPackage Package;
    Package.WriteCatalogueOf({{QStringLiteral("Magenta"), QStringLiteral("magenta-long.mp4")}});
    auto Form = Package.MakeRealForm({QStringLiteral("autoplay")}, ChooseSurfaceKind());
    Form->show();
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().Status().PlayState == PlayStates::Playing; }));
    ASSERT_TRUE(WaitUntil([&] { return MagentaPixels(Screenshot()) > 20000; }, 15000))
        << "the video does not show in the window";

    Form->WMPDoubleClick();
    ASSERT_TRUE(WaitUntil([&] { return Form->isFullScreen(); }));
    QImage Screen;
    // The 4:3 video fills the screen's height: magenta in the middle and at
    // the top, where the control panel was.
    EXPECT_TRUE(WaitUntil(
        [&] {
            Screen = Screenshot();
            return IsMagenta(Screen.pixel(640, 400)) && IsMagenta(Screen.pixel(640, 10));
        },
        15000))
        << "full screen shows no video at the top and the middle";

    Form->FormKeyUp(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !Form->isFullScreen(); }));
    EXPECT_TRUE(WaitUntil(
        [&] {
            Screen = Screenshot();
            return !IsMagenta(Screen.pixel(640, 10)) && MagentaPixels(Screen) > 20000;
        },
        15000))
        << "the window does not come back with its video";

    Form->close();
    EXPECT_EQ(Package.ExitCodes, QList<int>{0});
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

} // namespace
