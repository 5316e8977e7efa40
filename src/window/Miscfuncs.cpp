#include "window/Miscfuncs.h"

#include <cmath>

namespace Miscfuncs {

void SetFontAntialiased(QFont &Font)
{
    Font.setStyleStrategy(QFont::PreferAntialias);
}

int PointsToPixels(int Points)
{
    return int(std::lround(Points * 96.0 / 72.0));
}

} // namespace Miscfuncs
