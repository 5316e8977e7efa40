#include "controls/PicUtils.h"

#include "controls/ELumoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <Magick++.h>
#include <magick/api.h>
#include <tiffio.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <source_location>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Qt's allocation limit (MB) also bounds what we hand to GraphicsMagick, so a
// header that claims a huge size fails the same way whichever reader meets it.
qint64 AllocationLimitBytes()
{
    const int Megabytes = QImageReader::allocationLimit();
    return Megabytes > 0 ? qint64(Megabytes) * 1024 * 1024 : qint64(256) * 1024 * 1024;
}

// The largest metafile, in pixels on a side, that is drawn: larger than any
// picture of a skin or a splash.
constexpr size_t MaxMetafileSide = 2048;

// A font map may name its fonts relative to its own folder (the one of a
// portable folder does); GraphicsMagick opens them as written, so such names
// are made absolute once, against the folder the map was read from.
void ResolveFontPathsOfTheMap()
{
    MagickLib::ExceptionInfo Exception;
    MagickLib::GetExceptionInfo(&Exception);
    auto *Type = const_cast<MagickLib::TypeInfo *>(MagickLib::GetTypeInfo("*", &Exception));
    for (; Type; Type = Type->next) {
        if (!Type->path)
            continue;
        const QString Folder = QFileInfo(QFile::decodeName(Type->path)).absolutePath();
        for (char **Name : {&Type->glyphs, &Type->metrics}) {
            if (*Name && **Name && QFileInfo(QFile::decodeName(*Name)).isRelative())
                MagickLib::CloneString(Name, QFile::encodeName(Folder + u'/' + QFile::decodeName(*Name)).constData());
        }
    }
    MagickLib::DestroyExceptionInfo(&Exception);
}

void InitializeMagickOnce()
{
    static std::once_flag Once;
    std::call_once(Once, [] {
        Magick::InitializeMagick(nullptr);
        ResolveFontPathsOfTheMap();
        const qint64 Bytes = AllocationLimitBytes();
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, Bytes / 4);
        MagickLib::SetMagickResourceLimit(MagickLib::MemoryResource, Bytes * 2);
        // Never spill a pixel cache to disk: decoding must not write files.
        MagickLib::SetMagickResourceLimit(MagickLib::DiskResource, 0);
        MagickLib::SetMagickResourceLimit(MagickLib::MapResource, Bytes * 2);
        MagickLib::SetMagickResourceLimit(MagickLib::ThreadsResource, 1);
    });
}

QImage FromMagick(Magick::Image &Image)
{
    const int Width = static_cast<int>(Image.columns());
    const int Height = static_cast<int>(Image.rows());
    QImage Result(Width, Height, QImage::Format_ARGB32);
    if (Result.isNull())
        return {};
    // QImage keeps ARGB32 as native 32-bit words; on little-endian machines
    // their bytes run B, G, R, A.
    const std::string Map = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRA" : "ARGB";
    for (int Row = 0; Row < Height; ++Row)
        Image.write(0, Row, Width, 1, Map, Magick::CharPixel, Result.scanLine(Row));
    // GraphicsMagick reports no alpha for images without a matte channel.
    if (!Image.matte())
        for (int Row = 0; Row < Height; ++Row) {
            QRgb *Line = reinterpret_cast<QRgb *>(Result.scanLine(Row));
            for (int Col = 0; Col < Width; ++Col)
                Line[Col] |= 0xFF000000;
        }
    return Result;
}

// A placeable metafile's key, or the header of a plain one (in memory or on
// disk, nine words long).
bool LooksLikeMetafile(const QByteArray &Data)
{
    return Data.startsWith(QByteArrayLiteral("\xD7\xCD\xC6\x9A"))
           || Data.startsWith(QByteArrayLiteral("\x01\x00\x09\x00"))
           || Data.startsWith(QByteArrayLiteral("\x02\x00\x09\x00"));
}

