/*
 * Creates the layers pictures are painted on and supplies blurred shapes, colour mixing and sunken
 * fields to paint into them. The drawing scale is shared state that each new layer reads once, so
 * it has to be set before a picture is begun. Painting happens on premultiplied layers in 1x
 * coordinates; SoftShape fills a path on a layer of its own and sends it through Blurred. Finished
 * comes last and turns the result into straight alpha.
 */
#include "PaintKit.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace {
qreal Scale = 1;

// At scale 2 a 20 by 10 Size gives 40 by 20 device pixels, while the pixel ratio lets a painter go
// on using 20 by 10.
QImage ScaledLayer(QSize Size, QImage::Format Format)
{
    QImage Layer(Size * Scale, Format);
    Layer.setDevicePixelRatio(Scale);
    return Layer;
}
} // namespace

void SetDrawingScale(qreal Value)
{
    // Layers that already exist keep the ratio they were made with.
    Scale = Value;
}

qreal DrawingScale()
{
    return Scale;
}

QImage NewLayer(QSize Size)
{
    QImage Layer = ScaledLayer(Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    Layer.fill(Qt::transparent);
    return Layer;
}

QImage NewOpaqueLayer(QSize Size)
{
    QImage Layer = ScaledLayer(Size, QImage::Format_RGB32);
    Layer.fill(Qt::black);
    return Layer;
}

QImage Finished(const QImage &Layer)
{
    return Layer.convertToFormat(QImage::Format_ARGB32);
}

namespace {

// One pass along a line of Count pixels Step apart; pixels beyond the ends
// count as transparent, so shapes fade out at the picture's edge.
void BlurLine(QRgb *First, int Count, int Step, int Radius, std::vector<QRgb> &Copy)
{
    // The sums read from this copy, because the line is overwritten while the window still needs
    // its old values. The buffer is reused from line to line.
    Copy.resize(Count);
    for (int Index = 0; Index < Count; ++Index)
        Copy[Index] = First[Index * Step];
    const int Span = 2 * Radius + 1;
    std::array<int, 4> Sum{};
    auto Add = [&](int Index, int Sign) {
        if (Index < 0 || Index >= Count)
            return;
        const QRgb Pixel = Copy[Index];
        Sum[0] += Sign * qAlpha(Pixel);
        Sum[1] += Sign * qRed(Pixel);
        Sum[2] += Sign * qGreen(Pixel);
        Sum[3] += Sign * qBlue(Pixel);
    };
    // Loads the window short of its last pixel, which the loop adds first. With Radius 1, the
    // values 0, 90, 0 become 30, 30, 30.
    for (int Index = -Radius; Index < Radius; ++Index)
        Add(Index, 1);
    for (int Index = 0; Index < Count; ++Index) {
        Add(Index + Radius, 1);
        // Dividing by the full Span even at the ends is what makes missing pixels count as
        // transparent. Colour sums never exceed the alpha sum, so the result stays validly
        // premultiplied.
        First[Index * Step] = qRgba(Sum[1] / Span, Sum[2] / Span, Sum[3] / Span, Sum[0] / Span);
        Add(Index - Radius, -1);
    }
}

} // namespace

QImage Blurred(const QImage &Layer, int LogicalRadius)
{
    QImage Result = Layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A radius of 2 on a layer of ratio 2 blurs over 4 device pixels, so both scales look alike.
    const int Radius = qRound(LogicalRadius * Layer.devicePixelRatio());
    if (Radius <= 0)
        return Result;
    const int Width = Result.width();
    const int Height = Result.height();
    auto *Pixels = reinterpret_cast<QRgb *>(Result.bits());
    // Counted in pixels, not bytes, as it serves as the step from one row to the next.
    const int Stride = static_cast<int>(Result.bytesPerLine() / sizeof(QRgb));
    std::vector<QRgb> Copy;
    for (int Pass = 0; Pass < 3; ++Pass) {
        for (int Row = 0; Row < Height; ++Row)
            BlurLine(Pixels + Row * Stride, Width, 1, Radius, Copy);
        for (int Column = 0; Column < Width; ++Column)
            BlurLine(Pixels + Column, Height, Stride, Radius, Copy);
    }
    return Result;
}

// Three passes spread the shape by up to three times Radius; whatever passes the edge of Size is
// cut off.
QImage SoftShape(QSize Size, const QPainterPath &Shape, const QColor &Colour, int Radius, QPointF Offset)
{
    QImage Layer = NewLayer(Size);
    QPainter Painter(&Layer);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillPath(Shape.translated(Offset), Colour);
    Painter.end();
    return Blurred(Layer, Radius);
}

QColor Mix(const QColor &A, const QColor &B, qreal Amount)
{
    // Rounded and clamped, so an Amount outside 0 to 1 still gives a valid colour.
    auto Channel = [Amount](int From, int To) { return std::clamp(qRound(From + (To - From) * Amount), 0, 255); };
    return QColor(Channel(A.red(), B.red()), Channel(A.green(), B.green()), Channel(A.blue(), B.blue()),
                  Channel(A.alpha(), B.alpha()));
}

QColor WithAlpha(QColor Colour, int Alpha)
{
    Colour.setAlpha(Alpha);
    return Colour;
}

// Lip, rim and face are painted in that order, each covering all but a thin edge of the one
// before. The painter's state is saved and restored, so the clip and pen set here don't reach the
// caller.
void DrawRecess(QPainter &Painter, const QRectF &Face, qreal Radius, const QColor &FaceTop, const QColor &FaceBottom,
                const QColor &Rim, const QColor &Lip)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);

    // The lit lip: the whole recess shape one pixel lower, mostly covered.
    const QRectF Outer = Face.adjusted(-1, -1, 1, 1);
    QPainterPath LipShape;
    LipShape.addRoundedRect(Outer.translated(0, 1), Radius + 1, Radius + 1);
    Painter.fillPath(LipShape, Lip);

    // The rim, dark along the top and fading a little towards the bottom.
    QPainterPath RimShape;
    RimShape.addRoundedRect(Outer, Radius + 1, Radius + 1);
    QLinearGradient RimFade(Outer.topLeft(), Outer.bottomLeft());
    RimFade.setColorAt(0, Rim);
    RimFade.setColorAt(1, Mix(Rim, FaceBottom, 0.5));
    Painter.fillPath(RimShape, RimFade);

    QPainterPath FaceShape;
    FaceShape.addRoundedRect(Face, Radius, Radius);
    QLinearGradient FaceFade(Face.topLeft(), Face.bottomLeft());
    FaceFade.setColorAt(0, FaceTop);
    FaceFade.setColorAt(1, FaceBottom);
    Painter.fillPath(FaceShape, FaceFade);

    // The shadow the upper edge casts into the face.
    Painter.setClipPath(FaceShape);
    // At most 4 pixels, less in low fields: a face 6 high gets a shadow 2 deep.
    const qreal Depth = std::min<qreal>(4, Face.height() / 3);
    QLinearGradient Shade(Face.topLeft(), Face.topLeft() + QPointF(0, Depth));
    Shade.setColorAt(0, WithAlpha(Rim, 150));
    Shade.setColorAt(1, WithAlpha(Rim, 0));
    Painter.fillRect(QRectF(Face.topLeft(), QSizeF(Face.width(), Depth)), Shade);
    Painter.restore();
}
