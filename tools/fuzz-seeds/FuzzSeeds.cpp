// fuzz-seeds FOLDER: the seed corpora of the fuzz targets, one folder each
// (settings, command_line, picture, hint, time), made here from nothing: small
// valid pictures of every kind the player reads, settings files in each text
// encoding, command lines, hint texts and times.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <cstring>

namespace {

// Set once in main before any generator runs; Write builds its paths from it.
QString Root;

// Puts one seed at Root/Target/Name. An existing file of that name is truncated, so a second run
// replaces the seeds. The first failure ends the program with status 1, leaving the files written
// so far.
void Write(const QString &Target, const QString &Name, const QByteArray &Bytes)
{
    // Creates missing parent folders too and accepts a folder that already exists. Its result is
    // not looked at, because the open below fails when the folder is not there.
    QDir().mkpath(Root + u'/' + Target);
    QFile File(Root + u'/' + Target + u'/' + Name);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size()) {
        std::fprintf(stderr, "fuzz-seeds: cannot write %s\n", qPrintable(File.fileName()));
        std::exit(1);
    }
}

// Little-endian fields.
struct Bytes
{
    // The append calls return the object itself, so a whole header can be written as one chain in
    // file order.
    QByteArray Data;
    // Keeps only the low eight bits, which is what lets U16 pass its unmasked argument and callers
    // pass negative numbers: U16(-20) gives EC FF.
    Bytes &U8(int V)
    {
        Data.append(char(V & 0xFF));
        return *this;
    }
    Bytes &U16(int V) { return U8(V).U8(V >> 8); }
    // Low word first, each word low byte first: 0x9AC6CDD7 becomes D7 CD C6 9A.
    Bytes &U32(quint32 V) { return U16(int(V & 0xFFFF)).U16(int(V >> 16)); }
    Bytes &Raw(const QByteArray &More)
    {
        Data.append(More);
        return *this;
    }
};

// The picture target reads its first byte as the file's extension (the index
// below) and the rest as the file; a set high bit asks for an opaque bitmap.
enum Extension : char
{
    // These numbers are part of the seed format, so they must stay in step with the index the
    // picture target uses. All lie below 0x80, which keeps the high bit free for the bitmap
    // request.
    Bmp = 0,
    Png = 1,
    Jpg = 2,
    Gif = 3,
    Ico = 4,
    Cur = 5,
    Tif = 6,
    Tga = 7,
    Webp = 8,
    Pcx = 9,
    Wmf = 10,
    NoExtension = 11,
    Dat = 14,
};

// Turns one picture into two seeds that differ only in the first byte: a PNG starts with 0x01 in
// the plain seed and 0x81 in the one named "-bitmap".
void Picture(const QString &Name, char Selector, const QByteArray &File)
{
    Write(QStringLiteral("picture"), Name, QByteArray(1, Selector) + File);
    Write(QStringLiteral("picture"), Name + QStringLiteral("-bitmap"), QByteArray(1, char(Selector | 0x80)) + File);
}

// Draws a small gradient with a fully transparent left column and rows that grow more transparent
// downwards, then converts it, so palette and grey formats get their pixels from the same source.
// Pixel (2, 1) is red 100, green 80, blue 140, alpha 195.
QImage Sample(QImage::Format Format, int Width = 5, int Height = 3)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    // qRgba keeps the low eight bits of each channel, so larger sizes wrap instead of overflowing:
    // in row 8 green is 640, stored as 128.
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.setPixel(X, Y, qRgba(X * 50, Y * 80, 200 - X * 30, X == 0 ? 0 : 255 - Y * 60));
    return Image.convertToFormat(Format);
}

// Encodes into memory through Qt. A quality of -1 leaves the choice to the format's writer.
QByteArray Encoded(const QImage &Image, const char *Format, int Quality = -1)
{
    QByteArray Data;
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, Format);
    Writer.setQuality(Quality);
    // A format that Qt cannot write is reported but does not stop the run; the caller still gets
    // whatever is in Data, and Picture writes a seed from it.
    if (!Writer.write(Image))
        std::fprintf(stderr, "fuzz-seeds: Qt cannot write %s: %s\n", Format, qPrintable(Writer.errorString()));
    return Data;
}

