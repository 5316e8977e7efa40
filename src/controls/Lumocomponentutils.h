#pragma once
// Small helpers shared by the skinned controls and the windows that use them.

#include <QFont>

class QObject;

// Makes the font draw with antialiased glyphs. Apply it after name, size and
// style are final.
void SetFontAntialiased(QFont &Font);

// The integer every component carries for its owner's use, kept as the dynamic
// property "Tag" so that code walking a widget tree can read it on any object.
int Tag(const QObject *Component);
void SetTag(QObject *Component, int Value);
