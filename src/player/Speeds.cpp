/*
 * Reads a list of playback speeds from text and finds or steps to a speed in such a list. Step
 * asks Nearest for its starting place, so a rate that is not in the list can still be stepped
 * from.
 */
#include "player/Speeds.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Speeds {

QList<double> Standard()
{
    return {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
}

Parsed Parse(const QString &Text)
{
    static const QRegularExpression Separators(QStringLiteral("[,;\\s]+"));
    Parsed Result;
    // Put in before any item is read, so even an empty text gives a list that holds 1.0.
    Result.Values << 1.0;
    for (const QString &Item : Text.split(Separators, Qt::SkipEmptyParts)) {
        bool Ok = false;
        const double Value = Item.toDouble(&Ok);
        if (!Ok || !(Value >= Slowest && Value <= Fastest))
            Result.Rejected << Item;
        else if (!Result.Values.contains(Value))
            Result.Values << Value;
    }
    std::sort(Result.Values.begin(), Result.Values.end());
    return Result;
}

double Nearest(const QList<double> &Allowed, double Rate)
{
    if (Allowed.isEmpty() || std::isnan(Rate))
        return 1.0;
    double Best = Allowed.first();
    for (const double Speed : Allowed) {
        // A tie keeps the earlier entry: in an ascending list 1.125 gives 1.0, not 1.25.
        if (std::abs(Speed - Rate) < std::abs(Best - Rate))
            Best = Speed;
    }
    return Best;
}

double Step(const QList<double> &Allowed, double Now, int Steps)
{
    if (Allowed.isEmpty())
        return 1.0;
    const qsizetype Index = Allowed.indexOf(Nearest(Allowed, Now));
    return Allowed.at(std::clamp<qsizetype>(Index + Steps, 0, Allowed.size() - 1));
}

QString Name(double Rate)
{
    return QString::number(Rate) + QChar(0x00D7);
}

} // namespace Speeds
