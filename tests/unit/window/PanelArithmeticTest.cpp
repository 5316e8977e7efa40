// The control panel's arithmetic: time texts, the timeline fill and the volume knob.

#include "player/Timeline.h"
#include "player/Volume.h"
#include "support/RowName.h"
#include "window/Timefuncs.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// Checks the panel's number functions against tables of expected results, and the volume
// arithmetic against an integer model of single precision. The tables put awkward inputs beside
// their answers: NaN, unknown lengths, reversed clip windows, pointers off the slider. ExactFloat
// and the three functions after it form the model, and the exhaustive volume test runs the
// player's functions beside it and compares without a tolerance. The tests share no state, so
// their order does not matter.
struct TimeRow
{
    const char *Name;
    double Seconds;
    bool Milliseconds;
    QString Text;

    friend void PrintTo(const TimeRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class FormatSecondsRows : public ::testing::TestWithParam<TimeRow>
{};

TEST_P(FormatSecondsRows, WritesTheTimeOfDayShortestFirst)
{
    EXPECT_EQ(FormatSeconds(GetParam().Seconds, GetParam().Milliseconds), GetParam().Text);
}

// The rows fit a time rounded to the millisecond first and cut to whole seconds afterwards:
// 59.9996 becomes 60.000 and reads 1:00, while 599.5 stays 599.500 and reads 9:59. Row names end
// up in the test names, so they must be unique and hold only letters, digits and underscores.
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
    RowName());

TEST(TimelineFill, RunsFromTwoToTheFractionOfTheInnerWidth)
{
    // The inner width is 566 - 4 = 562, so 0.5 ends at 2 + 281 = 283. Results stay within 0 and
    // 567, where 1.5 alone would give 845. The 1e300 and NaN rows need a bound before the value
    // becomes an int, since C++ leaves that conversion undefined.
    const struct
    {
        double Fraction;
        int End;
    } Rows[] = {{0, 2},     {0.5, 283},  {1, 564},
                {1.5, 567}, {2, 567},    {1e300, 567},
                {-0.5, 0},  {-1e300, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto &Row : Rows)
        EXPECT_EQ(TimelineFillEnd(566, Row.Fraction), Row.End) << Row.Fraction;
}

TEST(TimelineFill, FractionComesFromThePendingSeekOrTheSpan)
{
    EXPECT_DOUBLE_EQ(TimelineFraction(0.25, 10, 100, false, 0, 0), 0.25);
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 10, 0, false, 0, 0), 0);
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 10, 100, false, 0, 0), 0.1);
    // The clip window is the span when it is positive.
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 15, 100, true, 30, 90), 0.25);
    // The window 30 to 0 is not positive, so 15 is measured against the duration of 100. The row
    // above divides the same 15 by 90 - 30 = 60, without taking the start off the position.
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 15, 100, true, 30, 0), 0.15);
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 15, 100, false, 30, 90), 0.15);
    // A window that closes before it opens spans the whole video.
    EXPECT_DOUBLE_EQ(TimelineFraction(0, 25, 100, true, 60, 40), 0.25);
}

TEST(ClipLength, RunsToTheEndTimeOrTheFilesEndWhicheverComesFirst)
{
    // A zero end time or duration sets no limit while the other is known. A file of 70 closes the
    // window 30 to 90 early, giving 40. A negative length becomes 0, as for 60 to 40, whereas
    // TimelineFraction measures that window against the whole duration.
    const struct
    {
        const char *Case;
        double Duration;
        bool ClipMode;
        double StartTime;
        double EndTime;
        double Length;
    } Rows[] = {
        {"whole_file", 100, false, 30, 90, 100},
        {"whole_file_unknown", 0, false, 0, 0, 0},
        {"window", 100, true, 30, 90, 60},
        {"window_before_the_length_is_known", 0, true, 30, 90, 60},
        {"window_past_the_end", 70, true, 30, 90, 40},
        {"start_only", 100, true, 30, 0, 70},
        {"start_only_unknown", 0, true, 30, 0, 0},
        {"end_only", 100, true, 0, 60, 60},
        {"no_times", 100, true, 0, 0, 100},
        {"reversed_window", 100, true, 60, 40, 0},
        {"start_past_the_end", 20, true, 30, 0, 0},
    };
    for (const auto &Row : Rows)
        EXPECT_DOUBLE_EQ(ClipLength(Row.Duration, Row.ClipMode, Row.StartTime, Row.EndTime), Row.Length) << Row.Case;
}

TEST(VolumeKnob, OffsetFollowsTheVolumeAndThePointerCentresTheKnob)
{
    // The knob travels 147 - 13 = 134 pixels, so 0.5 puts it at 67. Offsets are truncated: a knob
    // of width 0 gives 73.5, hence 73.
    EXPECT_EQ(VolumeKnobOffset(147, 13, 0.5f), 67);
    EXPECT_EQ(VolumeKnobOffset(147, 13, 1.0f), 134);
    EXPECT_EQ(VolumeKnobOffset(147, 0, 0.5f), 73);
    const struct
    {
        int X;
        float Volume;
    } Rows[] = {{6, 0}, {0, 0}, {-40, 0}, {140, 1}, {500, 1}, {73, 0.5f}};
    // Half the knob, 13 / 2 = 6, comes off the pointer before the division by the travel: 73 gives
    // 67 / 134 = 0.5.
    for (const auto &Row : Rows)
        EXPECT_FLOAT_EQ(VolumeAtPointer(Row.X, 147, 13), Row.Volume) << Row.X;
    // A knob as wide as the slider leaves no travel: no division by zero reaches the volume.
    EXPECT_FLOAT_EQ(VolumeAtPointer(10, 147, 147), 0);
    // With no travel, the side of the knob's middle decides: 10 - 6 = 4 gives full volume, 0 - 6
    // gives none.
    EXPECT_FLOAT_EQ(VolumeAtPointer(10, 13, 13), 1);
    EXPECT_FLOAT_EQ(VolumeAtPointer(0, 13, 13), 0);
}

