#include "controls/Picdraw.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The part of a W x H block placed at (X, Y) that lies inside Target, as
// offsets into the block.
struct TClip
{
    int Left, Top, Right, Bottom; // block coordinates, Right and Bottom exclusive
    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

TClip ClipBlock(const QImage &Target, int X, int Y, int W, int H)
{
    return {std::max(0, -X), std::max(0, -Y), std::min(W, Target.width() - X), std::min(H, Target.height() - Y)};
}

bool Is32Bit(const QImage &Image)
{
    return Image.format() == QImage::Format_RGB32 || Image.format() == QImage::Format_ARGB32
           || Image.format() == QImage::Format_ARGB32_Premultiplied;
}

// Pictures normally arrive in the format we need; anything else is converted
// once here rather than failing.
QImage As(const QImage &Image, QImage::Format Format)
{
    return Image.format() == Format ? Image : Image.convertToFormat(Format);
}

// Logical (X, Y) of Target as its device pixel.
QPoint DevicePoint(const QImage &Target, int X, int Y)
{
    const qreal Ratio = Target.devicePixelRatio();
    return Ratio == 1 ? QPoint(X, Y) : QPoint(qRound(X * Ratio), qRound(Y * Ratio));
}

// Copies in device pixels: the Width x Height block at (SourceX, SourceY) of
// Source to (X, Y) of Target, black where Source has no pixels.
void CopyDevicePixels(QImage &Target, int X, int Y, const QImage &Source, int SourceX, int SourceY, int Width,
                      int Height)
{
    const TClip Clip = ClipBlock(Target, X, Y, Width, Height);
    if (Clip.Empty())
        return;
    const QImage From = Source.isNull() || Is32Bit(Source) ? Source : As(Source, QImage::Format_RGB32);
    constexpr QRgb Black = 0xFF000000;
    for (int Row = Clip.Top; Row < Clip.Bottom; ++Row) {
        QRgb *To = reinterpret_cast<QRgb *>(Target.scanLine(Y + Row)) + X;
        const int SourceRow = SourceY + Row;
        if (SourceRow < 0 || SourceRow >= From.height()) {
            std::fill(To + Clip.Left, To + Clip.Right, Black);
            continue;
        }
        const QRgb *Line = reinterpret_cast<const QRgb *>(From.constScanLine(SourceRow));
        // Columns of the block whose source lies inside the source image.
        const int InLeft = std::clamp(-SourceX, Clip.Left, Clip.Right);
        const int InRight = std::clamp(From.width() - SourceX, InLeft, Clip.Right);
        std::fill(To + Clip.Left, To + InLeft, Black);
        if (From.format() == QImage::Format_RGB32) {
            std::memcpy(To + InLeft, Line + SourceX + InLeft, sizeof(QRgb) * static_cast<size_t>(InRight - InLeft));
        } else {
            // Alpha is dropped: the copy is opaque, as a bitmap copy is.
            for (int Col = InLeft; Col < InRight; ++Col)
                To[Col] = Line[SourceX + Col] | Black;
        }
        std::fill(To + InRight, To + Clip.Right, Black);
    }
}

} // namespace

QRect DeviceRect(const QRect &Logical, qreal Ratio)
{
    if (Ratio == 1)
        return Logical;
    const int Left = qRound(Logical.x() * Ratio);
    const int Top = qRound(Logical.y() * Ratio);
    return QRect(Left, Top, qRound((Logical.x() + Logical.width()) * Ratio) - Left,
                 qRound((Logical.y() + Logical.height()) * Ratio) - Top);
}

QSize LogicalSize(const QImage &Image)
{
    const qreal Ratio = Image.devicePixelRatio();
    return Ratio == 1 ? Image.size() : QSize(qRound(Image.width() / Ratio), qRound(Image.height() / Ratio));
}

