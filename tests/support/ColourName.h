#pragma once
// A rough colour name for a pixel of the generated test clips: black, red,
// green, blue, cyan, magenta, yellow or other.

#include <QColor>
#include <QString>

inline QString ColourName(QRgb Pixel)
{
    const int R = qRed(Pixel), G = qGreen(Pixel), B = qBlue(Pixel);
    const int High = 150, Low = 90;
    if (R < 40 && G < 40 && B < 40)
        return QStringLiteral("black");
    if (R > High && G < Low && B < Low)
        return QStringLiteral("red");
    if (G > High && R < Low && B < Low)
        return QStringLiteral("green");
    if (B > High && R < Low && G < Low)
        return QStringLiteral("blue");
    if (G > High && B > High && R < Low)
        return QStringLiteral("cyan");
    if (R > High && B > High && G < Low)
        return QStringLiteral("magenta");
    if (R > High && G > High && B < Low)
        return QStringLiteral("yellow");
    return QStringLiteral("other");
}
