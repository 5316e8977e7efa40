// Picture loading by content: the input's first byte names the file (its
// extension, and whether a control's opaque picture or a picture with alpha
// is asked for); the rest is the file. Whichever reader the content leads to
// (Qt's, or GraphicsMagick's PCX, WMF and TGA), the result is a null image or
// a picture of the format asked for.

#include "FuzzInputFile.h"

#include "controls/PicUtils.h"

#include <QImageReader>

#include <array>

namespace {

constexpr std::array<const char *, 16> Extensions = {
    "bmp", "png", "jpg", "gif", "ico", "cur", "tif", "tga", "webp", "pcx", "wmf", "", "BMP", "TGA", "dat", "wbmp",
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // As in the player: the font map for metafile text before any decoding.
    UseBundledFontMap("");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const uint8_t Selector = Data[0];
    const QString Extension = QString::fromLatin1(Extensions[Selector % Extensions.size()]);
    const QString FileName =
        WriteFuzzInput(Data + 1, Size - 1, Extension.isEmpty() ? QStringLiteral("picture") : "picture." + Extension);
    if (Selector & 0x80) {
        QImage Bitmap;
        LoadImageToBitmap(Bitmap, FileName);
        FuzzCheck(Bitmap.isNull() || Bitmap.format() == QImage::Format_RGB32, "a bitmap is opaque");
    } else {
        const QImage Picture = DecodeAlphaPicture(FileName);
        FuzzCheck(Picture.isNull() || Picture.format() == QImage::Format_ARGB32, "a picture keeps its alpha");
        FuzzCheck(Picture.isNull()
                      || qint64(Picture.width()) * Picture.height() * 4
                             <= qint64(QImageReader::allocationLimit()) * 1024 * 1024,
                  "a picture fits the allocation limit");
    }
    return 0;
}
