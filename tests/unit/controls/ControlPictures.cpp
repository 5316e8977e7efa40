/*
 * Builds small pictures in memory and puts them on disk by one of three routes: Qt's image
 * writers, GraphicsMagick, or bytes laid out by hand for run-length TGA and Windows metafiles.
 * Output that does not go through Qt's writer ends in WriteFile, which throws on failure, so a
 * test stops there instead of reading a missing file. Metafiles grow record by record in
 * MetafileRecords, whose File() then derives the header fields from what was gathered. The last
 * two functions are the widget side: one grabs what a widget paints, the other hands it a mouse
 * event.
 */
#include "ControlPictures.h"

#include <QApplication>
#include <QFile>
#include <QImageWriter>
#include <QMouseEvent>
#include <QtEndian>

#include <Magick++.h>

#include <initializer_list>
#include <stdexcept>

QImage MakePicture(int Width, int Height, QImage::Format Format, const std::function<QRgb(int, int)> &Pixel)
{
    // A new QImage holds undefined pixels; the loops below overwrite the whole area, so none of
    // that shows.
    QImage Picture(Width, Height, Format);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Picture.setPixel(X, Y, Pixel(X, Y));
    return Picture;
}

QImage SolidPicture(int Width, int Height, QRgb Colour)
{
    return MakePicture(Width, Height, QImage::Format_ARGB32, [Colour](int, int) { return Colour; });
}

namespace {

void WriteFile(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    // A short write counts as a failure as well, and the -1 that write() gives on an error cannot
    // equal a size.
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        throw std::runtime_error("cannot write " + Path.toStdString());
}

void WriteWithMagick(const QString &Path, const QImage &Picture, const QString &Format)
{
    Magick::InitializeMagick(nullptr);
    // In ARGB32 a pixel is one 0xAARRGGBB integer, which lies in memory as B, G, R, A on a
    // little-endian machine and so matches the "BGRA" map below. Rows of 32-bit pixels have no
    // padding, so the buffer can be passed as one block.
    const QImage Source = Picture.convertToFormat(QImage::Format_ARGB32);
    Magick::Image Image(Source.width(), Source.height(), "BGRA", Magick::CharPixel, Source.constBits());
    Image.magick(Format.toUpper().toStdString());
    if (!Picture.hasAlphaChannel())
        Image.matte(false);
    // Writing to a blob keeps the file name out of the choice of format: given a path, the library
    // would go by the extension, which callers are free to mismatch.
    Magick::Blob Blob;
    Image.write(&Blob);
    WriteFile(Path, QByteArray(static_cast<const char *>(Blob.data()), qsizetype(Blob.length())));
}

void AppendPixel(QByteArray &Bytes, QRgb Pixel)
{
    // Blue first is the order in which TGA stores a 32-bit pixel.
    Bytes.append(char(qBlue(Pixel)));
    Bytes.append(char(qGreen(Pixel)));
    Bytes.append(char(qRed(Pixel)));
    Bytes.append(char(qAlpha(Pixel)));
}

// GraphicsMagick writes TGA uncompressed only, so run-length TGA is coded
// here: 32 bits with 8 of alpha, top row first, a run packet for repeated
// pixels and one-pixel raw packets between.
QByteArray RunLengthTga(const QImage &Picture)
{
    const QImage Source = Picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray Bytes(18, '\0');
    Bytes[2] = 10;
    // Width and height are stored low byte first: 300 becomes 0x2C, 0x01.
    Bytes[12] = char(Source.width() & 0xFF);
    Bytes[13] = char(Source.width() >> 8);
    Bytes[14] = char(Source.height() & 0xFF);
    Bytes[15] = char(Source.height() >> 8);
    Bytes[16] = 32;
    Bytes[17] = 0x28;
    for (int Y = 0; Y < Source.height(); ++Y)
        for (int X = 0; X < Source.width();) {
            int Run = 1;
            // The packet's count has seven bits and holds the run less one, hence the limit of
            // 128. X stays inside the row, so a run does not cross into the next one.
            while (X + Run < Source.width() && Run < 128 && Source.pixel(X + Run, Y) == Source.pixel(X, Y))
                ++Run;
            // Five equal pixels give 0x84 and one pixel value; a lone pixel gives 0 and its value.
            Bytes.append(char(Run > 1 ? 0x80 | (Run - 1) : 0));
            AppendPixel(Bytes, Source.pixel(X, Y));
            X += Run;
        }
    return Bytes;
}

void AppendWord(QByteArray &Bytes, quint16 Value)
{
    Bytes.append(char(Value & 0xFF));
    Bytes.append(char(Value >> 8));
}

void AppendLong(QByteArray &Bytes, quint32 Value)
{
    // The low word goes first, so 0x9AC6CDD7 is written as D7 CD C6 9A.
    AppendWord(Bytes, quint16(Value & 0xFFFF));
    AppendWord(Bytes, quint16(Value >> 16));
}

} // namespace

