// The control panel on screens of device pixel ratio 0.5 to 3 (the program
// runs once per ratio, QT_SCALE_FACTOR telling which). The layout stays in
// logical pixels; what is composed is composed in device pixels, so text is
// as sharp as the screen, a high-resolution skin picture shows one to one, and
// no control shows a seam against the panel behind it. A ratio below 1 is
// raised to 1 before the application starts.

#include "controls/Lumopanel.h"
#include "controls/TImage.h"
#include "support/PlayerFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

qreal Ratio()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Aligned 2x2 blocks of device pixels whose four pixels are not all the same:
// none in a picture drawn at half the resolution and doubled.
int FineBlocks(const QImage &Picture, const QRect &Device)
{
    int Count = 0;
    for (int Y = Device.top(); Y + 1 <= Device.bottom(); Y += 2) {
        for (int X = Device.left(); X + 1 <= Device.right(); X += 2) {
            const QRgb Corner = Picture.pixel(X, Y);
            Count += Picture.pixel(X + 1, Y) != Corner || Picture.pixel(X, Y + 1) != Corner
                             || Picture.pixel(X + 1, Y + 1) != Corner
                         ? 1
                         : 0;
        }
    }
    return Count;
}

QImage Filled(QSize Size, QColor Colour)
{
    QImage Picture(Size, QImage::Format_ARGB32);
    Picture.fill(Colour);
    return Picture;
}

class HiDpi : public PlayerFixture
{
protected:
    QImage Grab(QWidget *Widget) { return Widget->grab().toImage(); }
};

TEST_F(HiDpi, ThePanelsPicturesHaveTheScreensRatio)
{
    Start();
    for (TImage *Image :
         {Inside(Form).ControlImage, Inside(Form).TimeImage, Inside(Form).TimelineImage, Inside(Form).VolSliderImage})
        EXPECT_EQ(Image->Picture.devicePixelRatio(), Ratio()) << Image->objectName().toStdString();
    EXPECT_EQ(Inside(Form).ControlImage->Picture.width(), qRound(Form->width() * Ratio()));
}

TEST_F(HiDpi, TheTimeAndTheVideoNameAreDrawnAtDeviceResolution)
{
    if (Ratio() != 2)
        GTEST_SKIP() << "for ratio 2";
    Start({}, {QStringLiteral("Basics of the course")});
    Playing(4000, 3723);
    Form->DrawVideoName(true);
    Form->DrawTime();
    // Text at the screen's resolution has edges finer than two device pixels.
    EXPECT_GT(FineBlocks(Inside(Form).ControlImage->Picture, QRect(36, 40, 540, 28)), 20) << "the video name";
    const QImage &Time = Inside(Form).TimeImage->Picture;
    EXPECT_GT(FineBlocks(Time, Time.rect()), 20) << "the time readout";
}

TEST_F(HiDpi, AHighResolutionSkinPictureShowsOneToOne)
{
    if (Ratio() != 2)
        GTEST_SKIP() << "for ratio 2";
    // A pattern that only device pixels can show: each device pixel differs
    // from its neighbours.
    QImage High(96, 104, QImage::Format_ARGB32);
    for (int Y = 0; Y < High.height(); ++Y) {
        for (int X = 0; X < High.width(); ++X)
            High.setPixel(X, Y, qRgb(X * 2, Y * 2, (X + Y) % 2 ? 255 : 0));
    }
    High.save(Package.PathOf(QStringLiteral("Data/pics/Play01@2x.png")));
    Start();
    const QImage Shown = Grab(Inside(Form).PlayButton);
    ASSERT_EQ(Shown.size(), High.size());
    int Different = 0;
    for (int Y = 0; Y < High.height(); ++Y) {
        for (int X = 0; X < High.width(); ++X)
            Different += (Shown.pixel(X, Y) & 0xFFFFFF) != (High.pixel(X, Y) & 0xFFFFFF) ? 1 : 0;
    }
    EXPECT_EQ(Different, 0);
}

QRect DeviceFootprint(const QRect &Logical)
{
    const qreal R = Ratio();
    const int Left = qRound(Logical.x() * R), Top = qRound(Logical.y() * R);
    return QRect(Left, Top, qRound((Logical.x() + Logical.width()) * R) - Left,
                 qRound((Logical.y() + Logical.height()) * R) - Top);
}

