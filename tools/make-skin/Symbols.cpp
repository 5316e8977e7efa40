/*
 * Builds each button symbol as a closed QPainterPath that can be filled directly. Solid shapes are
 * made from polygons and rounded rectangles, the polygons having their corners softened by Eased.
 * Line drawings are collected as bare lines and turned into areas by Outlined, which Eased also
 * uses to grow a shape. The functions keep no state: the result depends only on the position and
 * size passed in.
 */
#include "Symbols.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

// The stroke reaches Width / 2 to each side of the lines. Simplifying merges the parts that cross,
// so overlapping strokes fill as one area without inner edges.
QPainterPath Outlined(const QPainterPath &Lines, qreal Width)
{
    QPainterPathStroker Stroker;
    Stroker.setWidth(Width);
    Stroker.setCapStyle(Qt::RoundCap);
    Stroker.setJoinStyle(Qt::RoundJoin);
    return Stroker.createStroke(Lines).simplified();
}

namespace {

// addPolygon leaves the outline open. Closing it gives the last side a stroke and a round join
// when Eased outlines the shape.
QPainterPath Polygon(std::initializer_list<QPointF> Points)
{
    QPainterPath Path;
    Path.addPolygon(QPolygonF(Points));
    Path.closeSubpath();
    return Path;
}

// Softens the corners of a solid symbol by half a pixel or so.
QPainterPath Eased(const QPainterPath &Shape)
{
    // The stroke adds 0.8 all round, so a triangle 42 high becomes 43.6 high.
    return Shape.united(Outlined(Shape, 1.6));
}

} // namespace

QPainterPath PlaySymbol(QPointF Centre, qreal Height)
{
    // For Height 100 the base lies 36.96 left of Centre and the tip 51.04 right of it, instead of
    // 44 each way.
    const qreal Width = Height * 0.88;
    const qreal Left = Centre.x() - Width * 0.42;
    return Eased(
        Polygon({{Left, Centre.y() - Height / 2}, {Left + Width, Centre.y()}, {Left, Centre.y() + Height / 2}}));
}

QPainterPath PauseSymbol(QPointF Centre, qreal Height)
{
    const qreal Bar = Height * 0.3;
    const qreal Gap = Height * 0.26;
    QPainterPath Path;
    const qreal Top = Centre.y() - Height / 2;
    Path.addRoundedRect(QRectF(Centre.x() - Gap / 2 - Bar, Top, Bar, Height), 1.2, 1.2);
    Path.addRoundedRect(QRectF(Centre.x() + Gap / 2, Top, Bar, Height), 1.2, 1.2);
    return Path;
}

QPainterPath StopSymbol(QPointF Centre, qreal Side)
{
    QPainterPath Path;
    Path.addRoundedRect(QRectF(Centre.x() - Side / 2, Centre.y() - Side / 2, Side, Side), 2, 2);
    return Path;
}

QPainterPath SkipSymbol(QPointF Centre, qreal Height, bool Forward)
{
    // Built around the origin so that mirroring turns it about its own centre. For Height 10 the
    // triangles span -8.6 to -1.6 and -1.6 to 5.4, and the bar 6.4 to 8.6.
    const qreal Tip = Height * 0.7;
    const qreal Bar = Height * 0.22;
    const qreal Width = 2 * Tip + 1 + Bar;
    const qreal Left = -Width / 2;
    const qreal Top = -Height / 2;
    QPainterPath Path = Eased(Polygon({{Left, Top}, {Left + Tip, 0}, {Left, -Top}}));
    Path = Path.united(Eased(Polygon({{Left + Tip, Top}, {Left + 2 * Tip, 0}, {Left + Tip, -Top}})));
    QPainterPath Stop;
    Stop.addRoundedRect(QRectF(Left + 2 * Tip + 1, Top, Bar, Height), 0.8, 0.8);
    Path = Path.united(Stop);
    QTransform Place;
    // QTransform applies the latest call to the points first, so the path is mirrored at the
    // origin and then moved. The opposite order of calls would mirror the position as well.
    Place.translate(Centre.x(), Centre.y());
    if (!Forward)
        Place.scale(-1, 1);
    return Place.map(Path);
}

QPainterPath GlobeSymbol(QPointF Centre, qreal Radius)
{
    QPainterPath Lines;
    Lines.addEllipse(Centre, Radius, Radius);
    Lines.addEllipse(Centre, Radius * 0.42, Radius);
    Lines.moveTo(Centre.x() - Radius, Centre.y());
    Lines.lineTo(Centre.x() + Radius, Centre.y());
    return Outlined(Lines, 1.3);
}

QPainterPath InfoSymbol(QPointF Centre, qreal Radius)
{
    QPainterPath Ring;
    Ring.addEllipse(Centre, Radius, Radius);
    QPainterPath Path = Outlined(Ring, 1.3);
    // The dot and stem are already solid, so they join after the ring has been outlined; passing
    // them through Outlined would leave only their edges.
    Path.addEllipse(QPointF(Centre.x(), Centre.y() - Radius * 0.46), 1.1, 1.1);
    const QRectF Stem(Centre.x() - 0.95, Centre.y() - Radius * 0.14, 1.9, Radius * 0.72);
    Path.addRoundedRect(Stem, 0.6, 0.6);
    return Path;
}

QPainterPath ArrowDownSymbol(QPointF Centre, qreal Width)
{
    const qreal Height = Width * 0.55;
    return Eased(Polygon({{Centre.x() - Width / 2, Centre.y() - Height / 2},
                          {Centre.x() + Width / 2, Centre.y() - Height / 2},
                          {Centre.x(), Centre.y() + Height / 2}}));
}

QPainterPath SpeakerSymbol(qreal Left, qreal Middle)
{
    QPainterPath Path;
    Path.addRect(QRectF(Left, Middle - 2.5, 3, 5));
    return Eased(Path.united(
        Polygon({{Left + 3, Middle - 2.5}, {Left + 7, Middle - 6}, {Left + 7, Middle + 6}, {Left + 3, Middle + 2.5}})));
}

QPainterPath SoundWaves(qreal Left, qreal Middle)
{
    QPainterPath Lines;
    for (const qreal Radius : {4.0, 7.5}) {
        // Both circles are centred on the wide end of the cone, at Left + 7. Each arc covers 48
        // degrees above and below the horizontal, and arcMoveTo starts it afresh so no line
        // connects the two.
        const QRectF Circle(Left + 7 - Radius, Middle - Radius, 2 * Radius, 2 * Radius);
        Lines.arcMoveTo(Circle, -48);
        Lines.arcTo(Circle, -48, 96);
    }
    return Outlined(Lines, 1.5);
}

QPainterPath CrossSymbol(QPointF Centre, qreal Half)
{
    QPainterPath Lines;
    Lines.moveTo(Centre - QPointF(Half, Half));
    Lines.lineTo(Centre + QPointF(Half, Half));
    Lines.moveTo(Centre + QPointF(-Half, Half));
    Lines.lineTo(Centre + QPointF(Half, -Half));
    return Outlined(Lines, 1.9);
}
