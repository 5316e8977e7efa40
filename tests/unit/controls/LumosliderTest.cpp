// The skinned slider: knob arithmetic, range setters, track composition and
// dragging.

#include "controls/Lumoslider.h"
#include "ControlPictures.h"
#include "controls/ELumoError.h"
#include "support/RowName.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

#include <climits>

namespace {

// Space is the travel, the number of pixels the knob can move, and Offset is how far along it the
// knob must stand.
struct OffsetRow
{
    const char *Name;
    int Position, Min, Max, Space, Offset;

    friend void PrintTo(const OffsetRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class SliderOffset : public testing::TestWithParam<OffsetRow>
{};

TEST_P(SliderOffset, IsThePositionsShareOfTheTravelTruncated)
{
    const OffsetRow &R = GetParam();
    // The result is (Position - Min) * Space / (Max - Min), rounded towards zero: 50 of 0..100
    // over 91 pixels is 45.5 and gives 45, and -5 in -10..10 over 40 pixels is 5 * 40 / 20 = 10.
    EXPECT_EQ(SliderOffsetOf(R.Position, R.Min, R.Max, R.Space), R.Offset);
}

// In whole_int_range the difference Max - Min is 4294967295, too large for a 32-bit int, so the
// arithmetic has to be wider. A negative travel is passed through in proportion and not raised to
// 0.
INSTANTIATE_TEST_SUITE_P(Rows, SliderOffset,
                         testing::Values(OffsetRow{"at_min", 0, 0, 100, 90, 0},
                                         OffsetRow{"at_max", 100, 0, 100, 90, 90},
                                         OffsetRow{"truncates", 1, 0, 100, 90, 0},
                                         OffsetRow{"middle", 50, 0, 100, 91, 45},
                                         OffsetRow{"shifted_range", -5, -10, 10, 40, 10},
                                         OffsetRow{"whole_int_range", INT_MAX, INT_MIN, INT_MAX, 1000, 1000},
                                         OffsetRow{"negative_travel", 100, 0, 100, -4, -4}),
                         RowName());

struct KnobRow
{
    const char *Name;
    int Pointer, Margin, Knob, Space, Offset;

    friend void PrintTo(const KnobRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class KnobAt : public testing::TestWithParam<KnobRow>
{};

TEST_P(KnobAt, CentresTheKnobOnThePointerWithinTheTravel)
{
    const KnobRow &R = GetParam();
    // Half the knob and the margin are taken off the pointer, and the result is limited to
    // 0..Space: 50 - 4 - 10 / 2 = 41, while 2 - 5 = -3 becomes 0 and 500 - 5 = 495 becomes 90.
    EXPECT_EQ(KnobOffsetAt(R.Pointer, R.Margin, R.Knob, R.Space), R.Offset);
}

// The last row fixes the order of the two limits. The upper one has the final say, so a travel of
// -3 gives -3; applying the lower one last would give 0.
INSTANTIATE_TEST_SUITE_P(Rows, KnobAt,
                         testing::Values(KnobRow{"centred", 50, 0, 10, 90, 45}, KnobRow{"margin", 50, 4, 10, 90, 41},
                                         KnobRow{"odd_knob_halves_down", 50, 0, 11, 90, 45},
                                         KnobRow{"before_start", 2, 0, 10, 90, 0},
                                         KnobRow{"past_end", 500, 0, 10, 90, 90},
                                         // A knob larger than the track: the (negative) travel wins.
                                         KnobRow{"negative_travel", 50, 0, 10, -3, -3}),
                         RowName());

struct PositionRow
{
    const char *Name;
    int Offset, Min, Max, Space, Current, Position;

    friend void PrintTo(const PositionRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class PositionOf : public testing::TestWithParam<PositionRow>
{};

TEST_P(PositionOf, MapsTheOffsetBackOntoTheRange)
{
    const PositionRow &R = GetParam();
    // The result is Min + Offset * (Max - Min) / Space, truncated: 20 over a travel of 40 in
    // -10..10 is -10 + 10 = 0. Both directions truncate, so they are not exact inverses: offset 1
    // gives position 1, which maps back to offset 0.
    EXPECT_EQ(SliderPositionOf(R.Offset, R.Min, R.Max, R.Space, R.Current), R.Position);
}

// Current is 7 in each row, a value no other row expects, so only the row without travel can be
// returning it. There the formula would divide by zero.
INSTANTIATE_TEST_SUITE_P(Rows, PositionOf,
                         testing::Values(PositionRow{"start", 0, 0, 100, 90, 7, 0},
                                         PositionRow{"end", 90, 0, 100, 90, 7, 100},
                                         PositionRow{"truncates", 1, 0, 100, 90, 7, 1},
                                         PositionRow{"shifted_range", 20, -10, 10, 40, 7, 0},
                                         PositionRow{"no_travel_keeps_current", 0, 0, 100, 0, 7, 7},
                                         PositionRow{"whole_int_range", 1000, INT_MIN, INT_MAX, 1000, 7, INT_MAX}),
                         RowName());

TEST(TrackTileStarts, CoverTheGapWithTheLastTileReachingPastIt)
{
    // The arguments are the start, the length of the gap and the tile length. The gap 5..24 needs
    // a fourth tile at 23, which runs on to 28; a gap of 12 takes exactly two tiles of 6 and gets
    // no extra one.
    EXPECT_EQ(TrackTileStarts(5, 20, 6), QList<int>({5, 11, 17, 23}));
    EXPECT_EQ(TrackTileStarts(0, 12, 6), QList<int>({0, 6}));
    EXPECT_EQ(TrackTileStarts(5, 0, 6), QList<int>());
    EXPECT_EQ(TrackTileStarts(5, -3, 6), QList<int>());
    // A tile of length 0 would never advance through the gap, so the answer is an empty list.
    EXPECT_EQ(TrackTileStarts(5, 20, 0), QList<int>());
}

// The end colours have no green and the stripes have nothing but green, so an end and the middle
// cannot be mistaken for each other.
const QRgb LeftColour = qRgb(250, 0, 0);
const QRgb RightColour = qRgb(0, 0, 250);

// A middle picture whose columns (rows) each have their own colour.
QImage Stripes(int Length, bool Horizontal, int Across = 10)
{
    // Length runs along the track and Across is its thickness. The colour changes only along the
    // track, so a pixel's green value tells which column or row of the tile it came from.
    return MakePicture(Horizontal ? Length : Across, Horizontal ? Across : Length, QImage::Format_RGB32,
                       [=](int X, int Y) { return qRgb(0, 100 + 10 * (Horizontal ? X : Y), 0); });
}

TEST(ComposeTrack, PutsTheEndsAndTilesTheMiddleBetweenThem)
{
    for (const bool Horizontal : {true, false}) {
        QImage Track(Horizontal ? QSize(20, 3) : QSize(3, 20), QImage::Format_RGB32);
        const QImage Left = SolidPicture(3, 3, LeftColour);
        const QImage Right = SolidPicture(Horizontal ? 2 : 3, Horizontal ? 3 : 2, RightColour);
        // The ends take 3 and 2 of the 20 pixels. Tiles of 4 start at 3, 7, 11 and 15, and the
        // last one covers pixel 18 too, so the right end has to be drawn over the tiles.
        ComposeTrack(Track, Left, Stripes(4, Horizontal, 3), Right, Horizontal);
        for (int I = 0; I < 20; ++I) {
            const QRgb Got = Horizontal ? Track.pixel(I, 1) : Track.pixel(1, I);
            // The pattern counts from the end of the left picture, not from the start of the
            // track: pixel 3 is the tile's first stripe and pixel 17 its third.
            const QRgb Expected = I < 3 ? LeftColour : I >= 18 ? RightColour : qRgb(0, 100 + 10 * ((I - 3) % 4), 0);
            EXPECT_EQ(Got, Expected) << (Horizontal ? "horizontal " : "vertical ") << I;
        }
    }
}

// A horizontal slider 100 x 10 with a 10 x 10 knob and a track picture.
class LumoSliderTest : public testing::Test
{
protected:
    QString Picture(const QString &Name, const QImage &Image) { return WritePicture(Dir, Name + ".png", Image, "png"); }

    // Loaded comes last because it works out the travel from what was set before: 100 pixels of
    // length less the 10 pixel knob leave 90. The middle track picture is needed for this too, as
    // without one the travel stays as it was.
    void MakeHorizontal()
    {
        Slider.SetHorizontal(true);
        Slider.resize(100, 10);
        Slider.SetPicSliderIdle(Picture("knob", SolidPicture(10, 10, qRgb(255, 255, 255))));
        Slider.SetPicSliderHolded(Picture("held", SolidPicture(10, 10, qRgb(128, 128, 128))));
        Slider.SetPicBackgroundIdle(Picture("track", Stripes(4, true)));
        Slider.Loaded();
    }

    void Press(int X) { SendMouse(Slider, QEvent::MouseButtonPress, {X, 5}, Qt::LeftButton, Qt::LeftButton); }

    QTemporaryDir Dir;
    // Destroyed before Dir, so its picture files outlive it.
    TLumoSlider Slider;
};

TEST_F(LumoSliderTest, ANewSliderIsVerticalOverZeroToHundredAtOne)
{
    EXPECT_FALSE(Slider.Horizontal());
    EXPECT_EQ(Slider.MinPosition(), 0);
    EXPECT_EQ(Slider.MaxPosition(), 100);
    // The start is 1 and not the minimum, so raising the minimum to 10 in the next test visibly
    // moves the position.
    EXPECT_EQ(Slider.Position(), 1);
    EXPECT_EQ(Slider.SliderOffset(), 0);
}

TEST_F(LumoSliderTest, RangeSettersKeepARangeOfAtLeastOneAndPullThePositionIn)
{
    QSignalSpy Changes(&Slider, &TLumoSlider::Change);
    // A limit that would meet or cross the other one is refused, not adjusted: all four calls
    // leave 0..100 as it is.
    Slider.SetMinPosition(100);
    Slider.SetMinPosition(150);
    Slider.SetMaxPosition(0);
    Slider.SetMaxPosition(-5);
    EXPECT_EQ(Slider.MinPosition(), 0);
    EXPECT_EQ(Slider.MaxPosition(), 100);
    // An accepted limit pulls the position along without a signal, here from 1 up to 10 and later
    // from 50 down to 20. The one Change comes from SetPosition(50).
    Slider.SetMinPosition(10);
    EXPECT_EQ(Slider.Position(), 10);
    Slider.SetPosition(50);
    Slider.SetMaxPosition(20);
    EXPECT_EQ(Slider.Position(), 20);
    EXPECT_EQ(Changes.count(), 1); // only the Position setter signals
}

TEST_F(LumoSliderTest, PositionIsClampedAndSignalsEvenWhenItClampsBackToItself)
{
    QSignalSpy Changes(&Slider, &TLumoSlider::Change);
    // Sets a travel by hand, as no pictures are loaded, so that the maximum has an offset other
    // than 0 to check.
    Slider.SetSlideSpaceSize(50);
    Slider.SetPosition(-20);
    EXPECT_EQ(Slider.Position(), 0);
    EXPECT_EQ(Changes.count(), 1);
    Slider.SetPosition(0);
    EXPECT_EQ(Changes.count(), 1); // unchanged: no signal
    Slider.SetPosition(100);
    // The new value is compared with the current one before it is clamped: 250 differs from 100
    // and signals although the position stays at 100, while the second 0 above was equal and did
    // not.
    Slider.SetPosition(250);
    EXPECT_EQ(Slider.Position(), 100);
    EXPECT_EQ(Slider.SliderOffset(), 50);
    EXPECT_EQ(Changes.count(), 3);
}

TEST_F(LumoSliderTest, SlideSpaceSizeBelowTwoIsIgnored)
{
    Slider.SetSlideSpaceSize(40);
    Slider.SetSlideSpaceSize(1);
    EXPECT_EQ(Slider.SlideSpaceSize(), 40);
    // 2 is the smallest value the setter takes.
    Slider.SetSlideSpaceSize(2);
    EXPECT_EQ(Slider.SlideSpaceSize(), 2);
}

TEST_F(LumoSliderTest, AClickAtTheFarEndGoesToTheMaximum)
{
    MakeHorizontal();
    ASSERT_EQ(Slider.SlideSpaceSize(), 90);
    QSignalSpy Changes(&Slider, &TLumoSlider::Change);
    // The knob would be centred at 99 - 5 = 94, which is limited to the travel of 90 and so gives
    // the maximum.
    Press(99);
    EXPECT_EQ(Slider.SliderOffset(), 90);
    EXPECT_EQ(Slider.Position(), 100);
    EXPECT_EQ(Changes.count(), 1);
    // Dragging past the start, even outside the control, stops at the minimum.
    SendMouse(Slider, QEvent::MouseMove, {-40, 5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Slider.Position(), 0);
    // 50 - 5 = 45 is half of the 90 pixel travel, hence position 50. The press and the two moves
    // make three signals.
    SendMouse(Slider, QEvent::MouseMove, {50, 5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Slider.SliderOffset(), 45);
    EXPECT_EQ(Slider.Position(), 50);
    EXPECT_EQ(Changes.count(), 3);
}

TEST_F(LumoSliderTest, TheKnobIsDrawnAtItsOffsetHeldOrIdle)
{
    MakeHorizontal();
    Slider.SetPosition(50);
    QImage Shown = Shot(Slider);
    // Position 50 puts the knob at 50 * 90 / 100 = 45, so it covers columns 45 to 54. The pixels
    // on either side of it must still show the track's stripes.
    EXPECT_EQ(Shown.pixel(44, 5), qRgb(0, 100 + 10 * (44 % 4), 0));
    EXPECT_EQ(Shown.pixel(45, 5), qRgb(255, 255, 255));
    EXPECT_EQ(Shown.pixel(54, 5), qRgb(255, 255, 255));
    EXPECT_EQ(Shown.pixel(55, 5), qRgb(0, 100 + 10 * (55 % 4), 0));
    Press(20);
    // Pressing at 20 centres the knob there, so column 15 is inside it. The release swaps the
    // picture back to idle and leaves the knob in place.
    EXPECT_EQ(Shot(Slider).pixel(15, 5), qRgb(128, 128, 128));
    SendMouse(Slider, QEvent::MouseButtonRelease, {20, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Shot(Slider).pixel(15, 5), qRgb(255, 255, 255));
}

TEST_F(LumoSliderTest, WithoutTravelADragKeepsThePosition)
{
    Slider.SetHorizontal(true);
    Slider.resize(100, 10);
    Slider.Loaded();
    // With no pictures Loaded leaves the travel at 0, the case in which SliderPositionOf returns
    // the current position.
    ASSERT_EQ(Slider.SlideSpaceSize(), 0);
    Slider.SetPosition(30);
    Press(60);
    EXPECT_EQ(Slider.Position(), 30);
}

TEST_F(LumoSliderTest, WithoutAMiddlePictureTheTrackIsTheColourAndTheTravelStays)
{
    Slider.SetHorizontal(true);
    Slider.resize(100, 10);
    Slider.SetBkIdleColor(QColor(qRgb(1, 2, 3)));
    Slider.SetBkMouseMoveColor(QColor(qRgb(4, 5, 6)));
    // A travel set by hand. Loaded would replace it if there were a middle picture to compute it
    // from.
    Slider.SetSlideSpaceSize(33);
    Slider.Loaded();
    Slider.MLeave();
    EXPECT_EQ(Shot(Slider).pixel(70, 5), qRgb(1, 2, 3));
    Slider.MEnter();
    EXPECT_EQ(Shot(Slider).pixel(70, 5), qRgb(4, 5, 6));
    EXPECT_EQ(Slider.SlideSpaceSize(), 33);
}

TEST_F(LumoSliderTest, HoverShowsTheMouseOverTrackAtOnce)
{
    MakeHorizontal();
    Slider.SetPicBackgroundMouseMove(Picture("hover", SolidPicture(4, 10, qRgb(9, 99, 199))));
    Slider.MEnter();
    // Column 80 is clear of the knob, which at position 1 stands at offset 0 and covers columns 0
    // to 9.
    EXPECT_EQ(Shot(Slider).pixel(80, 5), qRgb(9, 99, 199));
    Slider.MLeave();
    // 80 is a multiple of the 4 pixel tile, so the idle track shows its first stripe here, with
    // green 100.
    EXPECT_EQ(Shot(Slider).pixel(80, 5), qRgb(0, 100, 0));
}

TEST_F(LumoSliderTest, PictureErrorsNameTheFile)
{
    const QString Missing = Dir.filePath("missing.png");
    // The same missing file gives different messages: the two end pictures report a loading error,
    // the idle track and the held knob a file not found.
    const struct
    {
        std::function<void()> Set;
        std::function<QString()> Get;
        QString Message;
    } Rows[] = {
        {[&] { Slider.SetPicBackgroundLeft(Missing); }, [&] { return Slider.PicBackgroundLeft(); },
         "Error loading : " + Missing},
        {[&] { Slider.SetPicBackgroundRight(Missing); }, [&] { return Slider.PicBackgroundRight(); },
         "Error loading : " + Missing},
        {[&] { Slider.SetPicBackgroundIdle(Missing); }, [&] { return Slider.PicBackgroundIdle(); },
         "File not found : " + Missing},
        {[&] { Slider.SetPicSliderHolded(Missing); }, [&] { return Slider.PicSliderHolded(); },
         "File not found : " + Missing},
    };
    for (const auto &Row : Rows) {
        try {
            Row.Set();
            ADD_FAILURE() << "no exception";
        } catch (const ELumoError &Error) {
            EXPECT_EQ(Error.Message(), Row.Message);
        }
        // The property was empty before the call as well, so this checks that the failed path is
        // not kept.
        EXPECT_EQ(Row.Get(), QString());
    }
}

} // namespace
