#pragma once
// Times as the player shows them.

#include <QString>

// Seconds as "m:ss", "mm:ss", "h:mm:ss" or "hh:mm:ss" (never shorter than four
// characters): rounded to the millisecond, hours wrapping after 24. With
// Milliseconds set, ":" and three digits of milliseconds follow.
QString FormatSeconds(double Seconds, bool Milliseconds);
