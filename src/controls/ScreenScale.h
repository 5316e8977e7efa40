#pragma once
// The scale the user asks of Qt, kept where the controls can be drawn.

// Qt 6.4 paints the child widgets of a window wrongly at a device pixel ratio
// below 1: each shows only where its rectangle in logical pixels and its
// rectangle in device pixels overlap, so the panel's buttons, time readout and
// knob vanish (and drawing at 1 and scaling the window down, its
// QT_WIDGETS_HIGHDPI_DOWNSCALE, crops the window on X11 instead). When
// QT_SCALE_FACTOR (times a QT_SCREEN_SCALE_FACTORS entry) asks for less than
// 1, QT_SCALE_FACTOR is raised so that the smallest ratio is 1. It sets the
// environment: call it before the QApplication exists, while no other thread
// runs.
void KeepRatioAtLeastOne();

// The smallest scale the environment's QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS ask for; 1 when they ask nothing.
double SmallestScaleAsked();
