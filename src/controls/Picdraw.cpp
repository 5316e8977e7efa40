#include "controls/Picdraw.h"

#include <algorithm>
#include <cstring>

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

} // namespace

void DrawAlphaPicture(QImage &Target, int X, int Y, const QImage &Picture)
{
    if (Picture.isNull() || !Is32Bit(Target))
        return;
    const QImage Source = As(Picture, QImage::Format_ARGB32);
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
    CopyRect(Target, X, Y, Picture, 0, 0, Picture.width(), Picture.height());
}

void CopyRect(QImage &Target, int X, int Y, const QImage &Source, int SourceX, int SourceY, int Width, int Height)
{
    if (!Is32Bit(Target))
        return;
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

void ResizeBitmap(QImage &Bitmap, int Width, int Height)
{
    Width = std::max(0, Width);
    Height = std::max(0, Height);
    if (Bitmap.width() == Width && Bitmap.height() == Height && Bitmap.format() == QImage::Format_RGB32)
        return;
    QImage Sized(Width, Height, QImage::Format_RGB32);
    CopyRect(Sized, 0, 0, Bitmap, 0, 0, Width, Height);
    Bitmap = std::move(Sized);
}
