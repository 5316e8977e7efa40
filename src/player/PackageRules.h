#pragma once
// The limits of the documents a package holds that the player reads; the
// package check holds a package to them. (The skin's pictures and their
// places are the panel's layout, window/PanelLayout.h.)

#include <QtGlobal>

// The largest About document the player reads; a larger one shows nothing.
inline constexpr qint64 AboutDocumentMaxBytes = 16 * 1024 * 1024;
