/*
 * Paints one button in one look, idle, hovered, pressed or disabled, on a layer of its own.
 * ButtonPicture drives the rest: it draws the body if there is one, then the symbol, and fades the
 * result when the button is disabled. The body is built from the back to the front, as shadow,
 * outline, bezel, face and gloss, so the order of the calls decides what covers what. The look
 * picks the colours at each stage, and the palette supplies most of them.
 */
#include "ButtonLook.h"

#include "PaintKit.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

QPainterPath Rounded(const QRectF &Rect, qreal Radius)
{
    QPainterPath Path;
    Path.addRoundedRect(Rect, Radius, Radius);
    return Path;
}

// Mixes a colour with its own grey and darkens the result. qGray weighs the channels, so pure red
// gives 87; the alpha is handed on so that the grey is as transparent as the colour.
QColor Greyed(const QColor &Colour)
{
    const int Grey = qGray(Colour.rgb());
    return Mix(Colour, QColor(Grey, Grey, Grey, Colour.alpha()), 0.8).darker(125);
}

struct TFaceColours
{
    QColor Top, Bottom;
    int Gloss; // alpha of the highlight over the upper half
};

TFaceColours FaceFor(TLook Look, const TSkinPalette &Palette)
{
    switch (Look) {
    case TLook::Hover: return {Palette.FaceHoverTop, Palette.FaceHoverBottom, 95};
    case TLook::Down: return {Palette.FacePressedTop, Palette.FacePressedBottom, 22};
    case TLook::Disabled: return {Greyed(Palette.FaceTop), Greyed(Palette.FaceBottom), 30};
    case TLook::Idle: break;
    }
    // Idle leaves the switch to arrive here, so this is also the fallback.
    return {Palette.FaceTop, Palette.FaceBottom, 75};
}

void DrawBody(QPainter &Painter, QSize Size, const TBody &Body, TLook Look, const TSkinPalette &Palette)
{
    const QPainterPath Outer = Rounded(Body.Outer, Body.Radius);
    // A pressed button sits lower, so it casts a smaller shadow.
    const bool Down = Look == TLook::Down;
    // Drawn first, so that the body covers all but the part that sticks out.
    Painter.drawImage(0, 0, SoftShape(Size, Outer, QColor(0, 0, 0, Down ? 110 : 170), 1, QPointF(0, Down ? 0.7 : 1.6)));
    Painter.fillPath(Outer, Palette.Outline);

    // Leaves a ring 0.8 wide of the outline colour showing around the bezel.
    const QRectF BezelRect = Body.Outer.adjusted(0.8, 0.8, -0.8, -0.8);
    QLinearGradient Bezel(BezelRect.topLeft(), BezelRect.bottomLeft());
    const bool Disabled = Look == TLook::Disabled;
    const QColor BezelTop = Disabled               ? Greyed(Palette.BezelTop)
                            : Look == TLook::Hover ? Mix(Palette.BezelTop, Qt::white, 0.3)
                                                   : Palette.BezelTop;
    Bezel.setColorAt(0, Down ? Mix(BezelTop, Palette.BezelBottom, 0.35) : BezelTop);
    Bezel.setColorAt(0.5, Mix(BezelTop, Palette.BezelBottom, 0.6));
    Bezel.setColorAt(1, Palette.BezelBottom);
    Painter.fillPath(Rounded(BezelRect, Body.Radius - 0.8), Bezel);

    const qreal Inset = 0.8 + Body.Bezel;
    const QRectF FaceRect = Body.Outer.adjusted(Inset, Inset, -Inset, -Inset);
    // The radius shrinks by the same amount as the rectangle, which keeps the corners of face,
    // bezel and outline concentric.
    const QPainterPath Face = Rounded(FaceRect, Body.Radius - Inset);
    const TFaceColours Colours = FaceFor(Look, Palette);
    QLinearGradient Fill(FaceRect.topLeft(), FaceRect.bottomLeft());
    Fill.setColorAt(0, Colours.Top);
    Fill.setColorAt(1, Colours.Bottom);
    Painter.fillPath(Face, Fill);
    // A thin dark line between bezel and face keeps the two apart.
    Painter.strokePath(Face, QPen(WithAlpha(Palette.Outline, 150), 0.7));

    // The gloss: a bright, fading lens over the upper half of the face.
    Painter.save();
    // The lens is larger than the face, so it has to be clipped; the restore below lifts the clip
    // again before the symbol is drawn.
    Painter.setClipPath(Face);
    // The ellipse starts half a face height above the face and is 0.98 of it high, so it ends just
    // above the middle: for a face from 0 to 20 it runs from -10 to 9.6.
    const QRectF Lens(FaceRect.left() - FaceRect.width() * 0.15, FaceRect.top() - FaceRect.height() * 0.5,
                      FaceRect.width() * 1.3, FaceRect.height() * 0.98);
    // Starts at the top of the face, not of the lens, so the full gloss falls on the visible edge.
    QLinearGradient Shine(Lens.center().x(), FaceRect.top(), Lens.center().x(), Lens.bottom());
    Shine.setColorAt(0, QColor(255, 255, 255, Colours.Gloss));
    // Whole-number division: 75 fades to 12.
    Shine.setColorAt(1, QColor(255, 255, 255, Colours.Gloss / 6));
    QPainterPath LensShape;
    LensShape.addEllipse(Lens);
    Painter.fillPath(LensShape, Shine);
    Painter.restore();
}