// The single-precision number nearest to Numerator / Denominator (ties to even),
// found with integers alone: Fraction = Mantissa x 2^-Shift.
struct ExactFloat
{
    long long Mantissa = 0;
    int Shift = 0;
};

ExactFloat NearestSingle(long long Numerator, long long Denominator)
{
    // Doubling zero would never end the first loop below.
    if (Numerator == 0)
        return {};
    long long Top = Numerator, Bottom = Denominator;
    int Shift = 0;
    // Scales the ratio until its quotient has the 24 bits of a float's mantissa. 1 / 100 is
    // doubled 30 times, and 2^30 / 100 gives 10737418, remainder 24.
    while (Top < Bottom * (1 << 23)) {
        Top *= 2;
        ++Shift;
    }
    while (Top >= Bottom * (1 << 24)) {
        Bottom *= 2;
        --Shift;
    }
    long long Mantissa = Top / Bottom;
    const long long Rest = Top % Bottom;
    if (2 * Rest > Bottom || (2 * Rest == Bottom && (Mantissa & 1)))
        ++Mantissa;
    return {Mantissa, Shift};
}

// Factor x Fraction, truncated, for a fraction 0..1.
long long TruncatedProduct(long long Factor, ExactFloat Fraction)
{
    // The shift drops the bits below the point, which truncates because nothing here is negative.
    // It needs a Shift of at least 0, which holds for fractions up to 1.
    return (Factor * Fraction.Mantissa) >> Fraction.Shift;
}

float ToFloat(ExactFloat Fraction)
{
    return std::ldexp(static_cast<float>(Fraction.Mantissa), -Fraction.Shift);
}

// Every knob width a 147-pixel slider can hold, every pointer position across
// it and past its ends, and every volume: the products are exact, as if the
// single-precision fraction were multiplied out by hand.
TEST(VolumeKnob, ArithmeticIsExactOverEveryKnobPointerAndVolume)
{
    constexpr int Width = 147;
    QStringList Wrong;
    for (int Volume = 0; Volume <= 100; ++Volume) {
        const ExactFloat Fraction = NearestSingle(Volume, 100);
        if (VolumeFraction(Volume) != ToFloat(Fraction))
            Wrong << QStringLiteral("fraction of volume %1").arg(Volume);
        if (VolumeOfFraction(ToFloat(Fraction)) != TruncatedProduct(100, Fraction))
            Wrong << QStringLiteral("volume of the fraction of %1").arg(Volume);
    }
    // Stops at 146 so that Travel, the denominator below, is at least 1.
    for (int Knob = 1; Knob < Width; ++Knob) {
        const int Travel = Width - Knob;
        for (int Volume = 0; Volume <= 100; ++Volume) {
            const long long Expected = TruncatedProduct(Travel, NearestSingle(Volume, 100));
            if (VolumeKnobOffset(Width, Knob, VolumeFraction(Volume)) != Expected)
                Wrong << QStringLiteral("knob %1, volume %2: offset").arg(Knob).arg(Volume);
        }
        for (int X = -3; X <= Width + 3; ++X) {
            const int Along = X - Knob / 2;
            // Both ends are settled before the division, as the pointer can lie outside the
            // travel; the pair {1, 0} is exactly one.
            const ExactFloat Fraction = Along <= 0        ? ExactFloat{}
                                        : Along >= Travel ? ExactFloat{1, 0}
                                                          : NearestSingle(Along, Travel);
            if (VolumeOfFraction(VolumeAtPointer(X, Width, Knob)) != TruncatedProduct(100, Fraction))
                Wrong << QStringLiteral("knob %1, pointer %2: volume").arg(Knob).arg(X);
        }
    }
    EXPECT_TRUE(Wrong.isEmpty()) << Wrong.size() << " wrong, first " << Wrong.mid(0, 10).join(u", ").toStdString();
}

// The cases that showed the rounding: a 47-pixel knob.
TEST(VolumeKnob, AFractionJustBelowAPercentGivesThePercentBelow)
{
    // The pointer is 24 - 47 / 2 = 1 pixel along a travel of 100. 100 x 10737418 = 1073741800
    // falls short of 2^30 = 1073741824, so truncation gives 0.
    EXPECT_EQ(VolumeOfFraction(VolumeAtPointer(24, 147, 47)), 0);  // 0.01 is stored just below
    EXPECT_EQ(VolumeOfFraction(VolumeAtPointer(52, 147, 47)), 28); // and 0.29
    EXPECT_EQ(VolumeKnobOffset(147, 47, VolumeFraction(5)), 5);    // 0.05 is stored just above
}

// The nearest single for 29 percent truncates to 28, so FractionOfVolume has to return a fraction
// that survives the truncation.
TEST(VolumeKnob, AVolumeChosenInWholePercentComesBackExactly)
{
    for (int Volume = 0; Volume <= 100; ++Volume)
        EXPECT_EQ(VolumeOfFraction(FractionOfVolume(Volume)), Volume);
}

} // namespace
