#include "controls/ForeignPictures.h"

#include "controls/PicUtils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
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

// The child says it is ready with this mark. A request is the file's name in
// UTF-8 after its length (32 bits, little end first). An answer is the mark,
// the picture's width and height (32 bits each, little end first), then its
// rows of ARGB32 pixels, top to bottom; a width and height of 0 is no picture.
constexpr char Mark[8] = {'T', 'O', 'V', 'I', 'P', 'I', 'C', '2'};
constexpr int HeaderBytes = sizeof(Mark) + 8;
// Longer than any path the system opens.
constexpr quint32 MaxNameBytes = 64 * 1024;
constexpr quint32 MaxSide = 32768;

// Moves all Size bytes with Transfer (read or write), however many calls it
// takes; false at the end of the file or on an error.
template <typename Pointer, typename Call>
bool Whole(Call Transfer, int Fd, Pointer Data, size_t Size)
{
    while (Size > 0) {
        const ssize_t Moved = Transfer(Fd, Data, Size);
        if (Moved < 0 && errno == EINTR)
            continue;
        if (Moved <= 0)
            return false;
        Data += Moved;
        Size -= size_t(Moved);
    }
    return true;
}

bool WriteAll(int Fd, const char *Data, size_t Size)
{
    return Whole(write, Fd, Data, Size);
}

bool ReadAll(int Fd, char *Data, size_t Size)
{
    return Whole(read, Fd, Data, Size);
}

bool WriteAnswer(int Fd, const QImage &Picture)
{
    char Header[HeaderBytes];
    memcpy(Header, Mark, sizeof(Mark));
    qToLittleEndian<quint32>(quint32(Picture.width()), Header + sizeof(Mark));
    qToLittleEndian<quint32>(quint32(Picture.height()), Header + sizeof(Mark) + 4);
    bool Written = WriteAll(Fd, Header, HeaderBytes);
    for (int Y = 0; Written && Y < Picture.height(); ++Y)
        Written = WriteAll(Fd, reinterpret_cast<const char *>(Picture.constScanLine(Y)), size_t(Picture.width()) * 4);
    return Written;
}

// The child's CPU time so far, in whole seconds rounded up.
rlim_t CpuSecondsUsed()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return rlim_t(Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec + 1);
}

// Reads Size bytes of the child's output into Data by Deadline.
bool ReadFromChild(QProcess &Child, char *Data, qint64 Size, const QDeadlineTimer &Deadline)
{
    while (Size > 0) {
        if (Child.bytesAvailable() == 0 && !Child.waitForReadyRead(int(Deadline.remainingTime())))
            return false;
        const qint64 Read = Child.read(Data, Size);
        if (Read < 0)
            return false;
        Data += Read;
        Size -= Read;
    }
    return true;
}

} // namespace

