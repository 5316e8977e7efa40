#pragma once
// Small routines the player shares between its units.

#include <QFont>

namespace Miscfuncs {

// Makes the font draw with antialiased glyphs; apply it after name, size and
// style are final. The skinned controls keep their own copy, so that they need
// nothing of the player.
void SetFontAntialiased(QFont &Font);

// A font size in points as pixels at 96 dots per inch, so that layouts do not
// depend on the screen (14 pt = 19 px).
int PointsToPixels(int Points);

} // namespace Miscfuncs
