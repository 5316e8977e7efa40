// The alpha blend and the rectangle copies the skinned controls paint with.

#include "controls/Picdraw.h"
#include "ControlPictures.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

struct BlendRow
{
    const char *Name;
    int Background, Picture, Alpha, Expected;

    friend void PrintTo(const BlendRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class BlendChannelTest : public testing::TestWithParam<BlendRow>
{};

TEST_P(BlendChannelTest, FollowsTheStraightAlphaFormula)
{
    const BlendRow &Row = GetParam();
    EXPECT_EQ(BlendChannel(Row.Background, Row.Picture, Row.Alpha), Row.Expected);
}

// (bg * (255 - a) + fg * a) / 256, rounded down; 255 copies, 0 keeps.
INSTANTIATE_TEST_SUITE_P(Alphas, BlendChannelTest,
                         testing::Values(BlendRow{"alpha0_keeps_background", 200, 10, 0, 200},
                                         BlendRow{"alpha1", 200, 10, 1, (200 * 254 + 10 * 1) / 256},
                                         BlendRow{"alpha128", 200, 10, 128, (200 * 127 + 10 * 128) / 256},
                                         BlendRow{"alpha254", 200, 10, 254, (200 * 1 + 10 * 254) / 256},
                                         BlendRow{"alpha255_copies_picture", 200, 10, 255, 10},
                                         // The formula divides by 256, so white over white loses a step.
                                         BlendRow{"white_over_white_alpha254", 255, 255, 254, 254},
                                         BlendRow{"white_over_white_alpha255", 255, 255, 255, 255},
                                         BlendRow{"black_over_white_alpha128", 255, 0, 128, 126}),
                         RowName());

TEST(DrawAlphaPicture, BlendsEachPixelOverTheBackgroundAtItsPlace)
{
    // A 4 x 4 picture whose alpha runs 0, 1, 128, 254, 255 and on, over a
    // background that differs per pixel, drawn at (1, 2) and cut at the edges.
    const int Alphas[] = {0, 1, 128, 254, 255};
    const QImage Picture = MakePicture(4, 4, QImage::Format_ARGB32, [&](int X, int Y) {
        return qRgba(10 + X, 200 - Y, 50 * X, Alphas[(X + 4 * Y) % 5]);
    });
    QImage Target =
        MakePicture(5, 5, QImage::Format_RGB32, [](int X, int Y) { return qRgb(X * 40, 255 - Y * 30, 100); });
    const QImage Before = Target;
    DrawAlphaPicture(Target, 1, 2, Picture);
    for (int Y = 0; Y < 5; ++Y)
        for (int X = 0; X < 5; ++X) {
            const int PX = X - 1, PY = Y - 2;
            const bool Covered = PX >= 0 && PY >= 0 && PX < 4 && PY < 4;
            const QRgb Expected = Covered ? BlendPixel(Before.pixel(X, Y), Picture.pixel(PX, PY)) : Before.pixel(X, Y);
            // The blend's own arithmetic, channel by channel.
            if (Covered) {
                const QRgb Fg = Picture.pixel(PX, PY), Bg = Before.pixel(X, Y);
                EXPECT_EQ(qBlue(Target.pixel(X, Y)), BlendChannel(qBlue(Bg), qBlue(Fg), qAlpha(Fg)));
            }
            EXPECT_EQ(Target.pixel(X, Y), Expected) << X << "," << Y;
        }
    // Spot-check one pixel by hand: picture (1, 0) has alpha 1.
    EXPECT_EQ(qRed(Target.pixel(2, 2)), (80 * 254 + 11 * 1) / 256);
}

TEST(CopyRect, CopiesOpaqueAndGivesBlackOutsideTheSource)
{
    const QImage Source =
        MakePicture(3, 2, QImage::Format_ARGB32, [](int X, int Y) { return qRgba(X * 50, Y * 50, 7, 0); });
    QImage Target(4, 4, QImage::Format_RGB32);
    Target.fill(qRgb(1, 2, 3));
    // From (1, 1) of the source, 3 x 3: only (1..2, 1) lies inside it.
    CopyRect(Target, 1, 0, Source, 1, 1, 3, 3);
    EXPECT_EQ(Target.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(Target.pixel(1, 0), qRgb(50, 50, 7)); // alpha 0 dropped: copied opaque
    EXPECT_EQ(Target.pixel(2, 0), qRgb(100, 50, 7));
    EXPECT_EQ(Target.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Target.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(Target.pixel(3, 2), qRgb(0, 0, 0));
    EXPECT_EQ(Target.pixel(1, 3), qRgb(1, 2, 3));
}

TEST(ResizeBitmap, KeepsThePixelsThatStillFitAndAddsBlack)
{
    QImage Bitmap = SolidPicture(2, 2, qRgb(9, 9, 9));
    ResizeBitmap(Bitmap, 3, 1);
    ASSERT_EQ(Bitmap.size(), QSize(3, 1));
    EXPECT_EQ(Bitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(Bitmap.pixel(1, 0), qRgb(9, 9, 9));
    EXPECT_EQ(Bitmap.pixel(2, 0), qRgb(0, 0, 0));
}

} // namespace

namespace {

// A skin picture's high-resolution variant is decoded only when a screen of a
// higher ratio asks for it, once; a variant that cannot be read leaves the
// original, scaled.
TEST(ScalablePicture, DecodesItsVariantOnlyWhenARatioAboveOneAsks)
{
    const QImage One = SolidPicture(4, 3, qRgb(200, 0, 0));
    const QImage Two = SolidPicture(8, 6, qRgb(0, 0, 200));
    int Decoded = 0;
    const TScalablePicture Picture(One, [&] {
        ++Decoded;
        return Two;
    });
    EXPECT_EQ(Picture.AtRatio(1), One);
    EXPECT_EQ(Decoded, 0);
    const QImage &High = Picture.AtRatio(2);
    EXPECT_EQ(Decoded, 1);
    EXPECT_EQ(High.size(), QSize(8, 6));
    EXPECT_EQ(High.pixel(0, 0), qRgb(0, 0, 200));
    EXPECT_EQ(Picture.AtRatio(1.5).size(), QSize(6, 5));
    EXPECT_EQ(Decoded, 1);

    const TScalablePicture Unreadable(One, []() -> QImage { throw std::runtime_error("gone"); });
    const QImage &Scaled = Unreadable.AtRatio(2);
    EXPECT_EQ(Scaled.size(), QSize(8, 6));
    EXPECT_EQ(Scaled.pixel(0, 0), qRgb(200, 0, 0));
}

} // namespace
