// The control panel's arithmetic: time texts, the timeline fill and the volume knob.

#include "Timefuncs.h"
#include "Timeline.h"
#include "Volume.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// One time in seconds and its text. The anonymous namespace keeps it apart from the TimeRow of the
// caption tests.
struct TimeRow
{
    const char *Name;
    double Seconds;
    // Adds the milliseconds as a further part of three digits: 65.25 gives 1:05:250.
    bool Milliseconds;
    QString Text;

    friend void PrintTo(const TimeRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class FormatSecondsRows : public ::testing::TestWithParam<TimeRow>
{
};

// The hours appear only from 3600 seconds on, and whole days drop out: 90000 is 25 hours and reads
// 1:00:00. The rows fit a rounding to milliseconds before the fraction is cut: 59.9996 becomes
// 60.000 and reads 1:00, while 599.5 stays at 9:59. Values that are no finite number read 0:00.
TEST_P(FormatSecondsRows, WritesTheTimeOfDayShortestFirst)
{
    EXPECT_EQ(FormatSeconds(GetParam().Seconds, GetParam().Milliseconds), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormatSecondsRows,
    ::testing::Values(TimeRow{"zero", 0, false, "0:00"}, TimeRow{"fraction_truncated", 5.4, false, "0:05"},
                      TimeRow{"rounding_carries", 59.9996, false, "1:00"}, TimeRow{"minute", 65, false, "1:05"},
                      TimeRow{"just_below_ten_minutes", 599.5, false, "9:59"},
                      TimeRow{"ten_minutes", 600, false, "10:00"}, TimeRow{"last_minute_of_hour", 3599, false, "59:59"},
                      TimeRow{"hour", 3600, false, "1:00:00"}, TimeRow{"hour_minute_second", 3723, false, "1:02:03"},
                      TimeRow{"ten_hours", 36000, false, "10:00:00"}, TimeRow{"a_day_wraps", 86400, false, "0:00"},
                      TimeRow{"twenty_five_hours", 90000, false, "1:00:00"},
                      TimeRow{"milliseconds", 65.25, true, "1:05:250"},
                      TimeRow{"milliseconds_padded", 3.007, true, "0:03:007"},
                      TimeRow{"not_a_number", std::numeric_limits<double>::quiet_NaN(), false, "0:00"},
                      TimeRow{"infinite", std::numeric_limits<double>::infinity(), false, "0:00"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(TimelineFill, RunsFromTwoToTheFractionOfTheInnerWidth)
{
    // The fill runs over the width less 2 at either side: for 566 that is 562, so 0.5 gives 2 +
    // 281 = 283. A fraction of 1.5 would give 845 and is held at 567; a negative one is held at 0.
    // The huge values and NaN must be caught before the conversion to int, which is undefined for
    // them.
    const struct { double Fraction; int End; } Rows[] = {
        {0, 2}, {0.5, 283}, {1, 564}, {1.5, 567}, {2, 567}, {1e300, 567}, {-0.5, 0}, {-1e300, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto &Row : Rows)
        EXPECT_EQ(TimelineFillEnd(566, Row.Fraction), Row.End) << Row.Fraction;
}

TEST(TimelineFill, FractionComesFromThePendingSeekOrTheSpan)
{
    // A pending seek wins over the position, which would give 10 / 100.
    EXPECT_DOUBLE_EQ(TimelineFraction(0.25, 10, 100, false, 0, 0), 0.25);
    // A length of 0, before it is known, gives 0 and not a division by zero.
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 10, 0, false, 0, 0), 0);
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 10, 100, false, 0, 0), 0.1);
    // The clip window is the span when it is positive.
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 15, 100, true, 30, 90), 0.25);
    // A stop of 0 makes the window 0 - 30, which is not positive, so the whole length counts: 15 /
    // 100.
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 15, 100, true, 30, 0), 0.15);
    // Without the clip flag the window is ignored, even a usable one.
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 15, 100, false, 30, 90), 0.15);
}

TEST(VolumeKnob, OffsetFollowsTheVolumeAndThePointerCentresTheKnob)
{
    // The knob travels the slider's width less its own: (147 - 13) * 0.5 = 67. Without a knob, 147
    // * 0.5 = 73.5 is cut to 73.
    EXPECT_EQ(VolumeKnobOffset(147, 13, 0.5f), 67);
    EXPECT_EQ(VolumeKnobOffset(147, 13, 1.0f), 134);
    EXPECT_EQ(VolumeKnobOffset(147, 0, 0.5f), 73);
    // Half the knob, 13 / 2 = 6, is taken off the pointer before dividing by the travel of 134: 73
    // gives 67 / 134 = 0.5. Pointers outside the slider are held at 0 and 1.
    const struct { int X; float Volume; } Rows[] = {{6, 0}, {0, 0}, {-40, 0}, {140, 1}, {500, 1}, {73, 0.5f}};
    for (const auto &Row : Rows)
        EXPECT_FLOAT_EQ(VolumeAtPointer(Row.X, 147, 13), Row.Volume) << Row.X;
    // A knob as wide as the slider leaves no travel: no division by zero reaches the volume.
    EXPECT_FLOAT_EQ(VolumeAtPointer(10, 147, 147), 0);
    // Without travel, the side of the knob's centre decides: 10 lies right of 6 and gives full
    // volume, 0 lies left of it and gives none.
    EXPECT_FLOAT_EQ(VolumeAtPointer(10, 13, 13), 1);
    EXPECT_FLOAT_EQ(VolumeAtPointer(0, 13, 13), 0);
}

} // namespace
