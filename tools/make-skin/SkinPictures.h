#pragma once
// The pictures of the bundled skin, each drawn with QPainter from the
// palette, and the preview that puts them together the way the player does.

#include "Palette.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

struct TSkinPicture
{
    QString FileName;
    QString State; // a word for the preview: idle, hover, down, disabled...
    QImage Image;  // Format_ARGB32, straight alpha, as saved
};

// One button of the panel with the pictures of its states, in the order the
// player assigns them.
struct TSkinButton
{
    QString Control;
    QRect Place;
    bool RightAnchored; // moves with the panel's right edge
    std::vector<TSkinPicture> Pictures;
};

QImage DrawBack(const TSkinPalette &Palette);
std::vector<TSkinButton> DrawButtons(const TSkinPalette &Palette);
std::vector<TSkinPicture> DrawKnobs(const TSkinPalette &Palette); // at rest, dragged
QImage DrawSplash(const TSkinPalette &Palette);
// The application icon, Size pixels square.
QImage DrawIcon(const TSkinPalette &Palette, int Size);

QImage DrawPreview(const QImage &Back, const std::vector<TSkinButton> &Buttons, const std::vector<TSkinPicture> &Knobs);
