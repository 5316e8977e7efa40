#pragma once
// Small drawing helpers shared by the skin's pictures: blank layers, soft
// shadows and glows, recessed fields, colour mixing.

#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

// The scale pictures are drawn at: 1, or 2 for the skin's high-resolution
// variants. Sizes and coordinates stay those of the 1x pictures; layers have
// this many device pixels to a pixel, and QPainter scales what it draws.
void SetDrawingScale(qreal Scale);
qreal DrawingScale();

// A transparent picture to paint on (premultiplied, as QPainter likes it), of
// Size at the drawing scale.
QImage NewLayer(QSize Size);
// An opaque picture of Size at the drawing scale.
QImage NewOpaqueLayer(QSize Size);

// The picture as it is saved: straight alpha, the form the player blends.
QImage Finished(const QImage &Layer);

// Three passes of a box blur over a premultiplied picture: close enough to a
// Gaussian for shadows and glows, and the same bytes on every run. Radius is
// in the picture's own pixels, scaled with it.
QImage Blurred(const QImage &Layer, int Radius);

// Shape filled with Colour, moved by Offset and blurred: a drop shadow or a
// glow, drawn under or over the rest of a picture.
QImage SoftShape(QSize Size, const QPainterPath &Shape, const QColor &Colour, int Radius, QPointF Offset = {});

// Colour A moved towards B by Amount (0 gives A, 1 gives B), alpha included.
QColor Mix(const QColor &A, const QColor &B, qreal Amount);

QColor WithAlpha(QColor Colour, int Alpha);

// A field sunk into the panel: a dark rim that shades from the top, a lit
// lip below, and a face with a soft shadow cast by the upper edge.
// Face is the inside; the rim and lip lie one pixel outside it.
void DrawRecess(QPainter &Painter, const QRectF &Face, qreal Radius, const QColor &FaceTop, const QColor &FaceBottom,
                const QColor &Rim, const QColor &Lip);
