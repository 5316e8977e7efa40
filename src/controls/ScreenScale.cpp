/*
 * Reads the scale factors from Qt's environment variables and, when the smallest combined scale is
 * below 1, raises the global factor and leaves the per-screen ones alone.
 */
#include "controls/ScreenScale.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace {

// A factor as Qt reads one: a positive number, else nothing.
double Factor(const QString &Text)
{
    bool Ok = false;
    const double Value = Text.trimmed().toDouble(&Ok);
    return Ok && Value > 0 ? Value : 1;
}

double GlobalScaleAsked()
{
    return Factor(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
}

} // namespace

double SmallestScaleAsked()
{
    double Screens = 1;
    bool Any = false;
    // "1.5;0.75" or "HDMI-1=1.5;eDP-1=0.75": one factor a screen.
    const QStringList Entries = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(u';', Qt::SkipEmptyParts);
    for (const QString &Entry : Entries) {
        // Without a '=' the whole entry is the factor; unreadable text counts as 1.
        const double Value = Factor(Entry.section(u'=', -1));
        Screens = Any ? std::min(Screens, Value) : Value;
        Any = true;
    }
    return GlobalScaleAsked() * Screens;
}

void KeepRatioAtLeastOne()
{
    const double Smallest = SmallestScaleAsked();
    // With no global factor and screens "1.5;0.75", the smallest is 0.75 and 1.33333 is written,
    // giving about 2 and 1.
    if (Smallest < 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(GlobalScaleAsked() / Smallest, 'g', 6));
}