void QtPictures()
{
    Picture(QStringLiteral("rgb.png"), Png, Encoded(Sample(QImage::Format_RGB32), "png"));
    Picture(QStringLiteral("argb.png"), Png, Encoded(Sample(QImage::Format_ARGB32), "png"));
    Picture(QStringLiteral("indexed.png"), Png, Encoded(Sample(QImage::Format_Indexed8), "png"));
    Picture(QStringLiteral("grey.png"), Png, Encoded(Sample(QImage::Format_Grayscale8), "png"));
    // Nine one-bit pixels need two bytes a row, so the second byte holds one pixel and seven bits
    // of padding.
    Picture(QStringLiteral("mono.png"), Png, Encoded(Sample(QImage::Format_Mono, 9, 2), "png"));
    // Nine pixels each way run one past the 8 x 8 block of JPEG, so partly filled blocks occur;
    // the grey picture below fits one block exactly.
    Picture(QStringLiteral("rgb.jpg"), Jpg, Encoded(Sample(QImage::Format_RGB32, 9, 9), "jpeg", 50));
    Picture(QStringLiteral("grey.jpg"), Jpg, Encoded(Sample(QImage::Format_Grayscale8, 8, 8), "jpeg", 50));
    Picture(QStringLiteral("rgb.bmp"), Bmp, Encoded(Sample(QImage::Format_RGB32), "bmp"));
    Picture(QStringLiteral("indexed.bmp"), Bmp, Encoded(Sample(QImage::Format_Indexed8), "bmp"));
    Picture(QStringLiteral("mono.bmp"), Bmp, Encoded(Sample(QImage::Format_Mono, 9, 2), "bmp"));
    Picture(QStringLiteral("rgb.tif"), Tif, Encoded(Sample(QImage::Format_RGB32), "tiff"));
    Picture(QStringLiteral("argb.tif"), Tif, Encoded(Sample(QImage::Format_ARGB32), "tiff"));
    // Qt's WebP writer switches to lossless coding at quality 100; the lower value in the next
    // seed gives the lossy kind.
    Picture(QStringLiteral("lossless.webp"), Webp, Encoded(Sample(QImage::Format_ARGB32), "webp", 100));
    Picture(QStringLiteral("lossy.webp"), Webp, Encoded(Sample(QImage::Format_RGB32, 8, 8), "webp", 40));
    Picture(QStringLiteral("argb.ico"), Ico, Encoded(Sample(QImage::Format_ARGB32, 4, 4), "ico"));
    Picture(QStringLiteral("argb.cur"), Cur, Encoded(Sample(QImage::Format_ARGB32, 4, 4), "cur"));
}

// The 0x80 flag announces a colour table of two entries, red and blue, and the 0x21 0xF9 extension
// makes index 1 transparent. The code bytes sit in a block that starts with its length, 3, and a
// zero byte ends the chain, so a change in their number must change that length too.
QByteArray SmallGif()
{
    // 2 x 2, two colours, the second transparent, LZW with a minimum code size of 2.
    return Bytes()
        .Raw("GIF89a")
        .U16(2)
        .U16(2)
        .U8(0x80)
        .U8(0)
        .U8(0)
        .U8(0xFF)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(0xFF)
        .U8(0x21)
        .U8(0xF9)
        .U8(4)
        .U8(1)
        .U16(0)
        .U8(1)
        .U8(0)
        .U8(0x2C)
        .U16(0)
        .U16(0)
        .U16(2)
        .U16(2)
        .U8(0)
        .U8(2)
        .U8(3)
        .U8(0x84)
        .U8(0x1D)
        .U8(0x05)
        .U8(0)
        .U8(0x3B)
        .Data;
}

