// The timeline's look at where a click lands: the picture of the place under
// the pointer (from scripted preview pictures that keep the decoder's
// contract), its time and chapter, its clip window, and the chapters' marks
// drawn over light and dark skins.

#include "window/TimelinePreview.h"
#include "controls/TImage.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "support/RowName.h"
#include "support/TestSkin.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int TimelineWidth = 566; // the test skin's
constexpr int TimelineHeight = 8;

class TimelinePreviewTest : public PlayerFixture
{
protected:
    TTimelinePreview *Bubble() { return Form->findChild<TTimelinePreview *>(QStringLiteral("TimelinePreview")); }
    TImage *Timeline() { return Inside(Form).TimelineImage; }
    // The pointer over the timeline at X, and what it brings.
    void HoverAt(int X, Qt::MouseButtons Buttons = Qt::NoButton)
    {
        QMouseEvent Move(QEvent::MouseMove, QPointF(X, 4), Timeline()->mapToGlobal(QPointF(X, 4)), Qt::NoButton,
                         Buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(Timeline(), &Move);
        QCoreApplication::processEvents();
    }
    void Leave()
    {
        QEvent Gone(QEvent::Leave);
        QCoreApplication::sendEvent(Timeline(), &Gone);
        QCoreApplication::processEvents();
    }
    QRgb PictureCentre()
    {
        const QImage &Shown = Bubble()->Picture();
        return Shown.isNull() ? 0 : Shown.pixel(Shown.width() / 2, Shown.height() / 2);
    }
};

TEST_F(TimelinePreviewTest, HoverShowsThePlaceItsTimeAndChapterAndLeavingHidesIt)
{
    Start();
    Playing(200, 10);
    Media->SetChapters({{0, QStringLiteral("Welcome")}, {50, QStringLiteral("The middle part")}});
    QCoreApplication::processEvents();
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_FALSE(Bubble()->isVisible());
    EXPECT_EQ(Package.Preview, nullptr) << "pictures made before anyone looked";

    HoverAt(283);
    ASSERT_NE(Package.Preview, nullptr);
    EXPECT_EQ(Package.Preview->File, Form->Core().Status().File);
    ASSERT_EQ(Package.Preview->Asks, QList<double>{100});
    EXPECT_TRUE(Bubble()->isVisible());
    EXPECT_EQ(PictureCentre(), ScriptedPreview::ExactColour);
    EXPECT_EQ(Bubble()->TimeShown(), QStringLiteral("1:40"));
    EXPECT_EQ(Bubble()->ChapterShown(), QStringLiteral("The middle part"));
    // Below the timeline, centred on the pointer, over the video.
    const QPoint Pointer = Timeline()->mapTo(Form.get(), QPoint(283, TimelineHeight));
    EXPECT_GT(Bubble()->y(), Pointer.y());
    EXPECT_NEAR(Bubble()->geometry().center().x(), Pointer.x(), 1);
    // 200 logical pixels wide, at the device's resolution.
    EXPECT_EQ(Bubble()->Picture().width(), qRound(200 * Bubble()->devicePixelRatioF()));
    EXPECT_EQ(Bubble()->Picture().devicePixelRatio(), Bubble()->devicePixelRatioF());
    Form->grab().save(QDir::temp().filePath(QStringLiteral("tovi-timeline-preview.png")));

    // Following the pointer; the playing video is never moved by a look.
    HoverAt(20);
    EXPECT_DOUBLE_EQ(Package.Preview->Asks.last(), 200.0 * 20 / TimelineWidth);
    EXPECT_EQ(Bubble()->ChapterShown(), QStringLiteral("Welcome"));
    EXPECT_TRUE(Media->TakeCalls().isEmpty());

    Leave();
    EXPECT_FALSE(Bubble()->isVisible());
    EXPECT_EQ(Package.Preview->Rests, 1);
}

TEST_F(TimelinePreviewTest, NothingShowsWhileTheLengthIsUnknown)
{
    Start();
    HoverAt(283);
    EXPECT_FALSE(Bubble()->isVisible());
    EXPECT_EQ(Package.Preview, nullptr);
}

TEST_F(TimelinePreviewTest, AClipWindowShowsOnlyItsOwnPlaces)
{
    Start({QStringLiteral("video=Intro"), QStringLiteral("starttime=30"), QStringLiteral("endtime=90")});
    Playing(200, 30);
    HoverAt(0);
    ASSERT_NE(Package.Preview, nullptr);
    HoverAt(TimelineWidth);
    ASSERT_EQ(Package.Preview->Asks.size(), 2);
    EXPECT_EQ(Package.Preview->Asks[0], 30.0);
    EXPECT_GE(Package.Preview->Asks[1], 89.9);
    EXPECT_LT(Package.Preview->Asks[1], 90.0);
    EXPECT_EQ(Bubble()->TimeShown(), QStringLiteral("1:00"));
    // The keyframe before the clip's start is no place of the clip: with
    // only that picture, the preview stays black (a look that comes again
    // starts black, not with the picture of where the last one was).
    Leave();
    Package.Preview->ExactToo = false;
    HoverAt(0);
    EXPECT_TRUE(Bubble()->isVisible());
    EXPECT_TRUE(Bubble()->Picture().isNull());
    // Inside the window, the keyframe's picture shows until the exact one comes.
    HoverAt(283);
    EXPECT_EQ(PictureCentre(), ScriptedPreview::KeyframeColour);
}

TEST_F(TimelinePreviewTest, ADragShowsThePicturesAndTheReleaseSeeksExactly)
{
    Start();
    Playing(200, 10);
    Form->TimelineImageMouseDown(100);
    Media->TakeCalls();
    for (int X = 110; X <= 200; X += 10)
        HoverAt(X, Qt::LeftButton);
    EXPECT_EQ(Package.Preview->Asks.size(), 10);
    EXPECT_EQ(PictureCentre(), ScriptedPreview::ExactColour);
    EXPECT_TRUE(Bubble()->isVisible());
    Form->TimelineImageMouseUp(200);
    const QStringList Calls = Media->TakeCalls();
    EXPECT_TRUE(Calls.contains(QStringLiteral("setCurrentPosition ") + QString::number(200.0 * 200 / TimelineWidth)))
        << Calls.join(u'\n').toStdString();
}

// The background colours of the two skins.
struct SkinRow
{
    std::string Name;
    QRgb Background;
};

class ChapterMarks : public TimelinePreviewTest, public ::testing::WithParamInterface<SkinRow>
{};

TEST_P(ChapterMarks, EachChapterStartIsMarkedAndSeenOnTheSkin)
{
    QImage Back(TestBackWidth, 81, QImage::Format_RGB32);
    Back.fill(GetParam().Background);
    Back.save(Package.PathOf(QStringLiteral("Data/pics/Back.png")));
    Start();
    Playing(200, 100);
    Media->SetChapters({{0, QStringLiteral("One")}, {50, QStringLiteral("Two")}, {150, QStringLiteral("Three")}});
    // Drawn as the engine tells of them, with no poll in between.
    QCoreApplication::processEvents();
    const QImage &Bar = Timeline()->Picture;
    Bar.save(QDir::temp().filePath(QStringLiteral("tovi-chapter-marks-%1.png").arg(GetParam().Name.c_str())));
    // At a quarter (over the fill) and at three quarters (over the skin).
    for (const double Fraction : {0.25, 0.75}) {
        const int Column = int((TimelineWidth - 4) * Fraction + 2) - 1;
        for (int Y = 1; Y < TimelineHeight - 1; ++Y) {
            EXPECT_EQ(Bar.pixel(Column, Y), qRgb(0, 0, 0)) << Column << "," << Y;
            EXPECT_EQ(Bar.pixel(Column - 1, Y), qRgb(255, 255, 255)) << Column << "," << Y;
            EXPECT_EQ(Bar.pixel(Column + 1, Y), qRgb(255, 255, 255)) << Column << "," << Y;
        }
        // Beside the mark, the bar as it was.
        EXPECT_NE(Bar.pixel(Column + 3, 4), qRgb(255, 255, 255));
    }
    // The chapter at the start draws nothing at the bar's left edge.
    EXPECT_NE(Bar.pixel(1, 4), qRgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Preview, ChapterMarks,
                         ::testing::Values(SkinRow{"Light", qRgb(235, 235, 235)}, SkinRow{"Dark", qRgb(18, 18, 24)}),
                         RowName());

} // namespace
