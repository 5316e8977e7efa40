#include "controls/ForeignPictures.h"

#include "controls/PicUtils.h"

#include <QProcess>
#include <QtEndian>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace ForeignPictures {

namespace {

// AddressSanitizer reserves terabytes of address space as it starts: under it
// the child's memory is not limited.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool LimitMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool LimitMemory = false;
#else
constexpr bool LimitMemory = true;
#endif
#else
constexpr bool LimitMemory = true;
#endif

// A picture on the pipe: this mark, its width and height (32 bits, little
// end first), then its rows of ARGB32 pixels, top to bottom.
constexpr char Mark[8] = {'T', 'O', 'V', 'I', 'P', 'I', 'C', '1'};
constexpr int HeaderBytes = sizeof(Mark) + 8;

bool WriteAll(const char *Data, qsizetype Size)
{
    return std::fwrite(Data, 1, size_t(Size), stdout) == size_t(Size);
}

QImage Parse(const QByteArray &Output)
{
    if (Output.size() < HeaderBytes || !Output.startsWith(QByteArray(Mark, sizeof(Mark))))
        return {};
    const auto Width = qFromLittleEndian<quint32>(Output.constData() + sizeof(Mark));
    const auto Height = qFromLittleEndian<quint32>(Output.constData() + sizeof(Mark) + 4);
    if (Width == 0 || Height == 0 || Width > 32768 || Height > 32768
        || Output.size() - HeaderBytes != qint64(Width) * Height * 4)
        return {};
    QImage Picture(int(Width), int(Height), QImage::Format_ARGB32);
    if (Picture.isNull())
        return {};
    const char *Row = Output.constData() + HeaderBytes;
    for (int Y = 0; Y < Picture.height(); ++Y, Row += qsizetype(Width) * 4)
        memcpy(Picture.scanLine(Y), Row, size_t(Width) * 4);
    return Picture;
}

} // namespace

int DecodeToStandardOutput(const QString &FileName)
{
    const QImage Picture = DecodeWithMagick(FileName).convertToFormat(QImage::Format_ARGB32);
    if (Picture.isNull())
        return 1;
    char Header[HeaderBytes];
    memcpy(Header, Mark, sizeof(Mark));
    qToLittleEndian<quint32>(quint32(Picture.width()), Header + sizeof(Mark));
    qToLittleEndian<quint32>(quint32(Picture.height()), Header + sizeof(Mark) + 4);
    bool Written = WriteAll(Header, HeaderBytes);
    for (int Y = 0; Written && Y < Picture.height(); ++Y)
        Written = WriteAll(reinterpret_cast<const char *>(Picture.constScanLine(Y)), qsizetype(Picture.width()) * 4);
    return Written && std::fflush(stdout) == 0 ? 0 : 1;
}

QImage DecodeInChild(const QString &Program, const QString &FileName)
{
    QProcess Child;
    Child.setProgram(Program);
    Child.setArguments({QString::fromLatin1(Option), FileName});
    Child.setStandardInputFile(QProcess::nullDevice());
    Child.setStandardErrorFile(QProcess::nullDevice());
    // After the fork, before the program starts: only system calls.
    Child.setChildProcessModifier([] {
        const rlimit Cpu{rlim_t(Seconds), rlim_t(Seconds) + 1};
        setrlimit(RLIMIT_CPU, &Cpu);
        const rlimit Memory{rlim_t(MemoryBytes), rlim_t(MemoryBytes)};
        if (LimitMemory)
            setrlimit(RLIMIT_AS, &Memory);
        const rlimit NoCore{0, 0};
        setrlimit(RLIMIT_CORE, &NoCore);
    });
    Child.start(QIODevice::ReadOnly);
    if (!Child.waitForStarted(Seconds * 1000))
        return {};
    if (!Child.waitForFinished(Seconds * 1000)) {
        Child.kill();
        Child.waitForFinished(1000);
        return {};
    }
    if (Child.exitStatus() != QProcess::NormalExit || Child.exitCode() != 0)
        return {};
    return Parse(Child.readAllStandardOutput());
}

void UseChildProcess(const QString &Program)
{
    SetForeignPictureDecoder([Program](const QString &FileName) { return DecodeInChild(Program, FileName); });
}

} // namespace ForeignPictures
