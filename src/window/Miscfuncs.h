#pragma once
// Small routines the player shares between its units.

namespace Miscfuncs {

// A font size in points as pixels at 96 dots per inch, so that layouts do not
// depend on the screen (14 pt = 19 px).
int PointsToPixels(int Points);

} // namespace Miscfuncs
