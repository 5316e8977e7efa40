/*
 * Turns a typed time into seconds, and seconds into clock text. Parse splits the entry at its
 * colons and has Number check each part; one bad part refuses the whole entry. Format drops the
 * fraction instead of rounding it.
 */
#include "player/TimeEntry.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace TimeEntry {

namespace {

// Longer than any video: hours beyond it are a slip of the keys.
constexpr double MaxSeconds = 100 * 3600;

// Digits, with a fraction when Fraction allows one.
std::optional<double> Number(QString Part, bool Fraction)
{
    Part.replace(u',', u'.');
    // A point needs digits on both sides: "5." and ".5" are refused.
    if (Part.isEmpty() || Part.startsWith(u'.') || Part.endsWith(u'.'))
        return std::nullopt;
    int Points = 0;
    for (const QChar Char : Part) {
        if (Char == u'.')
            ++Points;
        else if (Char < u'0' || Char > u'9')
            return std::nullopt;
    }
    // The limit of 12 characters counts the point as well.
    if (Points > (Fraction ? 1 : 0) || Part.size() > 12)
        return std::nullopt;
    return Part.toDouble();
}

} // namespace

std::optional<double> Parse(const QString &Text)
{
    const QStringList Parts = Text.trimmed().split(u':');
    if (Parts.size() > 3)
        return std::nullopt;
    double Seconds = 0;
    for (qsizetype Index = 0; Index < Parts.size(); ++Index) {
        const bool Last = Index == Parts.size() - 1;
        // Only the last part may have a fraction, so "1.5:30" is refused while "1:30.5" gives
        // 90.5.
        const std::optional<double> Value = Number(Parts[Index].trimmed(), Last);
        // Minutes and seconds after the first part stay below 60.
        if (!Value || (Index > 0 && *Value >= 60))
            return std::nullopt;
        // "1:02:03" runs through 1, 62 and 3723.
        Seconds = Seconds * 60 + *Value;
    }
    if (!std::isfinite(Seconds) || Seconds > MaxSeconds)
        return std::nullopt;
    return Seconds;
}

QString Expected()
{
    return QCoreApplication::translate(
        "TimeEntry", "Write the time as seconds (75), minutes:seconds (1:15) or hours:minutes:seconds (0:01:15).");
}

QString Format(double Seconds)
{
    // NaN and infinity have no integer value, so they are sorted out before the cast; like
    // negative times they show as "0:00".
    const qint64 Whole = std::isfinite(Seconds) && Seconds > 0 ? qint64(Seconds) : 0;
    const QString MinutesSeconds =
        QStringLiteral("%1:%2").arg(Whole / 60 % 60).arg(Whole % 60, 2, 10, QLatin1Char('0'));
    if (Whole < 3600)
        return QStringLiteral("%1:%2").arg(Whole / 60).arg(Whole % 60, 2, 10, QLatin1Char('0'));
    // 3723 has "2:03" here, padded to "02:03" for "1:02:03".
    return QStringLiteral("%1:%2").arg(Whole / 3600).arg(MinutesSeconds.rightJustified(5, u'0'));
}

} // namespace TimeEntry