void DrawSymbol(QPainter &Painter, QSize Size, const QPainterPath &Symbol, TLook Look, const TSkinPalette &Palette)
{
    // The gradient spans the symbol's own bounds, so a symbol of any height gets the full range.
    const QRectF Box = Symbol.boundingRect();
    QLinearGradient Fill(Box.topLeft(), Box.bottomLeft());
    switch (Look) {
    case TLook::Idle:
        Painter.drawImage(0, 0, SoftShape(Size, Symbol, QColor(0, 0, 0, 200), 1, QPointF(0, 1)));
        Fill.setColorAt(0, Palette.SymbolIdle);
        Fill.setColorAt(1, Palette.SymbolIdle.darker(125));
        break;
    case TLook::Hover:
        Painter.drawImage(0, 0, SoftShape(Size, Symbol, QColor(0, 0, 0, 200), 1, QPointF(0, 1)));
        Painter.drawImage(0, 0, SoftShape(Size, Symbol, WithAlpha(Palette.Accent, 110), 2));
        Fill.setColorAt(0, Palette.SymbolHover);
        Fill.setColorAt(1, Mix(Palette.SymbolHover, Palette.SymbolIdle, 0.6));
        break;
    case TLook::Down:
        // Lit: a green glow around a green symbol with a paler core.
        Painter.drawImage(0, 0, SoftShape(Size, Symbol, WithAlpha(Palette.Accent, 230), 2));
        Fill.setColorAt(0, Mix(Palette.Accent, Qt::white, 0.55));
        Fill.setColorAt(1, Palette.Accent);
        break;
    case TLook::Disabled:
        Painter.drawImage(0, 0, SoftShape(Size, Symbol, QColor(0, 0, 0, 90), 1, QPointF(0, 1)));
        Fill.setColorAt(0, Palette.SymbolDisabled);
        Fill.setColorAt(1, Palette.SymbolDisabled.darker(115));
        break;
    }
    Painter.fillPath(Symbol, Fill);
}

} // namespace

QImage ButtonPicture(QSize Size, const TBody &Body, const QPainterPath &Symbol, TLook Look, const TSkinPalette &Palette)
{
    QImage Layer = NewLayer(Size);
    QPainter Painter(&Layer);
    Painter.setRenderHint(QPainter::Antialiasing);
    // A body with an empty outline gives a button that is only a symbol.
    if (!Body.Outer.isEmpty())
        DrawBody(Painter, Size, Body, Look, Palette);
    DrawSymbol(Painter, Size, Symbol, Look, Palette);
    Painter.end();
    // Fading the finished layer as a whole, rather than each part, keeps the lower parts from
    // showing through the upper ones. Opaque pixels drop from alpha 255 to 204.
    if (Look == TLook::Disabled) {
        // Let some of the panel through, so a disabled button recedes.
        QImage Faded = NewLayer(Size);
        QPainter Fader(&Faded);
        Fader.setOpacity(0.8);
        Fader.drawImage(0, 0, Layer);
        Fader.end();
        return Finished(Faded);
    }
    return Finished(Layer);
}