// A Truevision picture: 4 x 2, of the given image type and depth.
QByteArray Targa(int Type, int Depth, bool ColourMap, bool TopDown)
{
    // The header takes 18 bytes and is followed directly by the colour map, if there is one, and
    // then the pixels.
    Bytes File;
    File.U8(0).U8(ColourMap ? 1 : 0).U8(Type);
    File.U16(0).U16(ColourMap ? 4 : 0).U8(ColourMap ? 24 : 0);
    // Bit 0x20 of the last byte says the rows start at the top, and the low bits count the alpha
    // bits: a top-down 32-bit picture gets 0x28.
    File.U16(0).U16(0).U16(4).U16(2).U8(Depth).U8((TopDown ? 0x20 : 0) | (Depth == 32 ? 8 : 0));
    // Four entries of three bytes, blue first, matching the length 4 and depth 24 given in the
    // header.
    if (ColourMap)
        for (int I = 0; I < 4; ++I)
            File.U8(I * 60).U8(255 - I * 60).U8(I * 30);
    const int PixelBytes = Depth / 8;
    // Mapped pixels are kept to 0 to 3 so that they stay inside the four-entry map. Others get a
    // different value per byte: pixel 3 at 24 bits is 111, 201, 35.
    auto Pixel = [&](int I) {
        for (int B = 0; B < PixelBytes; ++B)
            File.U8(ColourMap ? I % 4 : (I * 37 + B * 90) & 0xFF);
    };
    // Types 9 to 11 are the run-length forms of 1 to 3. In a packet byte the high bit marks a run
    // and the low seven bits hold the count less one, so 0x82 repeats one pixel three times. The
    // packets must add up to the 8 pixels of 4 x 2: 3 + 2 + 3.
    if (Type >= 9) {
        // Run-length: a run of three, a raw packet of two, a run of three.
        File.U8(0x82);
        Pixel(1);
        // This packet holds the last pixel of the first row and the first of the second, so a
        // reader has to carry it across the row end.
        File.U8(0x01);
        Pixel(2);
        Pixel(3);
        File.U8(0x82);
        Pixel(0);
    } else {
        for (int I = 0; I < 8; ++I)
            Pixel(I);
    }
    return File.Data;
}

// A ZSoft picture: Width x 2, run-length coded, of the given planes and depth.
QByteArray Zsoft(int Planes, int Depth, int Width)
{
    // Bytes per plane and row, rounded up to whole bytes and then to an even number, as the format
    // demands: 20 pixels of one bit need 3 bytes and get 4.
    const int LineBytes = (Width * Depth + 7) / 8 + ((Width * Depth + 7) / 8) % 2;
    Bytes File;
    File.U8(0x0A).U8(5).U8(1).U8(Depth);
    // The window's corners are inclusive, so the right edge is Width - 1 and a bottom edge of 1
    // means two rows.
    File.U16(0).U16(0).U16(Width - 1).U16(1).U16(72).U16(72);
    for (int I = 0; I < 16; ++I)
        File.U8(I * 16).U8(255 - I * 16).U8(I * 8);
    File.U8(0).U8(Planes).U16(LineBytes).U16(1).U16(0).U16(0);
    // The fields so far take 74 bytes; 54 more fill the fixed header of 128, after which the pixel
    // data starts.
    File.Data.append(QByteArray(54, '\0'));
    for (int Row = 0; Row < 2; ++Row)
        for (int Plane = 0; Plane < Planes; ++Plane) {
            // One run for half the line, single bytes after (values below 0xC0 need no run).
            const int Half = LineBytes / 2;
            // The two high bits mark a run and the low six hold its length. With 6 bytes a line,
            // row 0 of plane 0 becomes C3 40 21 2C 37.
            File.U8(0xC0 | Half).U8(0x40 + Row * 16 + Plane);
            for (int I = Half; I < LineBytes; ++I)
                File.U8((I * 11 + Row) & 0x3F);
        }
    // A single plane of 8 bits takes its 256 colours from the end of the file: the mark 0x0C, then
    // 768 bytes. Readers look for them counting back from the end, so nothing may follow.
    if (Depth == 8 && Planes == 1) {
        File.U8(0x0C);
        for (int I = 0; I < 256; ++I)
            File.U8(I).U8(255 - I).U8(I / 2);
    }
    return File.Data;
}