// Where a control shows only the panel's background, it shows exactly the
// panel it stands on: at a fractional ratio too, no seam appears along its
// edges. Pause and Mute (with clear pictures here) and the time readout stand
// at logical places that fall between device pixels at 1.5.
TEST_F(HiDpi, ControlsShowNoSeamAgainstThePanel)
{
    Filled({46, 58}, Qt::transparent).save(Package.PathOf(QStringLiteral("Data/pics/Pause01.png")));
    Filled({21, 16}, Qt::transparent).save(Package.PathOf(QStringLiteral("Data/pics/Speaker01.png")));
    Start();
    QWidget *Panel = Inside(Form).ControlPanel;
    const QImage With = Grab(Panel);
    // Each control, and the part of it (in its own logical pixels) that shows
    // the background alone: left of the time's digits and of the knob.
    const struct
    {
        QWidget *Control;
        QRect Background;
    } Rows[] = {
        {Inside(Form).PauseButton, QRect(0, 0, 46, 58)},    {Inside(Form).MuteButton, QRect(0, 0, 21, 16)},
        {Inside(Form).TimelinePanel, QRect(0, 0, 566, 8)},  {Inside(Form).TimePanel, QRect(0, 0, 12, 34)},
        {Inside(Form).VolSliderPanel, QRect(0, 0, 40, 16)},
    };
    QStringList Seams;
    for (const auto &Row : Rows) {
        Row.Control->hide();
        const QImage Without = Grab(Panel);
        Row.Control->show();
        // Pixels that another control covers show that control either way.
        QList<QRect> Others;
        for (QWidget *Sibling : Panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (Sibling != Row.Control && Sibling != Inside(Form).ControlImage && Sibling->isVisible())
                Others << DeviceFootprint(Sibling->geometry());
        }
        const QRect Area = DeviceFootprint(Row.Background.translated(Row.Control->pos()));
        int Different = 0;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
            for (int X = Area.left(); X <= Area.right(); ++X) {
                const bool Covered = std::any_of(Others.cbegin(), Others.cend(),
                                                 [&](const QRect &Other) { return Other.contains(X, Y); });
                Different += !Covered && With.pixel(X, Y) != Without.pixel(X, Y) ? 1 : 0;
            }
        }
        if (Different != 0)
            Seams << Row.Control->objectName() + QStringLiteral(": ") + QString::number(Different);
    }
    EXPECT_TRUE(Seams.isEmpty()) << Seams.join(QStringLiteral(", ")).toStdString();
}

// Every control shows on the panel, at every ratio: below 1 too, where Qt
// would draw the children of a window only where their logical and device
// rectangles overlap. The ratio is never below 1.
TEST_F(HiDpi, EveryControlShowsOnThePanel)
{
    Start();
    QWidget *Panel = Inside(Form).ControlPanel;
    const QImage With = Grab(Panel);
    QStringList Missing;
    for (QWidget *Control :
         {static_cast<QWidget *>(Inside(Form).PlayButton), static_cast<QWidget *>(Inside(Form).StopButton),
          static_cast<QWidget *>(Inside(Form).NextButton), static_cast<QWidget *>(Inside(Form).AboutButton),
          static_cast<QWidget *>(Inside(Form).MuteButton), static_cast<QWidget *>(Inside(Form).TimePanel)}) {
        Control->hide();
        if (Grab(Panel) == With)
            Missing << Control->objectName();
        Control->show();
    }
    EXPECT_TRUE(Missing.isEmpty()) << Missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_GE(Ratio(), 1);
}

// The transcript beside the video at every ratio: each line at least a line
// of its text high, and at ratio 2 its text as sharp as the screen.
TEST_F(HiDpi, TheTranscriptsLinesAreWholeAndSharp)
{
    Package.WriteFile(QStringLiteral("Video/Intro.srt"),
                      "1\n00:00:01,000 --> 00:00:02,000\nWhere the key is set, and why it matters\n\n"
                      "2\n00:00:03,000 --> 00:00:04,000\nThe second line\n");
    Start();
    Playing(60);
    MediaTrack Track{1, QStringLiteral("Intro.srt"), QString(), false};
    Track.ExternalFile = Package.PathOf(QStringLiteral("Video/Intro.srt"));
    Media->SetTracks(TrackKind::Caption, {Track});
    Form->FormKeyUp(Qt::Key_T);
    auto *List = Form->findChild<QListView *>(QStringLiteral("TranscriptList"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return List->isVisible() && List->model()->rowCount() == 2; }, 10000));
    QApplication::processEvents();
    const QRect First = List->visualRect(List->model()->index(0, 0));
    EXPECT_GE(First.height(), List->fontMetrics().height());
    const QImage Shown = Grab(List->viewport());
    EXPECT_EQ(Shown.devicePixelRatio(), Ratio());
    if (Ratio() == 2) {
        Shown.save(QStringLiteral("/tmp/tovi-transcript@2x.png"));
        EXPECT_GT(FineBlocks(Shown, DeviceFootprint(First)), 20);
    }
}

// The smallest window fits a 1366x768 laptop screen at ratio 1 and a
// 2560x1440 screen at ratio 2, with room for a title bar and a task bar.
TEST_F(HiDpi, TheSmallestWindowFitsCommonScreens)
{
    if (Ratio() != 1 && Ratio() != 2)
        GTEST_SKIP() << "for ratios 1 and 2";
    Start();
    const QSize Device = Form->minimumSize() * Ratio();
    const QSize Screen = Ratio() == 2 ? QSize(2560, 1440) : QSize(1366, 768);
    EXPECT_LE(Device.width(), Screen.width());
    EXPECT_LE(Device.height() + 100 * Ratio(), Screen.height());
}

} // namespace
