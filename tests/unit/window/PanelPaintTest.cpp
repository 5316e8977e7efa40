// The control panel drawn from the test skin: layout at several widths, the
// buttons' places and states, the video name, the time readout, the timeline and
// the volume knob, and a package without its background picture.

#include "controls/Lumopanel.h"
#include "controls/TImage.h"
#include "player/Application.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSkin.h"

#include <QFile>
#include <QLayout>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Green = qRgb(20, 255, 20);

class Panel : public PlayerFixture
{
protected:
    void ResizeTo(int Width)
    {
        Form->resize(Width, Form->height());
        Form->layout()->activate();
        ASSERT_EQ(Inside(Form).ControlImage->width(), Width);
        Form->LayoutControlPanel(true);
    }
    QImage &PanelImage() { return Inside(Form).ControlImage->Picture; }
    // The panel's column X against the background's column BackX, outside the
    // video-name box.
    ::testing::AssertionResult ColumnIs(int X, int BackX)
    {
        for (int Y = 0; Y < 81; ++Y) {
            if (Y >= 20 && Y < 34 && X >= 18 && X < 288)
                continue;
            if (PanelImage().pixel(X, Y) != TestBackPixel(BackX, Y))
                return ::testing::AssertionFailure()
                       << "column " << X << " row " << Y << " is not background column " << BackX;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(Panel, SkinPlacesEveryControlAndTheWindowKeepsItsMinimum)
{
    Start({}, {});
    EXPECT_EQ(Inside(Form).ControlPanel->height(), 81);
    EXPECT_EQ(Form->width(), 804);
    EXPECT_EQ(Form->minimumSize(), QSize(804, 500));
    EXPECT_EQ(Inside(Form).PlayButton->geometry(), QRect(484, 6, 48, 52));
    EXPECT_EQ(Inside(Form).PauseButton->geometry(), QRect(437, 3, 46, 58));
    EXPECT_EQ(Inside(Form).MuteButton->geometry(), QRect(12, 47, 21, 16));
    EXPECT_EQ(Inside(Form).CBoxButton->geometry(), QRect(278, 20, 15, 15));
    EXPECT_EQ(Inside(Form).TimePanel->geometry(), QRect(649, 14, 80, 34));
    EXPECT_EQ(Inside(Form).TimelinePanel->geometry(), QRect(168, 66, 566, 8));
    EXPECT_EQ(Inside(Form).VolSliderPanel->geometry(), QRect(7, 62, 147, 16));
    EXPECT_EQ(Inside(Form).TimelineImage->Picture.size(), QSize(566, 8));
    EXPECT_EQ(Inside(Form).PlayButton->PicOnChecked(), Package.PathOf("Data/pics/Play03.png"));
    EXPECT_TRUE(Inside(Form).StopButton->PicOnChecked().isEmpty());
    EXPECT_EQ(Inside(Form).BackBitmap.width(), TestBackWidth);
}

TEST_F(Panel, AWiderWindowFillsTheGapWithTheColumnBeforeIt)
{
    Start({}, {});
    ResizeTo(1000);
    for (int X : {0, 400, 749})
        EXPECT_TRUE(ColumnIs(X, X));
    for (int X : {750, 800, 949})
        EXPECT_TRUE(ColumnIs(X, 750));
    for (int X : {950, 975, 999})
        EXPECT_TRUE(ColumnIs(X, X - 200));
    // The gap's first column now carries the fill colour itself: widening again
    // repeats the same colours.
    ResizeTo(1300);
    for (int X : {750, 1100, 1249})
        EXPECT_TRUE(ColumnIs(X, 750));
    EXPECT_TRUE(ColumnIs(1299, 799));
}

TEST_F(Panel, APanelNarrowerThanTheBackgroundEndsWithItsRightHandPart)
{
    // A background wider than the window: its right-hand part covers the end of
    // the left-hand copy, and there is no gap.
    QImage Wide(1000, 81, QImage::Format_RGB32);
    for (int Y = 0; Y < 81; ++Y)
        for (int X = 0; X < 1000; ++X)
            Wide.setPixel(X, Y, TestBackPixel(X, Y));
    Wide.save(Package.PathOf("Data/pics/Back.png"));
    Start({}, {});
    ResizeTo(804);
    EXPECT_TRUE(ColumnIs(0, 0));
    EXPECT_TRUE(ColumnIs(753, 753));
    EXPECT_TRUE(ColumnIs(754, 950));
    EXPECT_TRUE(ColumnIs(803, 999));
}

// The skin puts Web and About against the right edge of a 792-pixel panel; they
// stay against the right edge at every width, the first showing included.
TEST_F(Panel, WebAndAboutFollowTheRightEdgeAndTheRestStays)
{
    Start({}, {});
    for (const int Width : {804, 1004, 900, 804}) {
        ResizeTo(Width);
        EXPECT_EQ(Inside(Form).WebButton->geometry(), QRect(Width - 47, 7, 47, 24)) << Width;
        EXPECT_EQ(Inside(Form).AboutButton->geometry(), QRect(Width - 47, 32, 47, 24)) << Width;
        EXPECT_EQ(Inside(Form).PlayButton->x(), 484);
        EXPECT_EQ(Inside(Form).TimePanel->x(), 649);
    }
}

TEST_F(Panel, ButtonsAreAvailableByCatalogueAndMode)
{
    const struct
    {
        const char *Name;
        QStringList Ids;
        QStringList Parameters;
        QString Current; // opened by its ID, else as a file's path; empty: none opened
        bool Play, Next, Prev;
    } Rows[] = {
        {"empty_catalogue", {}, {}, {}, false, false, false},
        {"first_of_two", {"A", "B"}, {}, "A", true, true, false},
        {"outside_the_catalogue", {"A", "B"}, {}, "Elsewhere", true, true, false},
        {"last_of_two", {"A", "B"}, {}, "B", true, false, true},
        {"clip_mode", {"A", "B", "C"}, {"video=B"}, "B", true, false, false},
    };
    for (const auto &Row : Rows) {
        PackageFixture Fresh;
        Fresh.WriteCatalogue(Row.Ids);
        auto Window = Fresh.MakeForm(Row.Parameters);
        Window->show();
        if (!Row.Current.isEmpty())
            Window->Core().OpenVideo(Row.Current, 0, Row.Ids.contains(Row.Current));
        EXPECT_EQ(Inside(Window).PlayButton->isEnabled(), Row.Play) << Row.Name;
        EXPECT_EQ(Inside(Window).PauseButton->isEnabled(), Row.Play) << Row.Name;
        EXPECT_EQ(Inside(Window).StopButton->isEnabled(), Row.Play) << Row.Name;
        EXPECT_EQ(Inside(Window).NextButton->isEnabled(), Row.Next) << Row.Name;
        EXPECT_EQ(Inside(Window).PrevButton->isEnabled(), Row.Prev) << Row.Name;
    }
}

TEST_F(Panel, TheVideoNameIsCutAtTheBoxAndItsLastRow)
{
    Start({}, {});
    Form->Core().OpenVideo(QString(80, QLatin1Char('W')), 0, false);
    Form->DrawVideoName(false);
    int GreenInBox = 0;
    for (int Y = 0; Y < 81; ++Y) {
        for (int X = 0; X < PanelImage().width(); ++X) {
            const bool InBox = X >= 18 && X < 288 && Y >= 20 && Y < 34;
            const QRgb Pixel = PanelImage().pixel(X, Y);
            if (InBox) {
                GreenInBox += qGreen(Pixel) > 200 && qRed(Pixel) < 120 && qBlue(Pixel) < 120 ? 1 : 0;
            } else if (X < 750) {
                ASSERT_EQ(Pixel, TestBackPixel(X, Y)) << X << "," << Y;
            }
        }
    }
    EXPECT_GT(GreenInBox, 100);
    // The text runs to the box's right edge.
    bool NearEdge = false;
    for (int Y = 20; Y < 34; ++Y)
        NearEdge = NearEdge || PanelImage().pixel(286, Y) != TestBackPixel(286, Y);
    EXPECT_TRUE(NearEdge);

    // A link that names no video leaves none current.
    Form->Core().OpenLink({});
    Form->DrawVideoName(false);
    for (int Y = 20; Y < 34; ++Y)
        for (int X = 18; X < 288; ++X)
            ASSERT_EQ(PanelImage().pixel(X, Y), TestBackPixel(X, Y));
}

TEST_F(Panel, TheTimeIsCentredOverTheBackground)
{
    Start();
    Playing(4000);
    for (double Seconds : {0.0, 65.0, 3723.0}) {
        Media->SetPosition(Seconds);
        Form->Core().UpdateDisplay();
        Form->DrawTime();
        const QImage &Readout = Inside(Form).TimeImage->Picture;
        int Left = 80, Right = -1, Top = 34, Bottom = -1;
        for (int Y = 0; Y < 34; ++Y) {
            for (int X = 0; X < 80; ++X) {
                if (Readout.pixel(X, Y) != TestBackPixel(649 + X, 14 + Y)) {
                    Left = qMin(Left, X), Right = qMax(Right, X);
                    Top = qMin(Top, Y), Bottom = qMax(Bottom, Y);
                }
            }
        }
        ASSERT_GE(Right, 0) << Seconds;
        EXPECT_NEAR((Left + Right) / 2.0, 40, 2.5) << Seconds;
        EXPECT_NEAR((Top + Bottom) / 2.0, 17, 3.5) << Seconds;
    }
}

TEST_F(Panel, TheTimelineFillsThePlayedFractionInThePanelColour)
{
    Start();
    Playing(200, 100);
    Form->DrawTimeline();
    const QImage &Bar = Inside(Form).TimelineImage->Picture;
    for (int Y = 0; Y < 8; ++Y) {
        for (int X = 0; X < 566; ++X) {
            const bool Filled = X >= 2 && X < 283 && Y >= 2 && Y < 7;
            ASSERT_EQ(Bar.pixel(X, Y), Filled ? Green : TestBackPixel(168 + X, 66 + Y)) << X << "," << Y;
        }
    }
    // A press while stopped shows its place at once, before the duration is known.
    Form->StopButtonClick();
    Form->TimelineImageMouseDown(566);
    Form->TimelineImageMouseUp(566);
    Form->DrawTimeline();
    EXPECT_EQ(Bar.pixel(563, 4), Green);
    EXPECT_EQ(Bar.pixel(564, 4), TestBackPixel(168 + 564, 70));
}

TEST_F(Panel, TheKnobShowsTheEnginesVolumeAndItsDraggedPicture)
{
    Start({}, {});
    const QImage &Slider = Inside(Form).VolSliderImage->Picture;
    EXPECT_EQ(Slider.pixel(66, 8), TestBackPixel(7 + 66, 62 + 8));
    EXPECT_EQ(Slider.pixel(67, 8), qRgb(250, 250, 250));
    EXPECT_EQ(Slider.pixel(79, 8), qRgb(250, 250, 250));
    EXPECT_EQ(Slider.pixel(80, 8), TestBackPixel(7 + 80, 62 + 8));

    // Pressing at the far left: volume 0, the dragged picture at the left end.
    Form->VolSliderImageMouseDown(0);
    EXPECT_EQ(Package.Media->VolumeWritten(), 0);
    EXPECT_EQ(Slider.pixel(0, 8), qRgb(250, 250, 0));
    Form->VolSliderImageMouseMove(200);
    EXPECT_EQ(Package.Media->VolumeWritten(), 100);
    Form->VolSliderImageMouseUp();
    EXPECT_EQ(Slider.pixel(146, 8), qRgb(250, 250, 250));
    // Moving without a button held changes nothing.
    Form->VolSliderImageMouseMove(10);
    EXPECT_EQ(Package.Media->VolumeWritten(), 100);
}

// The panel stays black where the picture would be; the rest of the player is
// built and reads its settings as usual.
TEST(PanelWithoutBackground, IsReportedAndThePlayerReadsItsSettingsAllTheSame)
{
    ScriptedDialogs Dialogs;
    PackageFixture Package;
    Package.WriteCatalogue({QStringLiteral("A")}, "[Settings]\nMainCaption=Course\nAutoPlay=1\n");
    QFile::remove(Package.PathOf(QStringLiteral("Data/pics/Back.png")));
    auto Form = Package.MakeForm({QStringLiteral("video=A")});
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("Tovi"));
    EXPECT_TRUE(Dialogs.Asked[0].Text.contains(QStringLiteral("File not found:") + Package.PathOf("Data/pics/Back.png")
                                               + QStringLiteral(" src=")))
        << Dialogs.Asked[0].Text.toStdString();
    EXPECT_EQ(Application::Title(), QStringLiteral("Course"));
    EXPECT_EQ(Form->Core().Videos().Ids.size(), 1);
    EXPECT_TRUE(Form->Core().CurrentClip().ClipMode);
    EXPECT_TRUE(Form->Core().AutoPlays());

    Form->show();
    Form->resize(1000, 600);
    Form->layout()->activate();
    Form->LayoutControlPanel(true);
    Form->Core().UpdateDisplay();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Dialogs.Asked.size(), 1);
}

} // namespace
