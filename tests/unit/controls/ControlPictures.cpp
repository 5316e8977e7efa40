#include "ControlPictures.h"

#include <QFile>
#include <QApplication>
#include <QImageWriter>
#include <QMouseEvent>
#include <QtEndian>

#include <Magick++.h>

#include <stdexcept>

QImage MakePicture(int Width, int Height, QImage::Format Format,
                   const std::function<QRgb(int, int)> &Pixel)
{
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
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        throw std::runtime_error("cannot write " + Path.toStdString());
}

void WriteWithMagick(const QString &Path, const QImage &Picture, const QString &Format)
{
    Magick::InitializeMagick(nullptr);
    const QImage Source = Picture.convertToFormat(QImage::Format_ARGB32);
    Magick::Image Image(Source.width(), Source.height(), "BGRA", Magick::CharPixel,
                        Source.constBits());
    Image.magick(Format.toUpper().toStdString());
    if (!Picture.hasAlphaChannel())
        Image.matte(false);
    Magick::Blob Blob;
    Image.write(&Blob);
    WriteFile(Path, QByteArray(static_cast<const char *>(Blob.data()), qsizetype(Blob.length())));
}

void AppendPixel(QByteArray &Bytes, QRgb Pixel)
{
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
    Bytes[12] = char(Source.width() & 0xFF);
    Bytes[13] = char(Source.width() >> 8);
    Bytes[14] = char(Source.height() & 0xFF);
    Bytes[15] = char(Source.height() >> 8);
    Bytes[16] = 32;
    Bytes[17] = 0x28;
    for (int Y = 0; Y < Source.height(); ++Y)
        for (int X = 0; X < Source.width();) {
            int Run = 1;
            while (X + Run < Source.width() && Run < 128 &&
                   Source.pixel(X + Run, Y) == Source.pixel(X, Y))
                ++Run;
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
    AppendWord(Bytes, quint16(Value & 0xFFFF));
    AppendWord(Bytes, quint16(Value >> 16));
}

} // namespace

QString WritePicture(const QTemporaryDir &Dir, const QString &Name, const QImage &Picture,
                     const QString &Format)
{
    const QString Path = Dir.filePath(Name);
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

QString WriteBytes(const QTemporaryDir &Dir, const QString &Name, const QByteArray &Bytes)
{
    const QString Path = Dir.filePath(Name);
    WriteFile(Path, Bytes);
    return Path;
}

QByteArray MetafileWithRectangle(int Size, QRgb Colour)
{
    QByteArray Records;
    // CreateBrushIndirect: solid brush, colour as 0x00BBGGRR.
    AppendLong(Records, 7);
    AppendWord(Records, 0x02FC);
    AppendWord(Records, 0);
    AppendLong(Records, quint32(qRed(Colour)) | quint32(qGreen(Colour)) << 8 |
                            quint32(qBlue(Colour)) << 16);
    AppendWord(Records, 0);
    // SelectObject 0.
    AppendLong(Records, 4);
    AppendWord(Records, 0x012D);
    AppendWord(Records, 0);
    // Rectangle: bottom, right, top, left.
    AppendLong(Records, 7);
    AppendWord(Records, 0x041B);
    AppendWord(Records, quint16(Size));
    AppendWord(Records, quint16(Size));
    AppendWord(Records, 0);
    AppendWord(Records, 0);
    // End of file.
    AppendLong(Records, 3);
    AppendWord(Records, 0);

    QByteArray File;
    AppendLong(File, 0x9AC6CDD7); // placeable header key
    AppendWord(File, 0);
    AppendWord(File, 0);
    AppendWord(File, 0);
    AppendWord(File, quint16(Size));
    AppendWord(File, quint16(Size));
    AppendWord(File, 72); // units per inch
    AppendLong(File, 0);
    quint16 Checksum = 0;
    for (int I = 0; I < 10; ++I)
        Checksum ^= qFromLittleEndian<quint16>(File.constData() + 2 * I);
    AppendWord(File, Checksum);
    // Metafile header: memory metafile, 9 words, version 3.0.
    AppendWord(File, 1);
    AppendWord(File, 9);
    AppendWord(File, 0x0300);
    AppendLong(File, quint32((18 + Records.size()) / 2));
    AppendWord(File, 1);
    AppendLong(File, 7);
    AppendWord(File, 0);
    return File + Records;
}

QImage Shot(QWidget &Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SendMouse(QWidget &Widget, QEvent::Type Type, QPoint Point, Qt::MouseButton Button,
               Qt::MouseButtons Buttons)
{
    QMouseEvent Event(Type, QPointF(Point), QPointF(Widget.mapToGlobal(Point)), Button, Buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&Widget, &Event);
}
