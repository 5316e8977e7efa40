/*
 * Turns point sizes into whole pixels: 8 pt becomes 11.
 */
#include "window/Miscfuncs.h"

#include <cmath>

namespace Miscfuncs {

int PointsToPixels(int Points)
{
    return int(std::lround(Points * 96.0 / 72.0));
}

} // namespace Miscfuncs
