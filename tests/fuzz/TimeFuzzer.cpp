// The time formatter on any number: the shape of the text, each field in its
// range, and the time it reads back as the seconds rounded to the millisecond
// within a day.

#include "FuzzInputFile.h"

#include "window/Timefuncs.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

// Reads a double and an optional flag byte from the input, formats them once, then parses the text
// and compares its fields with a time worked out separately from the same number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    if (Size < sizeof(double))
        return 0;
    double Seconds = 0;
    std::memcpy(&Seconds, Data, sizeof Seconds);
    const bool Milliseconds = Size > sizeof(double) && (Data[sizeof(double)] & 1);
    const QString Text = FormatSeconds(Seconds, Milliseconds);

    static const QRegularExpression Shape(QStringLiteral("^(?:(\\d{1,2}):)?(\\d{1,2}):(\\d\\d)(?::(\\d\\d\\d))?$"));
    const QRegularExpressionMatch Match = Shape.match(Text);
    FuzzCheck(Match.hasMatch(), "the text is [h:]m:ss[:mmm]");
    FuzzCheck(Text.size() >= 4, "never shorter than four characters");
    FuzzCheck(Match.hasCaptured(4) == Milliseconds, "milliseconds only when asked");
    // Without an hours group the capture is empty and toInt gives 0, so the checks below need no
    // special case.
    const int Hours = Match.captured(1).toInt();
    const int Minutes = Match.captured(2).toInt();
    const int Secs = Match.captured(3).toInt();
    FuzzCheck(Hours < 24 && Minutes < 60 && Secs < 60, "each field in its range");
    FuzzCheck(!Match.hasCaptured(1) || Match.captured(2).size() == 2, "minutes have two digits after hours");

    // NaN, infinities and anything beyond 1e12 count as 0, which also keeps the llround below
    // within long long.
    const double Clock = std::isfinite(Seconds) && std::fabs(Seconds) <= 1e12 ? Seconds : 0;
    const long long Day = 86400000;
    // The second modulo wraps negative times into the day: -1.5 gives -1500, then 86398500, read
    // as 23:59:58.
    const long long Millis = ((std::llround(Clock * 1000) % Day) + Day) % Day;
    FuzzCheck(Hours * 3600 + Minutes * 60 + Secs == Millis / 1000, "the text reads back as the time");
    if (Milliseconds) {
        const int Fraction = Match.captured(4).toInt();
        double Whole = 0;
        // Cut, not rounded, and without its sign: -1.5 gives 500.
        FuzzCheck(Fraction == int(std::fabs(std::modf(Clock, &Whole)) * 1000), "milliseconds are the fraction");
    }
    return 0;
}