QImage ScaledToRatio(const QImage &Picture, qreal Ratio)
{
    if (Picture.isNull() || Picture.devicePixelRatio() == Ratio)
        return Picture;
    const QSize Device = DeviceRect(QRect(QPoint(0, 0), LogicalSize(Picture)), Ratio).size();
    QImage Scaled =
        Picture.size() == Device ? Picture : Picture.scaled(Device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Scaled.setDevicePixelRatio(Ratio);
    return Scaled;
}

TScalablePicture::TScalablePicture(QImage Original, QImage Variant) : One(std::move(Original)), Two(std::move(Variant))
{
    if (!Two.isNull())
        Two.setDevicePixelRatio(2);
}

TScalablePicture::TScalablePicture(QImage Original, std::function<QImage()> Decode)
    : One(std::move(Original)), DecodeTwo(std::move(Decode))
{}

const QImage &TScalablePicture::AtRatio(qreal Ratio) const
{
    if (Ratio == 1 || One.isNull())
        return One;
    if (DecodeTwo) {
        const auto Decode = std::exchange(DecodeTwo, nullptr);
        try {
            Two = Decode();
        } catch (...) {
            // A variant gone or unreadable since the skin was set: the
            // original serves, scaled.
            Two = QImage();
        }
        if (!Two.isNull())
            Two.setDevicePixelRatio(2);
    }
    if (Scaled.isNull() || Scaled.devicePixelRatio() != Ratio)
        Scaled = ScaledToRatio(Two.isNull() ? One : Two, Ratio);
    return Scaled;
}

void DrawAlphaPicture(QImage &Target, int LogicalX, int LogicalY, const QImage &Picture)
{
    if (Picture.isNull() || !Is32Bit(Target))
        return;
    const QImage Source = As(ScaledToRatio(Picture, Target.devicePixelRatio()), QImage::Format_ARGB32);
    const auto [X, Y] = DevicePoint(Target, LogicalX, LogicalY);
    const TClip Clip = ClipBlock(Target, X, Y, Source.width(), Source.height());
    if (Clip.Empty())
        return;
    for (int Row = Clip.Top; Row < Clip.Bottom; ++Row) {
        const QRgb *From = reinterpret_cast<const QRgb *>(Source.constScanLine(Row));
        QRgb *To = reinterpret_cast<QRgb *>(Target.scanLine(Y + Row)) + X;
        for (int Col = Clip.Left; Col < Clip.Right; ++Col)
            To[Col] = BlendPixel(To[Col], From[Col]);
    }
}

void DrawOpaquePicture(QImage &Target, int X, int Y, const QImage &Picture)
{
    if (Picture.isNull() || !Is32Bit(Target))
        return;
    const QSize Size = LogicalSize(Picture);
    CopyRect(Target, X, Y, Picture, 0, 0, Size.width(), Size.height());
}

void CopyRect(QImage &Target, int X, int Y, const QImage &Source, int SourceX, int SourceY, int Width, int Height)
{
    if (!Is32Bit(Target))
        return;
    const qreal Ratio = Target.devicePixelRatio();
    if (Ratio == 1 && (Source.isNull() || Source.devicePixelRatio() == 1)) {
        CopyDevicePixels(Target, X, Y, Source, SourceX, SourceY, Width, Height);
        return;
    }
    // The device pixels the source rectangle covers, to where the target
    // rectangle starts: a control copying its background from the panel it
    // stands on takes exactly the pixels the panel shows around it.
    const QImage From = ScaledToRatio(Source, Ratio);
    const QPoint To = DeviceRect(QRect(X, Y, Width, Height), Ratio).topLeft();
    const QRect Block = DeviceRect(QRect(SourceX, SourceY, Width, Height), Ratio);
    CopyDevicePixels(Target, To.x(), To.y(), From, Block.x(), Block.y(), Block.width(), Block.height());
}

void ResizeBitmap(QImage &Bitmap, int Width, int Height, qreal Ratio)
{
    ResizeBitmapToDevice(Bitmap, DeviceRect(QRect(0, 0, std::max(0, Width), std::max(0, Height)), Ratio).size(), Ratio);
}

void ResizeBitmapToDevice(QImage &Bitmap, QSize Device, qreal Ratio)
{
    if (Bitmap.size() == Device && Bitmap.devicePixelRatio() == Ratio && Bitmap.format() == QImage::Format_RGB32)
        return;
    QImage Sized(Device, QImage::Format_RGB32);
    Sized.setDevicePixelRatio(Ratio);
    // Pixels are kept where the ratio stays; a new ratio starts black.
    if (Bitmap.devicePixelRatio() == Ratio)
        CopyDevicePixels(Sized, 0, 0, Bitmap, 0, 0, Device.width(), Device.height());
    else
        Sized.fill(Qt::black);
    Bitmap = std::move(Sized);
}
