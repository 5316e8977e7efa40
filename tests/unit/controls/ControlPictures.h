#pragma once
// Tiny pictures for the control tests: made in memory, written into a
// temporary folder in whatever format a test needs.

#include <QEvent>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

// A Width x Height picture whose every pixel is Pixel(x, y).
QImage MakePicture(int Width, int Height, QImage::Format Format, const std::function<QRgb(int, int)> &Pixel);

// A picture in one colour.
QImage SolidPicture(int Width, int Height, QRgb Colour);

// Writes Picture under Name in Dir and returns the path. Format is a Qt writer
// format ("png", "bmp", "jpg", "tiff", "ico") or one GraphicsMagick writes
// ("gif", "pcx", "tga", "tga-rle"); the file name need not match it.
QString WritePicture(const QTemporaryDir &Dir, const QString &Name, const QImage &Picture, const QString &Format);

// The same, always written by GraphicsMagick: Qt's writers are not asked.
QString WritePictureWithMagick(const QTemporaryDir &Dir, const QString &Name, const QImage &Picture,
                               const QString &Format);

// Writes raw bytes under Name in Dir and returns the path.
QString WriteBytes(const QTemporaryDir &Dir, const QString &Name, const QByteArray &Bytes);

// A placeable Windows metafile, Size x Size pixels at 72 dpi, filled with one
// solid rectangle of Colour.
QByteArray MetafileWithRectangle(int Size, QRgb Colour);
// The same with Count filled ellipses across the whole picture: seconds of
// drawing for GraphicsMagick at a size of a few thousand pixels.
QByteArray MetafileWithEllipses(int Size, int Count);

// A placeable metafile of MetafileTextPicture pixels: a white ground without
// an outline, and Text in black "Arial" whose cell of MetafileText.height()
// pixels starts at MetafileText.topLeft(), written by one TextOut or
// ExtTextOut record.
enum class TextRecord
{
    TextOut,
    ExtTextOut
};
inline constexpr QSize MetafileTextPicture(64, 48);
inline constexpr QRect MetafileText(4, 4, 56, 32);
QByteArray MetafileWithText(const QByteArray &Text, TextRecord Record);

// A test's fixed-width text measure: every character is CharWidth pixels.
inline auto FixedWidth(int CharWidth)
{
    return [CharWidth](const QString &Text) { return CharWidth * static_cast<int>(Text.size()); };
}

// What the widget paints, as an opaque image of its size.
QImage Shot(QWidget &Widget);

// Delivers a mouse event to the widget as the event loop would (a disabled
// widget gets none). Buttons are those held after the event.
void SendMouse(QWidget &Widget, QEvent::Type Type, QPoint Point, Qt::MouseButton Button, Qt::MouseButtons Buttons);