// The little-endian 16-bit word of Data at At; 0 past its end.
qint16 MetafileWord(const QByteArray &Data, qsizetype At)
{
    return At + 2 <= Data.size() ? qint16(quint8(Data[At]) | quint8(Data[At + 1]) << 8) : qint16(0);
}

// A metafile's window, as its header and its records set it.
struct MetafileWindow
{
    int OriginX = 0, OriginY = 0, ExtentX = 0, ExtentY = 0;

    bool IsSet() const { return ExtentX != 0 && ExtentY != 0; }
    // Within the window's extent of it on each side, whichever way its axes
    // run; anywhere while no window is set.
    bool Holds(int X, int Y) const
    {
        const auto Near = [](int Value, int Origin, int Extent) {
            const int Span = qAbs(Extent);
            return Value >= qMin(Origin, Origin + Extent) - Span && Value <= qMax(Origin, Origin + Extent) + Span;
        };
        return !IsSet() || (Near(X, OriginX, ExtentX) && Near(Y, OriginY, ExtentY));
    }
};

// Whether one record of a metafile keeps to Window, which a record that sets
// the window changes. Parameter(Index) reads the record's Count parameters.
template <typename Reader>
bool RecordStaysInside(int Function, int Count, const Reader &Parameter, MetafileWindow &Window)
{
    switch (Function) {
    case 0x020B: // SetWindowOrg(y, x)
        Window.OriginY = Parameter(0), Window.OriginX = Parameter(1);
        return true;
    case 0x020C: // SetWindowExt(y, x)
        Window.ExtentY = Parameter(0), Window.ExtentX = Parameter(1);
        return true;
    case 0x02FA: // CreatePenIndirect(style, width, ...)
        return !Window.IsSet() || Parameter(1) <= qMax(qAbs(Window.ExtentX), qAbs(Window.ExtentY));
    case 0x0213: // LineTo, MoveTo, Rectangle, Ellipse, RoundRect, Arc, Pie, Chord:
    case 0x0214: // (y, x) pairs, last first
    case 0x041B:
    case 0x0418:
    case 0x061C:
    case 0x0817:
    case 0x081A:
    case 0x0830:
        for (int Index = Function == 0x061C ? 2 : 0; Index + 1 < Count; Index += 2)
            if (!Window.Holds(Parameter(Index + 1), Parameter(Index)))
                return false;
        return true;
    case 0x0324: // Polygon, Polyline: a count, then (x, y) pairs
    case 0x0325:
    case 0x0538: // PolyPolygon: a count of polygons, their counts, then the points
    {
        const int Skip = Function == 0x0538 ? 1 + qMax(0, Parameter(0)) : 1;
        for (int Index = Skip; Index + 1 < Count; Index += 2)
            if (!Window.Holds(Parameter(Index), Parameter(Index + 1)))
                return false;
        return true;
    }
    default: return true;
    }
}

// Whether a metafile draws inside its own window: every point of its shapes
// within the window's extent of it on each side, and no pen wider than the
// window. GraphicsMagick gives no way to stop a drawing, and shapes thousands
// of units outside their window, or a pen thousands of units wide, keep it
// busy for many seconds, with the player waiting. A metafile without a window
// (neither set nor a placeable one's box) is judged by its size alone.
bool MetafileStaysInItsWindow(const QByteArray &Data)
{
    const auto Word = [&Data](qsizetype At) { return MetafileWord(Data, At); };
    MetafileWindow Window;
    // A placeable metafile's own header comes before the plain one; its
    // bounding box is the window until a record sets one.
    qsizetype At = 0;
    if (Data.startsWith(QByteArrayLiteral("\xD7\xCD\xC6\x9A"))) {
        Window.OriginX = Word(6), Window.OriginY = Word(8);
        Window.ExtentX = Word(10) - Window.OriginX, Window.ExtentY = Word(12) - Window.OriginY;
        At = 22;
    }
    At += 2 * quint16(Word(At + 2));
    while (At + 6 <= Data.size()) {
        const quint32 Words = quint32(quint16(Word(At))) | quint32(quint16(Word(At + 2))) << 16;
        if (Words < 3 || Words > quint32(Data.size() - At) / 2)
            break;
        const qsizetype First = At + 6;
        const auto Parameter = [&](int Index) { return int(Word(First + 2 * Index)); };
        if (!RecordStaysInside(quint16(Word(At + 4)), int(Words) - 3, Parameter, Window))
            return false;
        At += 2 * qsizetype(Words);
    }
    return true;
}

