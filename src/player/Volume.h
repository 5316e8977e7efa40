#pragma once
// The arithmetic of the volume slider. Fractions are single precision, as the
// slider has always stored them; products with them are taken exactly, so a
// fraction stored just below a whole percent gives the percent below.

// The fraction the slider shows for a volume 0..100: Volume x 0.01, rounded to
// single precision.
float VolumeFraction(int Volume);

// The volume for a fraction: 100 x Fraction, truncated.
int VolumeOfFraction(float Fraction);

// The fraction that VolumeOfFraction turns back into Volume exactly, for a
// volume 0..100 chosen in whole percent (a key, the desktop).
float FractionOfVolume(int Volume);

// The knob's left edge for a volume fraction: (Width - KnobWidth) x Fraction,
// truncated.
int VolumeKnobOffset(int Width, int KnobWidth, float Fraction);

// The volume fraction for a pointer at X with the knob's centre under it,
// clamped to 0..1 (a slider without travel gives 0 or 1).
float VolumeAtPointer(int X, int Width, int KnobWidth);
