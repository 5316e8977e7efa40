#pragma once
// Pixel copies and the alpha blend shared by the skinned controls. The blend
// is our own arithmetic, not QPainter's, so that skins look the same on every
// platform and every Qt version.

#include <QImage>
#include <QRgb>

// One colour channel of a straight (not premultiplied) alpha blend: alpha 255
// copies the picture, 0 keeps the background, anything between is
// (Background * (255 - Alpha) + Picture * Alpha) / 256, rounded down.
constexpr int BlendChannel(int Background, int Picture, int Alpha)
{
    if (Alpha >= 255)
        return Picture;
    if (Alpha <= 0)
        return Background;
    return (Background * (255 - Alpha) + Picture * Alpha) >> 8;
}

// Blends a straight-alpha picture pixel over an opaque background pixel; the
// result is opaque.
constexpr QRgb BlendPixel(QRgb Background, QRgb Picture)
{
    const int Alpha = qAlpha(Picture);
    if (Alpha == 255)
        return Picture;
    if (Alpha == 0)
        return Background | 0xFF000000;
    return qRgb(BlendChannel(qRed(Background), qRed(Picture), Alpha),
                BlendChannel(qGreen(Background), qGreen(Picture), Alpha),
                BlendChannel(qBlue(Background), qBlue(Picture), Alpha));
}

// Blends Picture (Format_ARGB32, straight alpha) with its top-left corner at
// (X, Y) over Target, whose pixels must be opaque (Format_RGB32, or
// Format_ARGB32_Premultiplied with alpha 255). Parts outside Target are cut off.
void DrawAlphaPicture(QImage &Target, int X, int Y, const QImage &Picture);

// Copies Picture opaque, at its own size, with its top-left corner at (X, Y);
// parts outside Target are cut off. Target is Format_RGB32 or
// Format_ARGB32_Premultiplied; the copied pixels become opaque.
void DrawOpaquePicture(QImage &Target, int X, int Y, const QImage &Picture);

// A rectangle copy like a blit from a bitmap device: Width x Height pixels
// from (SourceX, SourceY) of Source to (X, Y) of Target. Source pixels that
// lie outside Source come out black; target pixels outside Target are cut off.
void CopyRect(QImage &Target, int X, int Y, const QImage &Source, int SourceX, int SourceY, int Width, int Height);

// Gives Bitmap a new size, keeping the pixels that still fit at their
// coordinates; new pixels are black. The result is Format_RGB32.
void ResizeBitmap(QImage &Bitmap, int Width, int Height);