// libwmf reports a damaged metafile on the console itself, on standard output
// and standard error, whatever GraphicsMagick's quiet flag says, and
// GraphicsMagick gives it no way to stop. While one lives, both descriptors
// point at /dev/null. That silences the whole process for the milliseconds a
// metafile takes to decode: a line another thread writes then is lost.
class ConsoleSilenced
{
public:
    ConsoleSilenced()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const int Null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (Null < 0)
            return;
        for (const int Descriptor : {STDOUT_FILENO, STDERR_FILENO}) {
            Saved[Descriptor - 1] = fcntl(Descriptor, F_DUPFD_CLOEXEC, 3);
            if (Saved[Descriptor - 1] >= 0)
                dup2(Null, Descriptor);
        }
        close(Null);
    }
    ~ConsoleSilenced()
    {
        // What the library left in stdio's buffers goes to /dev/null too.
        std::fflush(stdout);
        std::fflush(stderr);
        for (const int Descriptor : {STDOUT_FILENO, STDERR_FILENO})
            if (Saved[Descriptor - 1] >= 0) {
                dup2(Saved[Descriptor - 1], Descriptor);
                close(Saved[Descriptor - 1]);
            }
    }
    ConsoleSilenced(const ConsoleSilenced &) = delete;
    ConsoleSilenced &operator=(const ConsoleSilenced &) = delete;

private:
    int Saved[2] = {-1, -1};
};

// GraphicsMagick may put its own error and warning handlers into libtiff
// (the library is shared with Qt's TIFF reader) while it decodes, and leave
// them there; they fail an assertion when they run outside a read of its own,
// so Qt's reader meeting a damaged TIFF afterwards ended the process. While
// one lives, libtiff's handlers are kept and then put back as they were.
class TiffHandlersKept
{
public:
    TiffHandlersKept()
        : Errors(TIFFSetErrorHandler(nullptr)), Warnings(TIFFSetWarningHandler(nullptr)),
          ErrorsExt(TIFFSetErrorHandlerExt(nullptr)), WarningsExt(TIFFSetWarningHandlerExt(nullptr))
    {
        Restore();
    }
    ~TiffHandlersKept() { Restore(); }
    TiffHandlersKept(const TiffHandlersKept &) = delete;
    TiffHandlersKept &operator=(const TiffHandlersKept &) = delete;

private:
    void Restore()
    {
        TIFFSetErrorHandler(Errors);
        TIFFSetWarningHandler(Warnings);
        TIFFSetErrorHandlerExt(ErrorsExt);
        TIFFSetWarningHandlerExt(WarningsExt);
    }
    TIFFErrorHandler Errors;
    TIFFErrorHandler Warnings;
    TIFFErrorHandlerExt ErrorsExt;
    TIFFErrorHandlerExt WarningsExt;
};