// A Windows metafile: records of words, the header counted in words.
class Metafile
{
public:
    // Adds one record. Its size counts words and includes the three words of the size and function
    // fields, so a rectangle with four parameters has size 7.
    void Record(int Function, std::initializer_list<int> Words)
    {
        Bytes Body;
        Body.U32(quint32(3 + Words.size())).U16(Function);
        for (const int Word : Words)
            Body.U16(Word);
        Records.append(Body.Data);
        MaxRecord = qMax<quint32>(MaxRecord, quint32(3 + Words.size()));
    }
    // For payloads that are not simply words, such as text or bitmaps. The payload needs an even
    // number of bytes, because the size is halved into words and a lost byte would shift every
    // later record.
    void RawRecord(int Function, const QByteArray &Payload)
    {
        Bytes Body;
        Body.U32(quint32(3 + Payload.size() / 2)).U16(Function).Raw(Payload);
        Records.append(Body.Data);
        MaxRecord = qMax<quint32>(MaxRecord, quint32(3 + Payload.size() / 2));
    }
    // Closes the metafile and returns it with its headers. It appends the end record to Records
    // itself, so it must come last and be called once per object.
    QByteArray File(bool Placeable, int Objects)
    {
        Record(0x0000, {});
        Bytes Out;
        if (Placeable) {
            Bytes Header;
            // The bounds are left, top, right, bottom, here 100 x 60 units, followed by the number
            // of units to the inch.
            Header.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(100).U16(60).U16(1440).U32(0);
            quint16 Sum = 0;
            // The checksum is the exclusive or of the ten words before it, 0x52E9 for these
            // values. The casts to quint8 keep bytes above 0x7F from being sign-extended into the
            // other half of the word.
            for (int I = 0; I < 20; I += 2)
                Sum ^= quint16(quint8(Header.Data[I]) | quint8(Header.Data[I + 1]) << 8);
            Header.U16(Sum);
            Out.Raw(Header.Data);
        }
        // The size is that of this 9-word header plus the records; the placeable header in front
        // is not counted.
        Out.U16(1).U16(9).U16(0x0300).U32(quint32(9 + Records.size() / 2)).U16(Objects).U32(MaxRecord).U16(0);
        return Out.Raw(Records).Data;
    }

private:
    QByteArray Records;
    // Starts at 3, the size of the end record, the smallest a record can be.
    quint32 MaxRecord = 3;
};

QByteArray Shapes(bool Placeable)
{
    Metafile Wmf;
    // Parameters stand in the file in the reverse of the call's order: the window extent is
    // height, then width, and a rectangle is bottom, right, top, left. The points of polygons and
    // polylines keep x before y.
    Wmf.Record(0x0103, {8});                              // SETMAPMODE anisotropic
    Wmf.Record(0x020B, {0, 0});                           // SETWINDOWORG
    Wmf.Record(0x020C, {60, 100});                        // SETWINDOWEXT
    Wmf.Record(0x02FC, {0, 0x40, 0x80, 0});               // CREATEBRUSHINDIRECT solid
    Wmf.Record(0x012D, {0});                              // SELECTOBJECT
    Wmf.Record(0x02FA, {0, 2, 0, 0xFF, 0});               // CREATEPENINDIRECT
    Wmf.Record(0x012D, {1});                              // SELECTOBJECT
    Wmf.Record(0x041B, {50, 90, 10, 10});                 // RECTANGLE
    Wmf.Record(0x0418, {55, 95, 5, 5});                   // ELLIPSE
    Wmf.Record(0x0324, {3, 0, 0, 50, 30, 100, 0});        // POLYGON
    Wmf.Record(0x0325, {2, 0, 59, 99, 0});                // POLYLINE
    Wmf.Record(0x0817, {40, 80, 20, 20, 30, 80, 30, 20}); // ARC
    Wmf.Record(0x01F0, {1});                              // DELETEOBJECT
    // Two object slots: the brush takes slot 0 and the pen slot 1, in order of creation, and the
    // select records refer to them by those numbers.
    return Wmf.File(Placeable, 2);
}

QByteArray Text()
{
    Metafile Wmf;
    Wmf.Record(0x020C, {60, 100});
    Bytes Font;
    Font.U16(-20).U16(0).U16(0).U16(0).U16(700).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).Raw("Arial");
    // The face name is a fixed field of 32 bytes, so the five letters are filled up with zeros.
    // That makes the payload 50 bytes, an even number.
    Font.Data.append(QByteArray(32 - 5, '\0'));
    Wmf.RawRecord(0x02FB, Font.Data);                                            // CREATEFONTINDIRECT
    Wmf.Record(0x012D, {0});                                                     // SELECTOBJECT
    Wmf.Record(0x0209, {0x00FF, 0});                                             // SETTEXTCOLOR
    Wmf.Record(0x0102, {1});                                                     // SETBKMODE transparent
    Wmf.RawRecord(0x0521, Bytes().U16(4).Raw("Tovi").U16(20).U16(10).Data);      // TEXTOUT
    // Here the position comes before the text, unlike in the record above, and the options word of
    // 0 means that no clipping rectangle precedes the letters.
    Wmf.RawRecord(0x0A32, Bytes().U16(40).U16(10).U16(2).U16(0).Raw("ok").Data); // EXTTEXTOUT
    return Wmf.File(true, 1);
}

