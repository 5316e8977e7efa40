#include "player/Volume.h"

// A float times an integer of this size is exact in double: the products below
// are not rounded before they are truncated.
float VolumeFraction(int Volume)
{
    return static_cast<float>(Volume / 100.0);
}

int VolumeOfFraction(float Fraction)
{
    return static_cast<int>(100.0 * double(Fraction));
}

float FractionOfVolume(int Volume)
{
    // Half a percent above the volume: its single-precision rounding cannot
    // bring it below the volume, nor up to the next.
    return static_cast<float>((Volume + 0.5) / 100.0);
}

int VolumeKnobOffset(int Width, int KnobWidth, float Fraction)
{
    return static_cast<int>(double(Width - KnobWidth) * double(Fraction));
}

float VolumeAtPointer(int X, int Width, int KnobWidth)
{
    // Both operands are exact in single precision, so the division rounds the
    // exact quotient once.
    const float Fraction = float(X - KnobWidth / 2) / float(Width - KnobWidth);
    if (!(Fraction >= 0))
        return 0;
    return Fraction > 1 ? 1 : Fraction;
}