int ServeStandardStreams()
{
    // The answers have the standard output to themselves: whatever a library
    // prints goes to the standard error instead, and nothing started from here
    // inherits the answers.
    const int Answers = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (Answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 1;
    if (!WriteAll(Answers, Mark, sizeof(Mark)))
        return 1;
    for (;;) {
        char Length[4];
        if (!ReadAll(STDIN_FILENO, Length, sizeof(Length)))
            return 0;
        const auto NameBytes = qFromLittleEndian<quint32>(Length);
        if (NameBytes > MaxNameBytes)
            return 1;
        QByteArray Name(qsizetype(NameBytes), Qt::Uninitialized);
        if (!ReadAll(STDIN_FILENO, Name.data(), NameBytes))
            return 1;
        // Each picture gets its own seconds of CPU; the parent's clock
        // bounds the rest.
        rlimit Cpu{};
        getrlimit(RLIMIT_CPU, &Cpu);
        Cpu.rlim_cur = CpuSecondsUsed() + rlim_t(Seconds);
        if (Cpu.rlim_max != RLIM_INFINITY && Cpu.rlim_cur > Cpu.rlim_max)
            Cpu.rlim_cur = Cpu.rlim_max;
        setrlimit(RLIMIT_CPU, &Cpu);
        QImage Picture = DecodeWithMagick(QString::fromUtf8(Name)).convertToFormat(QImage::Format_ARGB32);
        if (Picture.width() > int(MaxSide) || Picture.height() > int(MaxSide))
            Picture = QImage();
        if (!WriteAnswer(Answers, Picture))
            return 1;
    }
}

ChildDecoder::ChildDecoder(QString Program) : Program(std::move(Program)) {}

ChildDecoder::~ChildDecoder()
{
    if (Installed)
        SetForeignPictureDecoder({});
    End();
}

void ChildDecoder::Install()
{
    Installed = true;
    SetForeignPictureDecoder([this](const QString &FileName) { return Decode(FileName); });
}

bool ChildDecoder::Start()
{
    Child = std::make_unique<QProcess>();
    Child->setProgram(Program);
    Child->setArguments({QString::fromLatin1(Option)});
    Child->setStandardErrorFile(QProcess::nullDevice());
    // After the fork, before the program starts: only system calls. The
    // child sets its CPU time for each picture itself.
    Child->setChildProcessModifier([] {
        const rlimit Cpu{rlim_t(Seconds), RLIM_INFINITY};
        setrlimit(RLIMIT_CPU, &Cpu);
        const rlimit Memory{rlim_t(MemoryBytes), rlim_t(MemoryBytes)};
        if (LimitMemory)
            setrlimit(RLIMIT_AS, &Memory);
        const rlimit NoCore{0, 0};
        setrlimit(RLIMIT_CORE, &NoCore);
    });
    Child->start(QIODevice::ReadWrite);
    char Ready[sizeof(Mark)];
    if (!Child->waitForStarted(Seconds * 1000)
        || !ReadFromChild(*Child, Ready, sizeof(Ready), QDeadlineTimer(Seconds * 1000))
        || memcmp(Ready, Mark, sizeof(Mark)) != 0) {
        Kill();
        return false;
    }
    // Pictures asked for before the event loop turns again share this child.
    // A child started again after one was killed posts its own end: ending
    // is done once, whoever asks.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            &EndContext, [this] { End(); }, Qt::QueuedConnection);
    return true;
}

void ChildDecoder::Kill()
{
    if (!Child)
        return;
    Child->kill();
    Child->waitForFinished(1000);
    Child.reset();
}

void ChildDecoder::End()
{
    if (!Child)
        return;
    Child->closeWriteChannel();
    if (!Child->waitForFinished(Seconds * 1000))
        Kill();
    Child.reset();
}

QImage ChildDecoder::Decode(const QString &FileName)
{
    const QByteArray Name = FileName.toUtf8();
    if (quint32(Name.size()) > MaxNameBytes)
        return {};
    // A child that ended while it waited is replaced before it is asked.
    if (Child && (Child->state() == QProcess::NotRunning || Child->waitForFinished(0)))
        Child.reset();
    if (!Child && !Start())
        return {};
    char Length[4];
    qToLittleEndian<quint32>(quint32(Name.size()), Length);
    const QDeadlineTimer Deadline(Seconds * 1000);
    char Header[HeaderBytes];
    if (Child->write(Length, sizeof(Length)) != sizeof(Length) || Child->write(Name) != Name.size()
        || !ReadFromChild(*Child, Header, HeaderBytes, Deadline) || memcmp(Header, Mark, sizeof(Mark)) != 0) {
        Kill();
        return {};
    }
    const auto Width = qFromLittleEndian<quint32>(Header + sizeof(Mark));
    const auto Height = qFromLittleEndian<quint32>(Header + sizeof(Mark) + 4);
    if (Width == 0 && Height == 0)
        return {};
    QImage Picture;
    if (Width > 0 && Height > 0 && Width <= MaxSide && Height <= MaxSide && qint64(Width) * Height * 4 <= MemoryBytes)
        Picture = QImage(int(Width), int(Height), QImage::Format_ARGB32);
    if (Picture.isNull()) {
        Kill();
        return {};
    }
    for (int Y = 0; Y < Picture.height(); ++Y) {
        if (!ReadFromChild(*Child, reinterpret_cast<char *>(Picture.scanLine(Y)), qint64(Width) * 4, Deadline)) {
            Kill();
            return {};
        }
    }
    return Picture;
}

} // namespace ForeignPictures
