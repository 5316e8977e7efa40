// The screen-capture codec with the real engine: the recording the project's
// writer makes plays through libmpv, and the start-up codec check finds the
// decoder and asks nothing.

#include "RealPackage.h"
#include "support/MainFormAccess.h"
#include "support/ScriptedDialogs.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The test recording: 3 s at 5 frames a second, 320 x 200 (see CMakeLists.txt).
constexpr double RecordingSeconds = 3.0;

bool Near(QRgb Pixel, QColor Expected)
{
    const int Tolerance = 8;
    return std::abs(qRed(Pixel) - Expected.red()) <= Tolerance
           && std::abs(qGreen(Pixel) - Expected.green()) <= Tolerance
           && std::abs(qBlue(Pixel) - Expected.blue()) <= Tolerance;
}

std::string Describe(QRgb Pixel)
{
    return QColor(Pixel).name().toStdString();
}

TEST(ScreenCapture, TheEngineHasTheDecoder)
{
    MpvMediaControl Media(SurfaceKind::Software);
    std::unique_ptr<QWidget> Video(Media.VideoWidget());
    ASSERT_TRUE(Media.EngineReady());
    EXPECT_TRUE(Media.HasVideoDecoder(QStringLiteral("tscc")));
    EXPECT_TRUE(Media.HasVideoDecoder(QStringLiteral("TSCC")));
    (void)Video.release(); // the control frees its surface itself
}

TEST(ScreenCapture, ARecordingPlaysToItsEndShowingItsPicture)
{
    MpvMediaControl Media(SurfaceKind::Software);
    StateLog Log(&Media);
    std::unique_ptr<QWidget> Video(Media.VideoWidget());
    // The recording's own size, so that its pixels land where they were drawn.
    Video->resize(320, 200);
    Video->show();
    Media.setURL(TestClip(QStringLiteral("screen.avi")));
    Media.play();
    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Playing); }));
    double Length = 0;
    ASSERT_TRUE(WaitUntil([&] { return Media.duration(Length) == HResults::Ok && Length > 0; }));
    EXPECT_NEAR(Length, RecordingSeconds, 0.25);
    double Position = 0;
    ASSERT_TRUE(WaitUntil([&] { return Media.currentPosition(Position) == HResults::Ok && Position > 0.5; }));

    // The desktop above the window and the taskbar at the bottom of the screen.
    const QImage Frame = Video->grab().toImage();
    ASSERT_EQ(Frame.size(), QSize(320, 200));
    EXPECT_TRUE(Near(Frame.pixel(8, 6), QColor(58, 110, 165))) << Describe(Frame.pixel(8, 6));
    EXPECT_TRUE(Near(Frame.pixel(160, 196), QColor(192, 192, 192))) << Describe(Frame.pixel(160, 196));

    ASSERT_TRUE(WaitUntil([&] { return Log.Saw(PlayStates::Stopped); }));
    EXPECT_EQ(Log.States, (QList<PlayStates>{PlayStates::Transitioning, PlayStates::Playing, PlayStates::MediaEnded,
                                             PlayStates::Stopped}));
    (void)Video.release();
}

TEST(ScreenCapture, TheCodecCheckAtStartUpFindsTheDecoderAndAsksNothing)
{
    // A question would fail the test: no dialogs are scripted.
    RealPackage Package;
    Package.WriteCatalogueOf({{QStringLiteral("Recording"), QStringLiteral("screen.avi")}});
    auto Form = Package.MakeRealForm();
    EXPECT_EQ(Form->Core().CheckCodec(), 0);
}

// An engine that did not start has no decoders either: the user hears of the
// engine, once, and is not offered the codec installer.
TEST(ScreenCapture, AnEngineThatCannotStartIsReportedInsteadOfTheCodec)
{
    ScriptedDialogs Dialogs;
    RealPackage Package;
    Package.WriteCatalogueOf({{QStringLiteral("Recording"), QStringLiteral("screen.avi")}});
    std::unique_ptr<TMainForm> Form;
    {
        CommaDecimalLocale German;
        ASSERT_TRUE(German.Active());
        Form = Package.MakeRealForm();
    }
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Kind, Dialogs::Icon::Error);
    EXPECT_TRUE(Dialogs.Asked[0].Text.startsWith(QStringLiteral("The video engine could not start")))
        << Dialogs.Asked[0].Text.toStdString();
    Form->close();
    EXPECT_EQ(Package.ExitCodes, QList<int>{0});
}

TEST(ScreenCapture, ThePlayerPlaysARecordingFromItsCatalogue)
{
    RealPackage Package;
    Package.WriteCatalogueOf({{QStringLiteral("Recording"), QStringLiteral("screen.avi")}}, "[Settings]\nAutoPlay=1\n");
    auto Form = Package.MakeRealForm();
    Form->show();
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().Status().PlayState == PlayStates::Playing; }));
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Recording"));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().KnownLength() > 0; }));
    EXPECT_NEAR(Form->Core().Status().Length, RecordingSeconds, 0.25);
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().Status().PlayState == PlayStates::Stopped; }));
}

} // namespace
