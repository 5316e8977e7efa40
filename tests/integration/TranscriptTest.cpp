// The transcript on the real engine: a click on a line, and Enter on one,
// land on the line's start exactly (not on the keyframe before it), from a
// caption file beside the video and from the video's own caption track, read
// with FFmpeg. colours.mp4 is red for 10 s, green for 10 s and blue for 10 s,
// a keyframe every second; lesson.srt's lines start between keyframes, and
// colours-captions.mp4 holds them as its own track.

#include "RealPackage.h"
#include "media/mpv/MpvSoftwareSurface.h"
#include "support/ColourName.h"
#include "support/MainFormAccess.h"
#include "window/TranscriptPanel.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TranscriptOnTheEngine : public ::testing::Test
{
protected:
    void Start(const QString &Clip)
    {
        Package.WriteCatalogueOf({{"Lesson", Clip}});
        Form = Package.MakeRealForm({QStringLiteral("video=Lesson"), QStringLiteral("autoplay")});
        Form->show();
        Package.Engine->OnFramePresented = [this] { ++Frames; };
        ASSERT_TRUE(WaitUntil(
            [&] { return Form->Core().Status().PlayState == PlayStates::Playing && Form->Core().KnownLength() > 0; }));
        Form->FormKeyUp(Qt::Key_T);
        ASSERT_TRUE(WaitUntil([&] { return Form->Core().TranscriptStatus() == TranscriptState::Ready; }));
        QApplication::processEvents();
        // Paused, so that the place reached stays to be read.
        Form->Core().PausePlayback();
        ASSERT_TRUE(WaitUntil([&] { return Form->Core().Status().PlayState == PlayStates::Paused; }));
    }
    QListView *List() { return Form->findChild<QListView *>(QStringLiteral("TranscriptList")); }
    QString CentreColour() const
    {
        const QImage &Shown = static_cast<MpvSoftwareSurface *>(Package.Engine->VideoWidget())->FrameImage();
        return Shown.isNull() ? QString() : ColourName(Shown.pixel(Shown.width() / 2, Shown.height() / 2));
    }
    // Waits for a frame of Colour shown after now, and for the engine to
    // settle there; then the engine's position.
    double LandedIn(const QString &Colour, int FramesBefore)
    {
        const bool Shown = WaitUntil([&] { return Frames > FramesBefore && CentreColour() == Colour; }, 5000);
        EXPECT_TRUE(Shown) << Colour.toStdString() << " " << CentreColour().toStdString();
        QTest::qWait(300);
        double Seconds = -1;
        Package.Engine->currentPosition(Seconds);
        return Seconds;
    }
    QStringList Texts() const
    {
        QStringList Result;
        for (const CaptionCue &Cue : Form->Core().TranscriptLines())
            Result << Cue.Text;
        return Result;
    }

    RealPackage Package;
    std::unique_ptr<TMainForm> Form;
    int Frames = 0;
};

QByteArray Lesson()
{
    QFile File(QStringLiteral(TOVI_TEST_SOURCE_DIR "/lesson.srt"));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST_F(TranscriptOnTheEngine, AClickOnALineOfACaptionFileLandsOnItsStart)
{
    Package.WriteFile(QStringLiteral("Video/colours.srt"), Lesson());
    Start(QStringLiteral("colours.mp4"));
    ASSERT_EQ(Texts(), (QStringList{"The red part", "Now green?", "And blue at last"}));
    const int Before = Frames;
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->visualRect(List()->model()->index(2, 0)).center());
    EXPECT_NEAR(LandedIn(QStringLiteral("blue"), Before), 23.2, 0.001);
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Paused);
}

TEST_F(TranscriptOnTheEngine, EnterOnALineOfTheVideosOwnTrackLandsOnItsStart)
{
    Start(QStringLiteral("colours-captions.mp4"));
    ASSERT_EQ(Texts(), (QStringList{"The red part", "Now green?", "And blue at last"}));
    EXPECT_NEAR(Form->Core().TranscriptLines().at(1).Start, 12.44, 0.001);
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(1, 0));
    const int Before = Frames;
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_NEAR(LandedIn(QStringLiteral("green"), Before), 12.44, 0.001);
}

} // namespace
