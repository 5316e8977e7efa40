// Back.png: the panel background with the recessed fields the player draws
// into, and the plate that holds the transport buttons.

#include "PaintKit.h"
#include "SkinLayout.h"
#include "SkinPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

using namespace SkinLayout;

namespace {

// The vertical fade, with nothing else in it: the player repeats column
// StretchColumn across any extra width, so every column must look like this.
void DrawPanelFade(QPainter &Painter, const TSkinPalette &Palette)
{
    const int Width = BackSize.width();
    const int Height = BackSize.height();
    QLinearGradient Fade(0, 1, 0, Height - 1);
    Fade.setColorAt(0, Mix(Palette.PanelTop, Palette.PanelTopLine, 0.25));
    Fade.setColorAt(0.06, Palette.PanelTop);
    Fade.setColorAt(1, Palette.PanelBottom);
    Painter.fillRect(0, 1, Width, Height - 2, Fade);
    Painter.fillRect(0, 0, Width, 1, Palette.PanelTopLine);
    Painter.fillRect(0, Height - 2, Width, 1, Mix(Palette.PanelBottom, Palette.PanelBottomLine, 0.5));
    Painter.fillRect(0, Height - 1, Width, 1, Palette.PanelBottomLine);
}

// A shallow pill-shaped well that gathers the transport buttons into one group.
void DrawTransportPlate(QPainter &Painter, const TSkinPalette &Palette)
{
    const QRectF Plate(QPointF(TransportLeft - 5.5, TransportRow - 24.5),
                       QPointF(TransportRight + 5.5, TransportRow + 24.5));
    const qreal Radius = Plate.height() / 2;
    DrawRecess(Painter, Plate, Radius, Mix(Palette.PanelBottom, Palette.FieldFace, 0.55),
               Mix(Palette.PanelTop, Palette.PanelBottom, 0.55), WithAlpha(Palette.FieldRim, 170), Palette.FieldLip);
}

// The video-name box and the list button at its right end form one drop-down
// field; the face reaches a little past the box so the text does not touch
// the rim.
void DrawNameField(QPainter &Painter, const TSkinPalette &Palette)
{
    const QRectF Face(QPointF(NameBox.left() - 3, NameBox.top() - 1),
                      QPointF(CBoxButton.right() + 2, CBoxButton.bottom() + 2));
    DrawRecess(Painter, Face, 2.5, Palette.FieldFace, Palette.FieldFaceLow, Palette.FieldRim, Palette.FieldLip);
}

void DrawTimeDisplay(QPainter &Painter, const TSkinPalette &Palette)
{
    const QRectF Face = QRectF(TimePanel).adjusted(1, 1, -1, -1);
    DrawRecess(Painter, Face, 4, Palette.FieldFace, Palette.FieldFaceLow, Palette.FieldRim, Palette.FieldLip);
    // A faint glass sheen over the upper half of the display.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath Glass;
    Glass.addRoundedRect(Face.adjusted(1, 1, -1, -Face.height() / 2), 3, 3);
    QLinearGradient Sheen(Face.topLeft(), QPointF(Face.left(), Face.center().y()));
    Sheen.setColorAt(0, QColor(255, 255, 255, 16));
    Sheen.setColorAt(1, QColor(255, 255, 255, 4));
    Painter.fillPath(Glass, Sheen);
    Painter.restore();
}

// The timeline groove, pixel for pixel: the player fills TimelineFill with
// green, so the face covers exactly those rows and the rim lies around them.
void DrawTimelineGroove(QPainter &Painter, const TSkinPalette &Palette)
{
    const QRect Panel = TimelinePanel;
    Painter.save();
    Painter.translate(Panel.topLeft());
    Painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath Outer;
    Outer.addRoundedRect(QRectF(0, 0, Panel.width(), Panel.height()), 3, 3);
    QLinearGradient Edge(0, 0, 0, Panel.height());
    Edge.setColorAt(0, WithAlpha(Palette.FieldRim, 150));
    Edge.setColorAt(0.7, WithAlpha(Palette.FieldRim, 120));
    Edge.setColorAt(0.88, Palette.FieldLip);
    Edge.setColorAt(1, Palette.FieldLip);
    Painter.fillPath(Outer, Edge);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect Rim = TimelineFill.adjusted(-1, -1, 1, 0);
    Painter.fillRect(Rim, Palette.FieldRim);
    QLinearGradient Face(0, TimelineFill.top(), 0, TimelineFill.bottom() + 1);
    Face.setColorAt(0, Palette.FieldFace);
    Face.setColorAt(1, Mix(Palette.FieldFaceLow, Palette.PanelBottom, 0.5));
    Painter.fillRect(TimelineFill, Face);
    Painter.restore();
}

// The volume track: a wedge that widens towards loud, under the knob's path.
void DrawVolumeTrack(QPainter &Painter, const TSkinPalette &Palette)
{
    const QRect Panel = VolSliderPanel;
    const qreal Half = KnobSize.width() / 2.0;
    const qreal Left = Half - 2;
    const qreal Right = Panel.width() - Half + 2;
    const qreal Bottom = 11;
    QPainterPath Wedge;
    Wedge.moveTo(Left, Bottom - 2);
    Wedge.lineTo(Right, Bottom - 7);
    Wedge.lineTo(Right, Bottom);
    Wedge.lineTo(Left, Bottom);
    Wedge.closeSubpath();
    Wedge.translate(Panel.topLeft());

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillPath(Wedge.translated(0, 1), WithAlpha(Palette.FieldLip, Palette.FieldLip.alpha() * 2));
    Painter.fillPath(Wedge, Palette.FieldRim);
    QLinearGradient Face(Panel.left() + Left, 0, Panel.left() + Right, 0);
    Face.setColorAt(0, Mix(Palette.FieldFace, Palette.Accent, 0.05));
    Face.setColorAt(1, Mix(Palette.FieldFace, Palette.Accent, 0.3));
    Painter.setClipPath(Wedge);
    Painter.fillPath(Wedge.translated(0, 1), Face);
    Painter.restore();
}

// The product's name printed on the panel, above the left end of the timeline.
void DrawNamePlate(QPainter &Painter, const TSkinPalette &Palette)
{
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(11);
    Font.setBold(true);
    Font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    Painter.save();
    Painter.setFont(Font);
    const QPoint Base(TimelinePanel.left() + 1, TimelinePanel.top() - 8);
    Painter.setPen(Palette.FieldRim);
    Painter.drawText(Base + QPoint(0, 1), QStringLiteral("TOVI"));
    Painter.setPen(Palette.PanelPrint);
    Painter.drawText(Base, QStringLiteral("TOVI"));
    Painter.restore();
}

} // namespace

QImage DrawBack(const TSkinPalette &Palette)
{
    QImage Back = NewOpaqueLayer(BackSize);
    QPainter Painter(&Back);
    DrawPanelFade(Painter, Palette);
    DrawTransportPlate(Painter, Palette);
    DrawNameField(Painter, Palette);
    DrawTimeDisplay(Painter, Palette);
    DrawTimelineGroove(Painter, Palette);
    DrawVolumeTrack(Painter, Palette);
    DrawNamePlate(Painter, Palette);
    Painter.end();
    return Back;
}