QString WritePicture(const QTemporaryDir &Dir, const QString &Name, const QImage &Picture, const QString &Format)
{
    const QString Path = Dir.filePath(Name);
    // Qt is asked first, so GraphicsMagick gets just the formats Qt has no writer for. The format
    // is passed on explicitly and the extension of Name does not decide it.
    if (QImageWriter::supportedImageFormats().contains(Format.toLatin1())) {
        QImageWriter Writer(Path, Format.toLatin1());
        if (Format == QLatin1String("jpg"))
            Writer.setQuality(100);
        if (!Writer.write(Picture))
            throw std::runtime_error("cannot write " + Path.toStdString());
    } else if (Format == QLatin1String("tga-rle")) {
        WriteFile(Path, RunLengthTga(Picture));
    } else {
        WriteWithMagick(Path, Picture, Format);
    }
    return Path;
}

QString WritePictureWithMagick(const QTemporaryDir &Dir, const QString &Name, const QImage &Picture,
                               const QString &Format)
{
    const QString Path = Dir.filePath(Name);
    WriteWithMagick(Path, Picture, Format);
    return Path;
}

QString WriteBytes(const QTemporaryDir &Dir, const QString &Name, const QByteArray &Bytes)
{
    const QString Path = Dir.filePath(Name);
    WriteFile(Path, Bytes);
    return Path;
}

namespace {

// 16-bit little-endian words.
QByteArray Words(std::initializer_list<quint16> Values)
{
    QByteArray Bytes;
    for (const quint16 Value : Values)
        AppendWord(Bytes, Value);
    return Bytes;
}

// Text padded to whole words.
QByteArray Padded(const QByteArray &Text)
{
    return Text.size() % 2 ? Text + '\0' : Text;
}

// The records of a metafile, each its size in words, its function number and
// its parameters; File() puts the headers in front and the end of file after.
class MetafileRecords
{
public:
    MetafileRecords &Add(quint16 Function, const QByteArray &Parameters)
    {
        // Three words are the size itself (two) and the function number (one): a Rectangle with
        // four parameter words has size 7. Parameters must have an even number of bytes, as the
        // division would drop an odd one from the size.
        const auto Size = quint32(3 + Parameters.size() / 2);
        AppendLong(Data, Size);
        AppendWord(Data, Function);
        Data += Parameters;
        Largest = qMax(Largest, Size);
        return *this;
    }
    // CreateBrushIndirect: a solid brush, colour as 0x00BBGGRR.
    MetafileRecords &Brush(QRgb Colour)
    {
        // The colour is split into two words, low one first: red 255, green 128, blue 0 gives
        // 0x80FF and 0x0000.
        return Add(0x02FC, Words({0, quint16(qRed(Colour) | qGreen(Colour) << 8), quint16(qBlue(Colour)), 0}));
    }
    // Object is the index an object got by its order of creation, starting at 0.
    MetafileRecords &Select(quint16 Object) { return Add(0x012D, Words({Object})); }
    // Ellipse in the box: bottom, right, top, left.
    MetafileRecords &Ellipse(QSize Size)
    {
        return Add(0x0418, Words({quint16(Size.height()), quint16(Size.width()), 0, 0}));
    }
    // Rectangle: bottom, right, top, left.
    MetafileRecords &Rectangle(QSize Size)
    {
        return Add(0x041B, Words({quint16(Size.height()), quint16(Size.width()), 0, 0}));
    }

