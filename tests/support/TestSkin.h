#pragma once
// A small skin for tests, every picture computed so that tests can predict pixels:
// Back.png (800 x 81) has pixel (x, y) = TestBackPixel(x, y); each button picture
// is filled with TestButtonPixel(state) (alpha 255) at the button's size, and the
// knobs are 13 x 16 with alpha 255.

#include <QRgb>
#include <QString>

constexpr int TestBackWidth = 800;
constexpr int TestKnobWidth = 13;

constexpr QRgb TestBackPixel(int X, int Y)
{
    return qRgb(X % 256, (Y * 3) % 256, (X / 256) * 60 + 10);
}

// State 1..4 is the number in the file name (Play01.png is 1).
constexpr QRgb TestButtonPixel(int State)
{
    return qRgb(40 * State, 200, 255 - 40 * State);
}

// Writes the skin's pictures into Folder (the package's Data/pics/).
void WriteTestSkin(const QString &Folder);
