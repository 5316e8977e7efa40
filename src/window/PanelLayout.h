#pragma once
// PanelLayout: every place and size of the control panel, in one table: the
// window and panel as first made, the skin's panel and the places of its
// buttons, timeline, time readout, volume slider and video name, and the
// pictures each shows. The window places, draws and hit-tests from it, and the
// package check holds a skin's pictures to the sizes it gives.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

namespace PanelLayout {

// The window and its panel as first made, before the skin is loaded.
inline constexpr QSize DesignWindowSize{714, 496};
inline constexpr int DesignPanelHeight = 57;

// The skin's panel: its height, the panel width its places are drawn for, and
// the window's width once the skin is loaded.
inline constexpr int SkinPanelHeight = 81;
inline constexpr int SkinPanelWidth = 792;
inline constexpr int SkinWindowWidth = 800;
// The smallest window: the whole panel and some video.
inline constexpr QSize MinimumWindowSize{804, 500};
// Columns of the background kept at the panel's right edge when it stretches.
inline constexpr int StretchMargin = 50;

// The image panels on the skin's panel.
inline constexpr QRect TimelinePlace{168, 66, 566, 8};
inline constexpr QRect TimePlace{649, 14, 80, 34};
inline constexpr QRect VolumePlace{7, 62, 147, 16};
// The volume knob's height on its slider.
inline constexpr int VolumeKnobHeight = 16;
// The box the current video's name is drawn in, and where the video list
// opens, both on the panel.
inline constexpr QRect VideoNameBox{QPoint(18, 20), QPoint(287, 33)};
inline constexpr QPoint VideoListAt{13, 37};

} // namespace PanelLayout

// A button of the control panel: its name (the component's, which hints and
// screen readers key on), its place on a panel of the skin's width, its
// pictures in the order idle, mouse over, mouse down, checked, disabled
// (nullptr: none), and what screen readers call it without a hint.
struct SkinButton
{
    const char *Name;
    QRect Place;
    const char *Pictures[5];
    const char *PlainName;      // English; shown through the window's translation (TMainForm::tr)
    bool RightAnchored = false; // keeps its distance to the panel's right edge
};

std::span<const SkinButton> SkinButtons();
// The button of that name; nullptr when there is none.
const SkinButton *FindSkinButton(const QString &Name);

// A picture of the skin folder (Data/pics/) and the size it is shown at; a
// width or height of 0 follows the picture.
struct SkinPictureUse
{
    QString FileName;
    QString Control;
    QSize Shown;
};
QList<SkinPictureUse> SkinPictureUses();