QByteArray Bitmap()
{
    // STRETCHDIB of a 2 x 2 24-bit DIB.
    Bytes Dib;
    // The 40-byte header gives an image size of 16: each row has 6 bytes of pixels and 2 of
    // padding, since rows end on a multiple of four.
    Dib.U32(40).U32(2).U32(2).U16(1).U16(24).U32(0).U32(16).U32(0).U32(0).U32(0).U32(0);
    for (int I = 0; I < 2; ++I)
        Dib.U8(0xFF).U8(0).U8(0).U8(0).U8(0xFF).U8(0).U16(0);
    Metafile Wmf;
    Wmf.Record(0x020C, {60, 100});
    Bytes Payload;
    // The source is the whole 2 x 2 bitmap and the target the whole 100 x 60 window; both sizes
    // are given height first.
    Payload.U32(0x00CC0020).U16(0).U16(2).U16(2).U16(0).U16(0).U16(60).U16(100).U16(0).U16(0).Raw(Dib.Data);
    Wmf.RawRecord(0x0F43, Payload.Data);
    return Wmf.File(true, 0);
}

void HandMadePictures()
{
    Picture(QStringLiteral("small.gif"), Gif, SmallGif());
    Picture(QStringLiteral("true24.tga"), Tga, Targa(2, 24, false, false));
    Picture(QStringLiteral("true32.tga"), Tga, Targa(2, 32, false, true));
    Picture(QStringLiteral("mapped.tga"), Tga, Targa(1, 8, true, false));
    Picture(QStringLiteral("grey.tga"), Tga, Targa(3, 8, false, false));
    Picture(QStringLiteral("rle24.tga"), Tga, Targa(10, 24, false, false));
    // Some pictures here carry a selector for no extension or for .dat, so the name gives the
    // reader no hint of the format and only the content can.
    Picture(QStringLiteral("rle32.tga"), NoExtension, Targa(10, 32, false, true));
    Picture(QStringLiteral("rlegrey.tga"), Dat, Targa(11, 8, false, false));
    Picture(QStringLiteral("rlemapped.tga"), Tga, Targa(9, 8, true, true));
    Picture(QStringLiteral("palette8.pcx"), Pcx, Zsoft(1, 8, 6));
    Picture(QStringLiteral("planes24.pcx"), Pcx, Zsoft(3, 8, 5));
    Picture(QStringLiteral("mono.pcx"), Dat, Zsoft(1, 1, 20));
    Picture(QStringLiteral("planes4.pcx"), Pcx, Zsoft(4, 1, 12));
    Picture(QStringLiteral("shapes.wmf"), Wmf, Shapes(true));
    Picture(QStringLiteral("plain.wmf"), NoExtension, Shapes(false));
    Picture(QStringLiteral("text.wmf"), Wmf, Text());
    Picture(QStringLiteral("bitmap.wmf"), Wmf, Bitmap());
}

// Starts with the little-endian byte order mark and writes code units, not characters, so U+1F600
// comes out as a surrogate pair: 3D D8 00 DE.
QByteArray Utf16(const QString &Text)
{
    Bytes File;
    File.U8(0xFF).U8(0xFE);
    for (const QChar C : Text)
        File.U16(C.unicode());
    return File.Data;
}

