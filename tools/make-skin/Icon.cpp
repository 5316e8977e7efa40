// The application icon: a rounded tile of the panel's charcoal with the
// player's green Play symbol, drawn anew at each size so small ones stay crisp.

#include "PaintKit.h"
#include "SkinPictures.h"
#include "Symbols.h"

#include <QLinearGradient>
#include <QPainter>

QImage DrawIcon(const TSkinPalette &Palette, int Size)
{
    QImage Layer = NewLayer(QSize(Size, Size));
    QPainter Painter(&Layer);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal Unit = Size / 16.0;
    // Small icons fill their square; large ones leave room for a soft shadow.
    const qreal Margin = Size >= 48 ? Unit * 0.75 : 0;
    const QRectF Tile(Margin, Margin, Size - 2 * Margin, Size - 2 * Margin - (Size >= 48 ? Unit * 0.25 : 0));
    const qreal Radius = Tile.width() * 0.2;

    QPainterPath TileShape;
    TileShape.addRoundedRect(Tile, Radius, Radius);
    if (Size >= 48)
        Painter.drawImage(
            0, 0,
            SoftShape(Layer.size(), TileShape, QColor(0, 0, 0, 120), qMax(1, Size / 48), QPointF(0, Unit * 0.25)));
    QLinearGradient Fade(Tile.topLeft(), Tile.bottomLeft());
    Fade.setColorAt(0, Palette.PanelTopLine);
    Fade.setColorAt(0.08, Palette.PanelTop);
    Fade.setColorAt(1, Palette.PanelBottom);
    Painter.fillPath(TileShape, Fade);
    Painter.setPen(QPen(Palette.Outline, qMax(1.0, Unit * 0.25)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(TileShape);

    const QPainterPath Play = PlaySymbol(Tile.center() + QPointF(Unit * 0.5, 0), Tile.height() * 0.5);
    if (Size >= 32)
        Painter.drawImage(0, 0, SoftShape(Layer.size(), Play, WithAlpha(Palette.Accent, 150), qMax(1, Size / 24)));
    Painter.fillPath(Play, Palette.Accent);
    Painter.end();
    return Finished(Layer);
}
