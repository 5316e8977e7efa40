#pragma once
// The arithmetic of the volume slider.

// The knob's left edge for a volume fraction: (Width - KnobWidth) x Fraction,
// truncated.
int VolumeKnobOffset(int Width, int KnobWidth, float Fraction);

// The volume fraction for a pointer at X with the knob's centre under it,
// clamped to 0..1 (a slider without travel gives 0 or 1).
float VolumeAtPointer(int X, int Width, int KnobWidth);