// GraphicsMagick gets the bytes, never the file name: a name would be parsed
// for format prefixes and frame ranges. Each reader we need is named with a
// "FORMAT:" prefix, which stops GraphicsMagick from choosing one by itself:
// left to itself it also takes scripts and documents (MVG, SVG, PostScript)
// that read other files or start other programs. TGA has no signature and
// accepts the most, so it comes last.
QImage DecodeHere(const QString &FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    // What the file holds, up to the limit: a read reserves all it may take.
    const QByteArray Data = File.read(qMin(File.size(), AllocationLimitBytes()));
    if (Data.isEmpty())
        return {};
    const TiffHandlersKept Kept;
    InitializeMagickOnce();
    for (const std::string Format : {"PCX", "WMF", "TGA"}) {
        // The metafile library complains on the console about anything else.
        if (Format == "WMF" && !(LooksLikeMetafile(Data) && MetafileStaysInItsWindow(Data)))
            continue;
        try {
            Magick::Blob Blob(Data.constData(), static_cast<size_t>(Data.size()));
            Magick::Image Image;
            Image.quiet(true);
            Image.magick(Format);
            Image.fileName(Format + ":");
            std::optional<ConsoleSilenced> Silenced;
            if (Format == "WMF") {
                Silenced.emplace();
                // A metafile is drawn at the size its records span, and a
                // drawing across a canvas of thousands of pixels takes
                // GraphicsMagick many seconds: larger ones are refused before
                // they are drawn.
                Image.ping(Blob);
                if (Image.columns() > MaxMetafileSide || Image.rows() > MaxMetafileSide)
                    continue;
            }
            Image.read(Blob);
            if (Image.columns() > 0 && Image.rows() > 0)
                return FromMagick(Image);
        } catch (const Magick::Exception &) {
            // Not this format, or damaged: try the next; none gives an empty picture.
        }
    }
    return {};
}

