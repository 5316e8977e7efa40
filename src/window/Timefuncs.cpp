/*
 * Turns seconds into clock text that wraps at 24 hours, with milliseconds appended on request.
 */
#include "window/Timefuncs.h"

#include <cmath>

namespace {
constexpr qint64 MillisecondsPerDay = 86400000;
}

QString FormatSeconds(double Seconds, bool Milliseconds)
{
    // Not-a-number and values beyond any clock read as zero.
    if (!std::isfinite(Seconds) || std::fabs(Seconds) > 1e12)
        Seconds = 0;
    qint64 Time = std::llround(Seconds * 1000) % MillisecondsPerDay;
    // The remainder keeps a negative sign: -1 second gives -1000, which becomes 86399000 and reads
    // 23:59:59.
    if (Time < 0)
        Time += MillisecondsPerDay;
    QString Text = QStringLiteral("%1:%2:%3")
                       .arg(Time / 3600000, 2, 10, QLatin1Char('0'))
                       .arg(Time / 60000 % 60, 2, 10, QLatin1Char('0'))
                       .arg(Time / 1000 % 60, 2, 10, QLatin1Char('0'));
    // Leading zeros and colons go, but the last four characters stay: 00:12:05 becomes 12:05, and
    // 00:00:05 becomes 0:05.
    while (Text.size() > 4 && (Text.front() == QLatin1Char('0') || Text.front() == QLatin1Char(':')))
        Text.remove(0, 1);
    if (Milliseconds) {
        double Whole = 0;
        const int Fraction = int(std::fabs(std::modf(Seconds, &Whole)) * 1000);
        Text += QStringLiteral(":%1").arg(Fraction, 3, 10, QLatin1Char('0'));
    }
    return Text;
}