    // Size pixels at 72 dpi, with room for Objects objects.
    QByteArray File(QSize Size, quint16 Objects) const
    {
        // Works on a copy, so the gathered records stay without an end and File() can be called
        // again.
        QByteArray Records = Data;
        AppendLong(Records, 3); // end of file
        AppendWord(Records, 0);
        QByteArray File;
        AppendLong(File, 0x9AC6CDD7);                                                // placeable header key
        File += Words({0, 0, 0, quint16(Size.width()), quint16(Size.height()), 72}); // units per inch
        AppendLong(File, 0);
        quint16 Checksum = 0;
        // The checksum is the XOR of the ten words written so far, so it has to come after the
        // other fields of this header.
        for (int I = 0; I < 10; ++I)
            Checksum ^= qFromLittleEndian<quint16>(File.constData() + 2 * I);
        AppendWord(File, Checksum);
        // Metafile header: memory metafile, 9 words, version 3.0.
        File += Words({1, 9, 0x0300});
        // Counts the 18 bytes of this header and the records with their end, but not the placeable
        // header: an otherwise empty metafile gives (18 + 6) / 2 = 12 words.
        AppendLong(File, quint32((18 + Records.size()) / 2));
        AppendWord(File, Objects);
        AppendLong(File, Largest);
        AppendWord(File, 0);
        return File + Records;
    }

private:
    QByteArray Data;
    // Starts at the size of the end-of-file record, which File() appends without going through
    // Add().
    quint32 Largest = 3;
};

} // namespace

QByteArray MetafileWithRectangle(int Size, QRgb Colour)
{
    return MetafileRecords().Brush(Colour).Select(0).Rectangle(QSize(Size, Size)).File(QSize(Size, Size), 1);
}

QByteArray MetafileWithEllipses(int Size, int Count)
{
    MetafileRecords Records;
    Records.Brush(qRgb(0, 0, 255)).Select(0);
    // The ellipses share their top left corner and shrink by a pixel each time: Size 2000 and
    // Count 60 run from 2000 down to 1941. Count has to stay below Size to keep the boxes from
    // becoming empty.
    for (int Index = 0; Index < Count; ++Index)
        Records.Ellipse(QSize(Size - Index, Size - Index));
    return Records.File(QSize(Size, Size), 1);
}

QByteArray MetafileWithText(const QByteArray &Text, TextRecord Record)
{
    // LOGFONT: height (negative: of the characters alone), width, escapement,
    // orientation, weight; italic, underline, strike-out, character set,
    // precisions, quality, pitch and family as bytes; then the face name.
    const QByteArray Font =
        Words({quint16(-MetafileText.height()), 0, 0, 0, 400}) + QByteArray(8, '\0') + Padded(QByteArray("Arial", 6));
    // Taken before padding, so the filler byte of an odd text is not counted as a character.
    const auto Length = quint16(Text.size());
    const auto X = quint16(MetafileText.x()), Y = quint16(MetafileText.y());
    MetafileRecords Records;
    // Brush, pen and font become objects 0, 1 and 2 by this order, which the Select calls and the
    // 3 given to File() rely on.
    Records.Brush(qRgb(255, 255, 255)).Select(0);
    Records.Add(0x02FA, Words({5, 0, 0, 0, 0})).Select(1); // CreatePenIndirect: no outline
    Records.Rectangle(MetafileTextPicture);
    Records.Add(0x02FB, Font).Select(2); // CreateFontIndirect
    Records.Add(0x0209, Words({0, 0}));  // SetTextColor: black
    Records.Add(0x0102, Words({1}));     // SetBkMode: transparent
    if (Record == TextRecord::TextOut)
        Records.Add(0x0521, Words({Length}) + Padded(Text) + Words({Y, X}));
    else
        Records.Add(0x0A32, Words({Y, X, Length, 0}) + Padded(Text)); // no options, no clipping
    return Records.File(MetafileTextPicture, 3);
}

QImage Shot(QWidget &Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SendMouse(QWidget &Widget, QEvent::Type Type, QPoint Point, Qt::MouseButton Button, Qt::MouseButtons Buttons)
{
    // sendEvent returns after the widget has handled the event, so a test can check the result at
    // once and the event can live on the stack.
    QMouseEvent Event(Type, QPointF(Point), QPointF(Widget.mapToGlobal(Point)), Button, Buttons, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &Event);
}
