#pragma once
// Picture files into images. The format is found from the file's content, not
// its name: Qt's readers first, GraphicsMagick for the formats Qt lacks (PCX,
// run-length TGA, TGA without a telling name, WMF).

#include "controls/Picdraw.h"

#include <QImage>
#include <QString>

#include <functional>

// Points GraphicsMagick at the font map that comes with the player (the one
// Debian's GraphicsMagick ships names font files the distribution no longer
// has, and metafile text would draw nothing). It prepends our folder to
// MAGICK_CONFIGURE_PATH: call it first thing in main, before any other thread
// runs, as a change of the environment races with threads reading it.
// Argv0 is main's argv[0], for systems without /proc/self/exe.
void UseBundledFontMap(const char *Argv0);

// The formats Qt lacks are decoded by GraphicsMagick, which a crafted file
// can keep busy for minutes with no way to stop it. A program may have them
// decoded elsewhere (ForeignPictures: in a child process, under limits):
// Decoder gets the file's name and gives the picture, or a null one for no
// picture. Without one, they are decoded in this process.
void SetForeignPictureDecoder(std::function<QImage(const QString &FileName)> Decoder);
// GraphicsMagick's decoding of a file in this process, whatever decoder is set.
QImage DecodeWithMagick(const QString &FileName);

// The file-exists test of the loaders and of the picture properties: true for
// anything at the path but a folder.
bool FileExists(const QString &FileName);

// Replaces Bitmap by the decoded file as an opaque image (Format_RGB32): the
// alpha channel is dropped and transparent pixels keep the colour the file
// stores for them. Throws ELumoError "File not found:..." when no file exists
// at FileName (Bitmap untouched); a file that cannot be decoded leaves Bitmap
// null without an error.
void LoadImageToBitmap(QImage &Bitmap, const QString &FileName);

// The same for a picture of a control; the message names this operation.
void LoadImageToPicture(QImage &Picture, const QString &FileName);

// The high-resolution variant of a picture file, as Qt names them: Path with
// "@2x" before its suffix ("Play01@2x.png" beside "Play01.png"); empty when
// there is no such file.
QString HighResolutionVariant(const QString &Path);

// Original, decoded from Path, with Path's high-resolution variant (if any)
// to be decoded by Decode when a screen of a higher ratio first asks for it.
TScalablePicture WithHighResolutionVariant(QImage Original, const QString &Path,
                                           const std::function<QImage(const QString &)> &Decode);

// DecodeAlphaPicture of the file, with its high-resolution variant, if any.
TScalablePicture DecodeScalableAlphaPicture(const QString &FileName);

// Decodes a file keeping its alpha channel: Format_ARGB32, straight alpha
// (a file without alpha comes out opaque, a transparent palette colour as
// alpha 0). Never throws: a missing, unreadable or damaged file gives a null
// image, like an empty picture object.
QImage DecodeAlphaPicture(const QString &FileName);