namespace {

// The format whose signature opens the file, for the formats that have one;
// empty for the others (TGA, ICO, CUR, WBMP) and for unknown files.
QByteArray SignedFormat(QIODevice *Device)
{
    if (!Device || !Device->open(QIODevice::ReadOnly))
        return {};
    const QByteArray Head = Device->peek(12);
    Device->close();
    static const struct
    {
        QByteArrayView Signature;
        const char *Format;
    } Signatures[] = {
        {"\x89PNG\r\n\x1a\n", "png"},
        {"\xff\xd8\xff", "jpeg"},
        {"GIF8", "gif"},
        {"BM", "bmp"},
        {QByteArrayView("II*\0", 4), "tiff"},
        {QByteArrayView("MM\0*", 4), "tiff"},
    };
    for (const auto &Entry : Signatures) {
        if (Head.startsWith(Entry.Signature))
            return Entry.Format;
    }
    if (Head.startsWith("RIFF") && Head.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

} // namespace

std::function<QImage(const QString &)> &ForeignDecoder()
{
    static std::function<QImage(const QString &)> Decoder;
    return Decoder;
}

QImage Decode(const QString &FileName)
{
    // Only regular files are read: a FIFO or a device would block or never end.
    if (!QFileInfo(FileName).isFile())
        return {};
    QImageReader Reader(FileName);
    // A format known by its signature is read by its own reader; asking Qt to
    // detect one loads every image plugin it has, to ask each.
    const QByteArray Signed = SignedFormat(Reader.device());
    if (Signed.isEmpty())
        Reader.setDecideFormatFromContent(true);
    else {
        Reader.setFormat(Signed);
        Reader.setAutoDetectImageFormat(false);
    }
    // The formats a skin may use; whatever other plugins Qt has (SVG, XPM...)
    // stay out, so every machine reads the same files.
    static const QList<QByteArray> Readable = {"png", "jpeg", "bmp", "gif", "ico", "cur", "tiff", "tga", "webp"};
    // Qt's readers for these have no real signature to go by: its ICO and
    // WBMP readers claim TGA files, and its TGA reader knows no run-length
    // coding. When they fail, GraphicsMagick tries.
    static const QList<QByteArray> Unsigned = {"tga", "ico", "cur", "wbmp"};
    const QByteArray Format = Reader.format();
    if (Readable.contains(Format)) {
        QImage Image = Reader.read();
        // A format found by its signature and refused (damaged, or larger than
        // the allocation limit) stays refused; one that this Qt has no reader
        // for goes to GraphicsMagick.
        const bool NoReader = Reader.error() == QImageReader::UnsupportedFormatError;
        if (!Image.isNull() || (!Unsigned.contains(Format) && !NoReader))
            return Image;
    } else if (!Format.isEmpty() && !Unsigned.contains(Format)) {
        return {};
    }
    return ForeignDecoder() ? ForeignDecoder()(FileName) : DecodeHere(FileName);
}

// A picture that needs more memory than the process can have does not load,
// like a damaged one, and the player goes on: the allocation failure is
// dropped here.
QImage DecodeAs(const QString &FileName, QImage::Format Format)
{
    try {
        const QImage Image = Decode(FileName);
        return Image.isNull() ? Image : Image.convertToFormat(Format);
    } catch (const std::bad_alloc &) {
        return {};
    }
}

// The path the build recorded for this file, from the source folder on.
QString SourcePath(const std::source_location &Where)
{
    const std::string_view Path = Where.file_name();
    const size_t Src = Path.rfind("src/");
    return QString::fromUtf8(Src == std::string_view::npos ? Path : Path.substr(Src));
}

void Load(QImage &Target, const QString &FileName, const char *Operation)
{
    if (const auto Where = std::source_location::current(); !FileExists(FileName))
        throw ELumoError("File not found:" + FileName + " src=" + SourcePath(Where) + ":" + Operation + ":"
                         + QString::number(Where.line()));
    Target = DecodeAs(FileName, QImage::Format_RGB32);
}

} // namespace

void SetForeignPictureDecoder(std::function<QImage(const QString &FileName)> Decoder)
{
    ForeignDecoder() = std::move(Decoder);
}

QImage DecodeWithMagick(const QString &FileName)
{
    return DecodeHere(FileName);
}

void UseBundledFontMap(const char *Argv0)
{
    QString Executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (Executable.isEmpty())
        Executable = QFile::decodeName(Argv0);
    // Beside an installed player, in the build tree, and where the player was
    // installed, for a binary that a publisher copied into a package folder.
    const QString Folders[] = {QFileInfo(Executable).absolutePath() + QStringLiteral("/../" TOVI_MAGICK_DIR),
                               QFileInfo(Executable).absolutePath() + QStringLiteral("/lib/magick"),
                               QStringLiteral(TOVI_MAGICK_BUILD_DIR), QStringLiteral(TOVI_MAGICK_INSTALL_DIR)};
    for (const QString &Folder : Folders) {
        if (QFileInfo(Folder + QStringLiteral("/type.mgk")).isFile()) {
            const QByteArray Previous = qgetenv("MAGICK_CONFIGURE_PATH");
            qputenv("MAGICK_CONFIGURE_PATH",
                    QFile::encodeName(QDir::cleanPath(Folder)) + (Previous.isEmpty() ? QByteArray() : ":" + Previous));
            return;
        }
    }
}

bool FileExists(const QString &FileName)
{
    const QFileInfo Info(FileName);
    return Info.exists() && !Info.isDir();
}

void LoadImageToBitmap(QImage &Bitmap, const QString &FileName)
{
    Load(Bitmap, FileName, "LoadImageToBitmap");
}

void LoadImageToPicture(QImage &Picture, const QString &FileName)
{
    Load(Picture, FileName, "LoadImageToPicture");
}

QString HighResolutionVariant(const QString &Path)
{
    const QFileInfo File(Path);
    const QString Suffix = File.suffix();
    const QString Name =
        File.completeBaseName() + QStringLiteral("@2x") + (Suffix.isEmpty() ? QString() : u'.' + Suffix);
    const QString Variant = File.dir().filePath(Name);
    return QFileInfo(Variant).isFile() ? Variant : QString();
}

TScalablePicture WithHighResolutionVariant(QImage Original, const QString &Path,
                                           const std::function<QImage(const QString &)> &Decode)
{
    const QString Variant = HighResolutionVariant(Path);
    if (Variant.isEmpty())
        return TScalablePicture(std::move(Original));
    return TScalablePicture(std::move(Original), [Variant, Decode] { return Decode(Variant); });
}

TScalablePicture DecodeScalableAlphaPicture(const QString &FileName)
{
    return WithHighResolutionVariant(DecodeAlphaPicture(FileName), FileName, DecodeAlphaPicture);
}

QImage DecodeAlphaPicture(const QString &FileName)
{
    return DecodeAs(FileName, QImage::Format_ARGB32);
}
