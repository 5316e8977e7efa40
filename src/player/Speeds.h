#pragma once
// Speeds: the playback speeds a package offers, as factors of normal speed.
// The publisher may fix them with [Settings] Speeds= (a list, or empty to keep
// normal speed only); without the key the player offers the standard steps.

#include <QList>
#include <QString>
#include <QStringList>

namespace Speeds {

inline constexpr double Slowest = 0.5;
inline constexpr double Fastest = 2.0;

// 0.5, 0.75, 1, 1.25, 1.5, 1.75 and 2.
QList<double> Standard();

struct Parsed
{
    QList<double> Values; // ascending, each once, normal speed always among them
    QStringList Rejected; // the items that are no number, or out of Slowest..Fastest
};

// The list of a Speeds= value: numbers separated by commas, semicolons or
// blanks; the decimal point is '.'.
Parsed Parse(const QString &Text);

// The allowed speed nearest to Rate (ties go to the slower one).
double Nearest(const QList<double> &Allowed, double Rate);
// The allowed speed Steps places from the one nearest to Now, within the list.
double Step(const QList<double> &Allowed, double Now, int Steps);
// "1.5×", as the menu and the notice name a speed.
QString Name(double Rate);

} // namespace Speeds