void Settings()
{
    // Mixes the notations in one file: both kinds of quotes, decimal, 0x and $ numbers, the lowest
    // 32-bit integer, a key repeated in another case, an empty value, a section that returns with
    // blanks in its name, and a closing 0x1A byte.
    const QString Full =
        QStringLiteral("; made for the fuzzer\r\n"
                       "[Settings]\r\n"
                       "MainCaption = \"Tovi Tutorials\"\r\n"
                       "AutoPlay=1\r\n"
                       "FullScreenEnabled=0x0\r\n"
                       "ShowFlyByHints=$1\r\n"
                       "SplashImage='Splash.bmp'\r\n"
                       "ShowSplashSec=-2147483648\r\n"
                       "AboutFile=About.txt\r\n"
                       "AboutCaption=About\r\n"
                       "WebSite=www.example.org\r\n"
                       "[Video]\r\n"
                       "Intro=intro.mp4\r\n"
                       "Basics = sub\\basics.avi\r\n"
                       "intro=again.mp4\r\n"
                       "Empty=\r\n"
                       "[Hints]\r\n"
                       "PlayButton=Play|the video\r\n"
                       "Tag7=A hint long enough to wrap, past the sixty characters of one line of text\r\n"
                       "[ video ]\r\n"
                       "Late=late.mp4\r\n\x1a");
    Write(QStringLiteral("settings"), QStringLiteral("full-utf8.ini"), Full.toUtf8());
    Write(QStringLiteral("settings"), QStringLiteral("full-bom.ini"), "\xEF\xBB\xBF" + Full.toUtf8());
    Write(QStringLiteral("settings"), QStringLiteral("full-utf16.ini"), Utf16(Full));
    // Names whose case is hard to fold: the dotted capital I, the sharp s, a character outside the
    // 16-bit range and the Kelvin sign, whose lower case is a plain k.
    Write(
        QStringLiteral("settings"), QStringLiteral("names-utf16.ini"),
        Utf16(QStringLiteral("[Vid\u00C9o]\n\u0130d=x\n\u00DFtra\u00DF\u00DF=y\n\U0001F600=z\n[VIDEO]\nK\u212A=k\n")));
    // Windows-1252: é, the euro sign, a byte the code page leaves undefined.
    Write(QStringLiteral("settings"), QStringLiteral("cp1252.ini"),
          QByteArray("[Settings]\nMainCaption=Caf\xE9 \x80 \x81\n[Video]\nR\xE9sum\xE9=r\xE9sum\xE9.mp4\n"));
    // Broken structure: a key before any section, an unclosed header, an empty section name, an
    // empty key, repeated sections and a line without an equals sign.
    Write(QStringLiteral("settings"), QStringLiteral("odd.ini"),
          QByteArray("Before=none\n[Settings\n[]\nKey=v\n[Settings]\n=empty\n;AutoPlay=1\n"
                     "AutoPlay = \"1\"\nShowSplashSec=0X7fffffff\n[Settings]\nAutoPlay=0\n[Video]\nA=\"'\"\nB\n"));
}

void CommandLines()
{
    // Each string is one seed holding a whole command line. The numbers include a decimal comma, a
    // missing digit on either side of the point, and 1e400, which is beyond the range of a double.
    const char *Lines[] = {
        "video=Intro starttime=30 endtime=90 autoplay",
        "\"videofile=/tmp/a clip.mp4\" starttime=1.5e1",
        "--package=/opt/pkg VIDEO=intro starttime=-0,5 endtime=abc",
        "--check /opt/pkg --version -- --help video=",
        "autoplay=0 starttime=1:30 endtime=.5 endtime=9. video=\"\"",
        "--package \"a b\" --unknown -h starttime=+1e+308 endtime=1e400",
        "starttime=-1 endtime=-1",
    };
    int Number = 0;
    for (const char *Line : Lines)
        Write(QStringLiteral("command_line"), QStringLiteral("line%1").arg(++Number), QByteArray(Line));
}

void Hints()
{
    // The last text has a word of 64 letters, which no break at a blank can fit into sixty
    // characters.
    const char *Texts[] = {
        "Play",
        "Two|lines",
        "A hint long enough to wrap, past the sixty characters of one line, and on past a second one too.",
        ("  |Bars|and|blanks at the start|, then a word longer than sixty characters: "
         "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl end |"),
    };
    int Number = 0;
    for (const char *Text : Texts)
        Write(QStringLiteral("hint"), QStringLiteral("hint%1").arg(++Number), QByteArray(Text));
}

void Times()
{
    // Values around the borders of minute, hour and day, with negative and huge ones. 59.9996
    // becomes a full minute and -0.0004 becomes zero if rounded to three decimals.
    const double Values[] = {0, 5.4, 59.9996, 65, 3599, 3723, 86400, 90000.5, -1.25, 1e12, -0.0004};
    int Number = 0;
    for (const double Value : Values) {
        // A seed is the eight bytes of the double in the machine's own byte order plus one flag
        // byte, which alternates: 1 for time1, 0 for time2.
        QByteArray Data(sizeof Value, '\0');
        std::memcpy(Data.data(), &Value, sizeof Value);
        ++Number;
        Write(QStringLiteral("time"), QStringLiteral("time%1").arg(Number), Data + QByteArray(1, char(Number & 1)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is made, which picks its platform then; it lets
    // the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    // Checked after the application object exists, because Qt removes the options it knows from
    // argc and argv. Wrong usage returns 2, a failed write 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    Root = QFile::decodeName(argv[1]);
    QtPictures();
    HandMadePictures();
    Settings();
    CommandLines();
    Hints();
    Times();
    return 0;
}
