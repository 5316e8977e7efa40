#pragma once
// What a package must hold for the player to show it as its publisher meant:
// the skin's pictures with the places and sizes they are shown at, and the
// limits of the documents it reads. The window draws from these tables and
// the package check holds a package to them.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

// A button of the control panel: its name (the component's, which hints and
// screen readers key on), its place on a panel of the skin's width, its
// pictures in the order idle, mouse over, mouse down, checked, disabled
// (nullptr: none), and what screen readers call it without a hint.
struct SkinButton
{
    const char *Name;
    QRect Place;
    const char *Pictures[5];
    const char *PlainName;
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

// The control panel's height, and the panel width the skin's places are drawn for.
inline constexpr int SkinPanelHeight = 81;
inline constexpr int SkinPanelWidth = 792;
// The volume knob's height on its slider.
inline constexpr int VolumeKnobHeight = 16;

// The largest About document the player reads; a larger one shows nothing.
inline constexpr qint64 AboutDocumentMaxBytes = 16 * 1024 * 1024;
