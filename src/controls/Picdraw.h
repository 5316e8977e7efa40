#pragma once
// Pixel copies and the alpha blend shared by the skinned controls. The blend
// is our own arithmetic, not QPainter's, so that skins look the same on every
// platform and every Qt version.
//
// Images carry a device pixel ratio: coordinates and sizes given here are
// logical pixels, and an image of ratio 2 has two device pixels a logical one.
// At ratio 1 everything is the pixel arithmetic it always was. Where both
// images share a ratio, device pixels are copied and blended one to one; a
// picture of another ratio is first scaled smoothly to the target's.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>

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

// The device pixels a logical rectangle covers at Ratio: each edge at its
// rounded place, as Qt places widgets, so rectangles that meet in logical
// pixels meet in device pixels too and nothing shows a seam between them.
QRect DeviceRect(const QRect &Logical, qreal Ratio);

// The logical size of an image: its device size over its ratio, rounded.
QSize LogicalSize(const QImage &Image);

// Picture at Ratio: the same image when it already has that ratio, else
// scaled smoothly so that its logical size covers DeviceRect's pixels.
QImage ScaledToRatio(const QImage &Picture, qreal Ratio);

// A picture decoded once, with the high-resolution variant its file may have,
// and the picture as a screen of some ratio shows it, made when first asked for
// and kept until another ratio is asked for.
class TScalablePicture
{
public:
    TScalablePicture() = default;
    // Two is the variant of twice the resolution (ratio 2), or a null image.
    explicit TScalablePicture(QImage One, QImage Two = {});
    // The variant is decoded by DecodeTwo the first time a ratio above 1 asks
    // for it: a screen of ratio 1 never pays for its four times the pixels. A
    // null image, or a throw, leaves the original to be scaled.
    TScalablePicture(QImage One, std::function<QImage()> DecodeTwo);

    const QImage &Original() const { return One; }
    bool isNull() const { return One.isNull(); }
    // The picture at Ratio: the original at 1; above, from the variant when
    // there is one (one to one at 2), else from the original, scaled smoothly.
    const QImage &AtRatio(qreal Ratio) const;

private:
    QImage One;
    mutable QImage Two;
    mutable std::function<QImage()> DecodeTwo; // until the variant is decoded
    mutable QImage Scaled;
};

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

// Gives Bitmap a new logical size at Ratio, keeping the pixels that still fit
// at their coordinates; new pixels are black. The result is Format_RGB32.
void ResizeBitmap(QImage &Bitmap, int Width, int Height, qreal Ratio = 1);
// The same with the size in device pixels.
void ResizeBitmapToDevice(QImage &Bitmap, QSize Device, qreal Ratio);
