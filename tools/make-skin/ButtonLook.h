#pragma once
// The glossy body and the lit symbol shared by every button picture of the
// skin, in the four looks a button can take.

#include "Palette.h"

#include <QImage>
#include <QPainterPath>

enum class TLook
{
    Idle,
    Hover,
    Down,
    Disabled
};

// The outline of a button body: a rounded rectangle (a circle or a pill when
// Radius is half the height) and the width of the metal bezel around its face.
struct TBody
{
    QRectF Outer;
    qreal Radius;
    qreal Bezel;
};

// Body and symbol together, finished for saving. An empty Body draws the
// symbol alone.
QImage ButtonPicture(QSize Size, const TBody &Body, const QPainterPath &Symbol, TLook Look,
                     const TSkinPalette &Palette);
