#pragma once
// The symbols on the skin's buttons, as fillable outlines in the picture's
// own coordinates, so every look (plain, glowing, dimmed) fills the same shape.

#include <QPainterPath>

// Strokes turned into a fillable outline, so line symbols (the globe, the
// sound waves) get the same fill, shadow and glow as solid ones.
QPainterPath Outlined(const QPainterPath &Lines, qreal Width);

// A triangle pointing right, Height tall, placed so that it looks centred on
// Centre (a triangle's weight lies towards its base).
QPainterPath PlaySymbol(QPointF Centre, qreal Height);
QPainterPath PauseSymbol(QPointF Centre, qreal Height);
QPainterPath StopSymbol(QPointF Centre, qreal Side);
// Two triangles and a bar: skip forward, or mirrored, skip back.
QPainterPath SkipSymbol(QPointF Centre, qreal Height, bool Forward);
QPainterPath GlobeSymbol(QPointF Centre, qreal Radius);
// A small "i" in a ring.
QPainterPath InfoSymbol(QPointF Centre, qreal Radius);
QPainterPath ArrowDownSymbol(QPointF Centre, qreal Width);
// The speaker box and cone; Left is the box's left edge, Middle its centre row.
QPainterPath SpeakerSymbol(qreal Left, qreal Middle);
// Two arcs beside the cone of a speaker placed at the same Left and Middle.
QPainterPath SoundWaves(qreal Left, qreal Middle);
QPainterPath CrossSymbol(QPointF Centre, qreal Half);
