#pragma once
// Where the player places its controls over the panel background, in the
// background's own pixel coordinates. The pictures are drawn to fit these.

#include <QRect>
#include <QSize>

namespace SkinLayout {

inline constexpr QSize BackSize{800, 81};
// The player keeps the right-hand columns of the background at the panel's
// right edge and fills a wider panel with the column where they begin.
inline constexpr int StretchMargin = 50;
inline constexpr int StretchColumn = BackSize.width() - StretchMargin;

inline constexpr QRect NameBox{18, 20, 270, 14};
inline constexpr QRect TimePanel{649, 14, 80, 34};
inline constexpr QRect TimelinePanel{168, 66, 566, 8};
// The part of the timeline the player fills with progress, in its own pixels.
inline constexpr QRect TimelineFill{2, 2, 562, 5};
inline constexpr QRect VolSliderPanel{7, 62, 147, 16};
inline constexpr QSize KnobSize{13, 16};

inline constexpr QRect MuteButton{12, 47, 21, 16};
inline constexpr QRect PlayButton{484, 6, 48, 52};
inline constexpr QRect StopButton{390, 6, 48, 52};
inline constexpr QRect PauseButton{437, 3, 46, 58};
inline constexpr QRect NextButton{533, 6, 64, 52};
inline constexpr QRect PrevButton{323, 6, 64, 52};
inline constexpr QRect WebButton{745, 7, 47, 24};
inline constexpr QRect AboutButton{745, 32, 47, 24};
inline constexpr QRect CBoxButton{278, 20, 15, 15};

// Every transport button is centred on this row of the panel; the group's
// bodies span these columns (Prev's left end to Next's right end).
inline constexpr int TransportRow = 32;
inline constexpr double TransportLeft = 333.5;
inline constexpr double TransportRight = 591;

} // namespace SkinLayout
