// Picture files into images: format from content, alpha kept or dropped, and
// what missing, damaged and hostile files do.

#include "controls/PicUtils.h"
#include "ControlPictures.h"
#include "controls/ELumoError.h"
#include "support/AddressSpaceLimit.h"
#include "support/ConsoleOutput.h"
#include "support/RowName.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Four opaque colours in pairs, so a decoder that swaps channels or rows
// shows, and run-length coders find runs.
QImage Pattern()
{
    const QRgb Colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    return MakePicture(6, 3, QImage::Format_RGB32, [&](int X, int Y) { return Colours[(X / 2 + Y) % 4]; });
}

struct FormatRow
{
    const char *Name;
    const char *Format;   // how the file is written
    const char *FileName; // a name that does not tell the format
    bool Solid;           // lossy formats get one colour
    int Tolerance;

    friend void PrintTo(const FormatRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class FormatFromContent : public testing::TestWithParam<FormatRow>
{
protected:
    QTemporaryDir Dir;
};

TEST_P(FormatFromContent, DecodesWhateverTheName)
{
    const FormatRow &Row = GetParam();
    const QImage Picture = Row.Solid ? SolidPicture(8, 8, qRgb(200, 40, 90)) : Pattern();
    const QString Path = WritePicture(Dir, Row.FileName, Picture, Row.Format);

    QImage Bitmap;
    LoadImageToBitmap(Bitmap, Path);
    ASSERT_EQ(Bitmap.size(), Picture.size());
    EXPECT_EQ(Bitmap.format(), QImage::Format_RGB32);
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb Got = Bitmap.pixel(X, Y), Want = Picture.pixel(X, Y);
            EXPECT_NEAR(qRed(Got), qRed(Want), Row.Tolerance) << X << "," << Y;
            EXPECT_NEAR(qGreen(Got), qGreen(Want), Row.Tolerance) << X << "," << Y;
            EXPECT_NEAR(qBlue(Got), qBlue(Want), Row.Tolerance) << X << "," << Y;
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatFromContent,
                         testing::Values(FormatRow{"png_named_bmp", "png", "picture.bmp", false, 0},
                                         FormatRow{"bmp_named_png", "bmp", "picture.png", false, 0},
                                         FormatRow{"jpeg_named_gif", "jpg", "picture.gif", true, 3},
                                         FormatRow{"ico_named_png", "ico", "picture.png", false, 0},
                                         FormatRow{"gif_named_jpg", "gif", "picture.jpg", false, 0},
                                         FormatRow{"tiff_named_bmp", "tiff", "picture.bmp", false, 0},
                                         FormatRow{"webp_named_png", "webp", "picture.png", true, 4},
                                         FormatRow{"tga", "tga", "picture.tga", false, 0},
                                         FormatRow{"tga_named_bmp", "tga", "picture.bmp", false, 0},
                                         FormatRow{"tga_run_length", "tga-rle", "picture.tga", false, 0},
                                         FormatRow{"tga_run_length_named_png", "tga-rle", "picture.png", false, 0},
                                         FormatRow{"pcx_named_png", "pcx", "picture.png", false, 0},
                                         FormatRow{"pcx", "pcx", "picture.pcx", false, 0}),
                         RowName());

// Whether any of Qt's image plugins is loaded into this process.
bool ImagePluginsLoaded()
{
    QFile Maps(QStringLiteral("/proc/self/maps"));
    return Maps.open(QIODevice::ReadOnly) && Maps.readAll().contains("/imageformats/");
}

// Whether the pictures read whole with none of Qt's image plugins loaded;
// what went wrong goes to stderr.
bool ReadWithoutPlugins(const QStringList &Paths)
{
    bool Read = true;
    for (const QString &Path : Paths) {
        QImage Bitmap;
        LoadImageToBitmap(Bitmap, Path);
        if (Bitmap.size() != Pattern().size()) {
            std::fprintf(stderr, "%s was not read", qPrintable(Path));
            Read = false;
        }
    }
    if (ImagePluginsLoaded())
        std::fprintf(stderr, "image plugins loaded");
    return Read && !ImagePluginsLoaded();
}

// A skin's pictures are read at every start: a format found by its signature
// must not make Qt load (and ask) each of its image plugins. Checked in a
// process of its own, where no other test has read a picture.
TEST(PicUtilsDeathTest, APngAndABitmapAreReadWithoutLoadingImagePlugins)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir Dir;
    const QString Png = WritePictureWithMagick(Dir, "picture.bmp", Pattern(), "png");
    const QString Bmp = WritePictureWithMagick(Dir, "picture.png", Pattern(), "bmp");
    EXPECT_EXIT(std::_Exit(ReadWithoutPlugins({Png, Bmp}) ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(PicUtils, DecodesAWindowsMetafileFoundByContent)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "drawing.png", MetafileWithRectangle(20, qRgb(255, 0, 0)));
    QImage Bitmap;
    LoadImageToPicture(Bitmap, Path);
    ASSERT_EQ(Bitmap.size(), QSize(20, 20));
    EXPECT_EQ(Bitmap.pixel(10, 10), qRgb(255, 0, 0));
}

struct TextRow
{
    const char *Name;
    TextRecord Record;

    friend void PrintTo(const TextRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class MetafileTextRecords : public testing::TestWithParam<TextRow>
{};

TEST_P(MetafileTextRecords, DrawsItsLettersInsideTheirCell)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "text.wmf", MetafileWithText("MW", GetParam().Record));
    QImage Bitmap;
    LoadImageToPicture(Bitmap, Path);
    ASSERT_EQ(Bitmap.size(), MetafileTextPicture);
    int Dark = 0;
    for (int Y = 0; Y < Bitmap.height(); ++Y)
        for (int X = 0; X < Bitmap.width(); ++X) {
            const bool IsDark = qGray(Bitmap.pixel(X, Y)) < 96;
            if (MetafileText.contains(X, Y))
                Dark += IsDark;
            else
                EXPECT_FALSE(IsDark) << "outside the text's cell at " << X << "," << Y;
        }
    // Two capitals 32 pixels high cover far more than a tenth of their cell.
    EXPECT_GT(Dark, MetafileText.width() * MetafileText.height() / 10);
}

INSTANTIATE_TEST_SUITE_P(Records, MetafileTextRecords,
                         testing::Values(TextRow{"text_out", TextRecord::TextOut},
                                         TextRow{"ext_text_out", TextRecord::ExtTextOut}),
                         RowName());

// Alpha 0, 1, 128, 254, 255 with a colour stored under each.
QImage AlphaRamp()
{
    const int Alphas[] = {0, 1, 128, 254, 255};
    return MakePicture(5, 1, QImage::Format_ARGB32, [&](int X, int) { return qRgba(200, 100 + X, 50, Alphas[X]); });
}

TEST(PicUtils, ABitmapDropsAlphaAndKeepsTheStoredColours)
{
    QTemporaryDir Dir;
    const QString Path = WritePicture(Dir, "alpha.png", AlphaRamp(), "png");
    QImage Bitmap;
    LoadImageToBitmap(Bitmap, Path);
    ASSERT_EQ(Bitmap.format(), QImage::Format_RGB32);
    for (int X = 0; X < 5; ++X)
        EXPECT_EQ(Bitmap.pixel(X, 0), qRgb(200, 100 + X, 50)) << X;
}

struct AlphaRow
{
    const char *Name;
    const char *Format;

    friend void PrintTo(const AlphaRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class AlphaKept : public testing::TestWithParam<AlphaRow>
{};

TEST_P(AlphaKept, ThroughQtAndThroughGraphicsMagick)
{
    QTemporaryDir Dir;
    const QImage Ramp = AlphaRamp();
    const QString Path = WritePicture(Dir, "alpha.bin", Ramp, GetParam().Format);
    const QImage Picture = DecodeAlphaPicture(Path);
    ASSERT_EQ(Picture.format(), QImage::Format_ARGB32);
    for (int X = 0; X < 5; ++X) {
        EXPECT_EQ(qAlpha(Picture.pixel(X, 0)), qAlpha(Ramp.pixel(X, 0))) << X;
        // Colour under alpha 0 is whatever the file stores; check the rest.
        if (qAlpha(Ramp.pixel(X, 0)) > 0) {
            EXPECT_EQ(qRgb(qRed(Picture.pixel(X, 0)), qGreen(Picture.pixel(X, 0)), qBlue(Picture.pixel(X, 0))),
                      qRgb(200, 100 + X, 50))
                << X;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, AlphaKept,
                         testing::Values(AlphaRow{"png", "png"}, AlphaRow{"tga_run_length", "tga-rle"}), RowName());

TEST(PicUtils, APictureWithoutAlphaDecodesOpaque)
{
    QTemporaryDir Dir;
    for (const char *Format : {"bmp", "pcx"}) {
        const QString Path = WritePicture(Dir, QString("opaque.") + Format, Pattern(), Format);
        const QImage Picture = DecodeAlphaPicture(Path);
        ASSERT_FALSE(Picture.isNull()) << Format;
        EXPECT_EQ(Picture.pixel(2, 0), qRgba(0, 255, 0, 255)) << Format;
    }
}

struct MissingRow
{
    const char *Name;
    void (*Load)(QImage &, const QString &);
    const char *Operation;

    friend void PrintTo(const MissingRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class MissingFile : public testing::TestWithParam<MissingRow>
{};

TEST_P(MissingFile, ThrowsWithTheNameAndWhereItWasTestedAndKeepsTheTarget)
{
    const MissingRow &Row = GetParam();
    QTemporaryDir Dir;
    const QImage Before = SolidPicture(2, 2, qRgb(1, 2, 3));
    // An empty name, a name with nothing there, and a folder.
    for (const QString &Name : {QString(), Dir.filePath("nothing.png"), Dir.path()}) {
        QImage Target = Before;
        try {
            Row.Load(Target, Name);
            ADD_FAILURE() << "no exception for " << Name.toStdString();
        } catch (const ELumoError &Error) {
            const QRegularExpression Expected("^" + QRegularExpression::escape("File not found:" + Name + " src=")
                                              + "src/controls/PicUtils\\.cpp:" + Row.Operation + ":[0-9]+$");
            EXPECT_TRUE(Expected.match(Error.Message()).hasMatch()) << Error.what();
            EXPECT_EQ(QString::fromUtf8(Error.what()), Error.Message());
        }
        EXPECT_EQ(Target, Before);
    }
}

INSTANTIATE_TEST_SUITE_P(Loaders, MissingFile,
                         testing::Values(MissingRow{"bitmap", LoadImageToBitmap, "LoadImageToBitmap"},
                                         MissingRow{"picture", LoadImageToPicture, "LoadImageToPicture"}),
                         RowName());

TEST(PicUtils, AMissingFileDecodesToNothingWithoutAnError)
{
    QTemporaryDir Dir;
    EXPECT_TRUE(DecodeAlphaPicture(Dir.filePath("nothing.png")).isNull());
}

QByteArray TruncatedPng()
{
    QTemporaryDir Dir;
    QFile File(WritePicture(Dir, "whole.png", SolidPicture(64, 64, qRgb(5, 6, 7)), "png"));
    File.open(QIODevice::ReadOnly);
    return File.readAll().left(60);
}

// A BMP header claiming 60000 x 60000 pixels of 24 bits, and little else.
QByteArray HugeBmp()
{
    QByteArray Bytes(54, '\0');
    auto Put = [&](int At, quint32 Value, int Size) {
        for (int I = 0; I < Size; ++I)
            Bytes[At + I] = char((Value >> (8 * I)) & 0xFF);
    };
    Bytes[0] = 'B';
    Bytes[1] = 'M';
    Put(2, 54 + 16, 4);
    Put(10, 54, 4);
    Put(14, 40, 4);
    Put(18, 60000, 4);
    Put(22, 60000, 4);
    Put(26, 1, 2);
    Put(28, 24, 2);
    return Bytes + QByteArray(16, '\x7f');
}

// A run-length TGA header claiming 20000 x 20000 pixels, with a few runs.
QByteArray HugeTga()
{
    QByteArray Bytes(18, '\0');
    Bytes[2] = 10;
    Bytes[12] = char(20000 & 0xFF);
    Bytes[13] = char(20000 >> 8);
    Bytes[14] = char(20000 & 0xFF);
    Bytes[15] = char(20000 >> 8);
    Bytes[16] = 24;
    for (int I = 0; I < 64; ++I)
        Bytes += QByteArray("\xff\x01\x02\x03", 4);
    return Bytes;
}

// A PCX header claiming 40000 x 40000 pixels.
QByteArray HugePcx()
{
    QByteArray Bytes(128, '\0');
    Bytes[0] = 0x0A;
    Bytes[1] = 5;
    Bytes[2] = 1;
    Bytes[3] = 8;
    Bytes[8] = char(39999 & 0xFF);
    Bytes[9] = char(39999 >> 8);
    Bytes[10] = char(39999 & 0xFF);
    Bytes[11] = char(39999 >> 8);
    Bytes[65] = 1;
    Bytes[66] = char(40000 & 0xFF);
    Bytes[67] = char(40000 >> 8);
    for (int I = 0; I < 64; ++I)
        Bytes += QByteArray("\xc1\x05", 2);
    return Bytes;
}

struct DamagedRow
{
    const char *Name;
    QByteArray (*Bytes)();

    friend void PrintTo(const DamagedRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class DamagedFile : public testing::TestWithParam<DamagedRow>
{};

TEST_P(DamagedFile, EmptiesTheTargetWithoutAnError)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "damaged.png", GetParam().Bytes());
    QImage Bitmap = SolidPicture(2, 2, qRgb(1, 2, 3));
    EXPECT_NO_THROW(LoadImageToBitmap(Bitmap, Path));
    EXPECT_TRUE(Bitmap.isNull());
    EXPECT_TRUE(DecodeAlphaPicture(Path).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    testing::Values(
        DamagedRow{"empty", [] { return QByteArray(); }},
        DamagedRow{"text", [] { return QByteArray("not a picture at all\n"); }},
        DamagedRow{"truncated_png", TruncatedPng},
        // Drawing scripts and documents are not pictures here, even
        // though GraphicsMagick could render them.
        DamagedRow{"vector_script", [] { return QByteArray("viewbox 0 0 10 10\nfill red\nrectangle 0,0 10,10\n"); }},
        DamagedRow{"svg",
                   [] {
                       return QByteArray("<?xml version=\"1.0\"?>\n<svg "
                                         "xmlns=\"http://www.w3.org/2000/svg\" "
                                         "width=\"10\" height=\"10\"/>\n");
                   }},
        DamagedRow{"postscript", [] { return QByteArray("%!PS-Adobe-3.0\n%%BoundingBox: 0 0 10 10\nshowpage\n"); }},
        DamagedRow{"huge_bmp_header", HugeBmp}, DamagedRow{"huge_tga_header", HugeTga},
        DamagedRow{"huge_pcx_header", HugePcx}),
    RowName());

// The metafile of a red square with its first record claiming more words
// than the header's largest record.
QByteArray MetafileWithABizarreRecord()
{
    QByteArray Bytes = MetafileWithRectangle(20, qRgb(255, 0, 0));
    const int FirstRecord = 22 + 18; // after the placeable and the metafile header
    Bytes.replace(FirstRecord, 4, QByteArray("\xff\xff\xff\x7f", 4));
    return Bytes;
}

QByteArray MetafileCutShort()
{
    return MetafileWithRectangle(20, qRgb(255, 0, 0)).left(50);
}

class DamagedMetafile : public testing::TestWithParam<DamagedRow>
{};

TEST_P(DamagedMetafile, DecodesToNothingAndWritesNothingOnTheConsole)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "drawing.wmf", GetParam().Bytes());
    QImage Bitmap = SolidPicture(2, 2, qRgb(1, 2, 3));
    const QByteArray Output = ConsoleOutputOf([&] { LoadImageToBitmap(Bitmap, Path); });
    EXPECT_TRUE(Bitmap.isNull());
    EXPECT_EQ(Output.toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedMetafile,
                         testing::Values(DamagedRow{"record_larger_than_the_largest", MetafileWithABizarreRecord},
                                         DamagedRow{"cut_short", MetafileCutShort}),
                         RowName());

// Once GraphicsMagick has read a picture, a damaged TIFF for Qt's reader is no
// picture, as before: GraphicsMagick's handlers for libtiff's errors, which
// fail an assertion outside its own reads, must not be left in libtiff. (The
// picture fuzzer ended the process this way after some GraphicsMagick read.)
TEST(PicUtils, ADamagedTiffAfterGraphicsMagickHasStartedIsNoPicture)
{
    QTemporaryDir Dir;
    EXPECT_FALSE(DecodeAlphaPicture(WritePicture(Dir, "small.pcx", Pattern(), "pcx")).isNull());
    // A big-endian TIFF header whose first directory lies past the end.
    const QString Damaged = WriteBytes(Dir, "damaged.tif", QByteArray("MM\0*\r\n\x1a\n", 8));
    EXPECT_TRUE(DecodeAlphaPicture(Damaged).isNull());
}

// Metafiles of a few records, found by the picture fuzzer, that kept
// GraphicsMagick drawing for many seconds with the player waiting: records
// spanning thousands of pixels (a thin ellipse 16000 units wide, 20 s), which
// are refused before they are drawn, and a pen 2051 pixels wide on a canvas of
// 60 by 100 (12 s), whose drawing is stopped once it takes longer than any
// picture of a skin needs.
TEST(PicUtils, AMetafileThatTakesSecondsToDrawIsNoPicture)
{
    const struct
    {
        const char *Name;
        QByteArray Bytes;
    } Rows[] = {
        {"records_spanning_thousands_of_pixels",
         QByteArray("\x01\x00\x09\x00\x00\x03\x60\x00\x00\x00\x02\x00\x0b\x00\x00\x00\x00\x00\x04\x00\x00\x00\x03\x01"
                    "\x08\x00\x05\x00\x00\x00\x0b\x02\x00\x00\x00\x00\x05\x00\x00\x00\x0c\x02\x3c\x00\x64\x00\x07\x00"
                    "\x00\x00\xfc\x02\x00\x00\x40\x00\x80\x00\x00\x00\x04\x00\x00\x00\x2d\x01\x00\x00\x08\x00\x00\x00"
                    "\xfa\x02\x00\x00\x02\x00\x00\x00\xff\x00\x00\x00\x04\x00\x00\x00\x2d\x01\x01\x00\x07\x00\x00\x00"
                    "\x1b\x04\x32\x00\x5a\x00\x0a\x00\x0a\x00\x07\x00\x00\x00\x18\x04\x34\x00\x5f\x40\x05\x00\x05\x00"
                    "\x0a\x00\x00\x00\x24\x03\x03\x00\x00\x00\x00\x00\x32\x00\x1e\x00\x64\x00\x00\x00\x08\x00\x00\x00"
                    "\x25\x03\x02\x00\x00\x00\x3b\x00\x63\x00\x00\x00\x0b\x00\x00\x00\x17\x08\x28\x00\x50\x00\x14\x00"
                    "\x14\x00\x1e\x00\x50\x00\x1e\x00\x14\x00\x04\x00\x00\x00\xf0\x01\x01\x00\x03\x00\x00\x00\x00\x00",
                    192)},
        {"a_pen_wider_than_the_canvas",
         QByteArray("\x01\x00\x09\x00\x00\x03\x60\x00\x00\x00\x02\x00\x0b\x00\x00\x00\x00\x00\x04\x00\x00\x00\x03\x01"
                    "\x08\x00\x05\x00\x00\x00\x0b\x02\x00\x00\x00\x00\x05\x00\x00\x00\x0c\x02\x3c\x00\x64\x00\x07\x00"
                    "\x00\x00\xfc\x02\x00\x00\x40\x00\x80\x00\x00\x00\x04\x00\x00\x00\x2d\x01\x00\x00\x08\x00\x00\x00"
                    "\xfa\x02\x00\x00\x03\x08\x00\x00\xff\x00\x00\x00\x04\x00\x00\x00\x2d\x01\x01\x00\x07\x00\x00\x00"
                    "\x1b\x04\x30\x00\x5a\x00\x0a\x00\x0a\x00\x07\x00\x00\x00\x18\x04\x37\x00\x5f\x00\x05\x00\x05\x00"
                    "\x0a\x00\x00\x00\x24\x03\x03\x00\x00\x00\x00\x00\x32\x00\x1e\x00\x64\x00\x00\x00\x08\x00\x00\x00"
                    "\x25\x03\x02\x00\x00\x00\x3b\x00\x63\x00\x00\x00\x0b\x00\x00\x00\x17\x08\x28\x00\x50\x00\x14\x00"
                    "\x14\x00\x1e\x00\x50\x00\x01\x00\x00\x07\x04\x00\x00\x00\xf0\x01\x01\x00\x03\x00\x00\x00\x00\x00",
                    192)},
    };
    QTemporaryDir Dir;
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        EXPECT_TRUE(DecodeAlphaPicture(WriteBytes(Dir, "slow.wmf", Row.Bytes)).isNull());
    }
}

// Pictures loaded with the address space capped as `ulimit -v` caps it: a
// small one loads with little room to spare, and one that needs more than
// there is does not load, and the player goes on.
TEST(PicUtilsDeathTest, LoadsWithLittleMemoryAndFailsQuietlyWithTooLittle)
{
    if (!AddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be capped under AddressSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir Dir;
    const QString Small = WritePicture(Dir, "small.pcx", Pattern(), "pcx");
    // 200 MB of zeros, which no reader knows; GraphicsMagick gets them all.
    const QString Large = WriteBytes(Dir, "large.tga", {});
    ASSERT_TRUE(QFile::resize(Large, 200 * 1000 * 1000));
    // Run in a child process that ends without unwinding, so it removes the
    // folder itself.
    const auto LoadUnder = [&Dir](const QString &Path, QSize Expected) {
        if (!LimitAddressSpace(32 << 20))
            std::_Exit(2);
        QImage Bitmap = SolidPicture(2, 2, qRgb(1, 2, 3));
        LoadImageToBitmap(Bitmap, Path);
        const bool AsExpected = Bitmap.size() == Expected;
        Dir.remove();
        std::_Exit(AsExpected ? 0 : 1);
    };
    EXPECT_EXIT(LoadUnder(Small, Pattern().size()), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(LoadUnder(Large, QImage().size()), testing::ExitedWithCode(0), "");
}

TEST(PicUtils, AFifoIsNotReadSoNothingWaitsForAWriter)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("pipe.png");
    ASSERT_EQ(mkfifo(Path.toLocal8Bit().constData(), 0600), 0);
    QImage Bitmap = SolidPicture(2, 2, qRgb(1, 2, 3));
    LoadImageToBitmap(Bitmap, Path);
    EXPECT_TRUE(Bitmap.isNull());
}

TEST(PicUtils, LoadingAgainReplacesThePicture)
{
    QTemporaryDir Dir;
    QImage Bitmap;
    LoadImageToBitmap(Bitmap, WritePicture(Dir, "a.png", SolidPicture(3, 3, qRgb(1, 1, 1)), "png"));
    LoadImageToBitmap(Bitmap, WritePicture(Dir, "b.bmp", SolidPicture(2, 5, qRgb(9, 9, 9)), "bmp"));
    EXPECT_EQ(Bitmap.size(), QSize(2, 5));
    EXPECT_EQ(Bitmap.pixel(1, 4), qRgb(9, 9, 9));
}

} // namespace
