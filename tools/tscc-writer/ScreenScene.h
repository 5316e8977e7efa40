#pragma once
// The picture of a made-up screen recording: a desktop with a taskbar and a
// clock, a notes window whose text is typed line by line, and a mouse pointer
// that wanders and presses the window's button. Frames depend on the time alone.

#include "TsccEncoder.h"

// Draws the screen as it looks Seconds into the recording.
void DrawScreen(Bitmap &Screen, double Seconds);
