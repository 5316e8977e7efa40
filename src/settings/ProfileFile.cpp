#include "settings/ProfileFile.h"

#include "settings/ProfileText.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>
#include <QStringView>

namespace {

QString DecodeUtf16Le(QByteArrayView Bytes)
{
    // A trailing odd byte is not a character and is dropped.
    QString Text(Bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const auto Low = static_cast<unsigned char>(Bytes[2 * I]);
        const auto High = static_cast<unsigned char>(Bytes[2 * I + 1]);
        Text[I] = QChar(static_cast<char16_t>(Low | (High << 8)));
    }
    return Text;
}

QString DecodeWindows1252(QByteArrayView Bytes)
{
    // 0x80..0x9F; the five bytes the code page leaves undefined map to the C1
    // controls of the same number, as Windows maps them.
    static constexpr char16_t High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString Text(Bytes.size(), Qt::Uninitialized);
    for (qsizetype I = 0; I < Bytes.size(); ++I) {
        const auto Byte = static_cast<unsigned char>(Bytes[I]);
        Text[I] = QChar(Byte >= 0x80 && Byte < 0xA0 ? High[Byte - 0x80] : char16_t(Byte));
    }
    return Text;
}

int HexDigit(QChar C)
{
    const char16_t U = C.unicode();
    if (U >= u'0' && U <= u'9')
        return U - u'0';
    if (U >= u'a' && U <= u'f')
        return U - u'a' + 10;
    if (U >= u'A' && U <= u'F')
        return U - u'A' + 10;
    return -1;
}

} // namespace

QString DecodeProfileText(const QByteArray &Bytes)
{
    QByteArrayView Body(Bytes);
    if (Body.startsWith("\xFF\xFE"))
        return DecodeUtf16Le(Body.sliced(2));
    if (Body.startsWith("\xEF\xBB\xBF"))
        Body = Body.sliced(3);
    {
        QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString Text = Utf8.decode(Body);
        if (!Utf8.hasError())
            return Text;
    } // the text that was not UTF-8 goes before the next one is made
    return DecodeWindows1252(Body);
}

bool ParseProfileInteger(const QString &Text, int &Value)
{
    qsizetype I = 0;
    const qsizetype Size = Text.size();
    bool Negative = false;
    if (I < Size && (Text[I] == u'+' || Text[I] == u'-')) {
        Negative = Text[I] == u'-';
        ++I;
    }
    int Base = 10;
    if (I < Size && Text[I] == u'$') {
        Base = 16;
        ++I;
    } else if (I + 1 < Size && Text[I] == u'0' && (Text[I + 1] == u'x' || Text[I + 1] == u'X')) {
        Base = 16;
        I += 2;
    }
    if (I == Size)
        return false;
    // Hexadecimal writes the 32-bit pattern ($FFFFFFFF is -1), as the original
    // toolkit's integer reader took it; decimal must fit the signed range.
    const quint64 Limit = Base == 16 ? 0xFFFFFFFFull : (Negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 Magnitude = 0;
    for (; I < Size; ++I) {
        const int Digit = HexDigit(Text[I]);
        if (Digit < 0 || Digit >= Base)
            return false;
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > Limit)
            return false;
    }
    auto Bits = static_cast<quint32>(Magnitude);
    if (Negative)
        Bits = 0u - Bits;
    Value = static_cast<int>(Bits);
    return true;
}

namespace {

// The bytes of a regular file of at most MaxFileSize bytes, as many as it held
// when it was opened; nothing for anything else.
QByteArray SettingsBytes(const QString &FileName)
{
    // Only regular files: opening a pipe or a device could block or never end.
    if (!QFileInfo(FileName).isFile())
        return {};
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const qint64 Size = File.size();
    return Size > 0 && Size <= ProfileFile::MaxFileSize ? File.read(Size) : QByteArray();
}

// The text of the last bytes read, kept with them: every reader reads the file
// again, so a change is seen at the next use, but bytes that did not change
// are not decoded and indexed again.
std::shared_ptr<const ProfileText> TextOf(const QByteArray &Bytes)
{
    static const auto Empty = std::make_shared<const ProfileText>(QString());
    if (Bytes.isEmpty())
        return Empty;
    static QMutex Lock;
    static QByteArray LastBytes;
    static std::shared_ptr<const ProfileText> LastText;
    const QMutexLocker Locked(&Lock);
    if (!LastText || Bytes != LastBytes) {
        // The old text goes before the new one is made.
        LastText.reset();
        LastBytes = Bytes;
        LastText = std::make_shared<const ProfileText>(DecodeProfileText(Bytes));
    }
    return LastText;
}

} // namespace

ProfileFile::ProfileFile(const QString &FileName) : ProfileFile(FileName, SettingsBytes(FileName)) {}

ProfileFile::ProfileFile(const QString &FileName, const QByteArray &Bytes)
    : FFileName(FileName), FText(TextOf(Bytes.size() <= MaxFileSize ? Bytes : QByteArray()))
{}

QString ProfileFile::ReadString(const QString &Section, const QString &Key, const QString &Default) const
{
    return FText->Value(Section, Key).value_or(Default);
}

int ProfileFile::ReadInteger(const QString &Section, const QString &Key, int Default) const
{
    int Value = 0;
    return ParseProfileInteger(ReadString(Section, Key, QString()), Value) ? Value : Default;
}

bool ProfileFile::ReadBool(const QString &Section, const QString &Key, bool Default) const
{
    int Value = 0;
    return ParseProfileInteger(ReadString(Section, Key, QString()), Value) ? Value != 0 : Default;
}

QStringList ProfileFile::ReadSection(const QString &Section) const
{
    // Each name is measured as the single-byte Windows code page stores it: one byte
    // per UTF-16 unit, which is exact for every character Windows-1252 holds. A name
    // that does not fit whole is lost with all after it; Windows would keep a cut-off
    // stump of it, naming a video that does not exist.
    QStringList Names;
    qsizetype Used = 1; // the terminator of the list
    FText->ForEachKeyName(Section, [&](QStringView Name) {
        Used += Name.size() + 1;
        if (Used > KeyListBytes)
            return false;
        Names.append(Name.toString());
        return true;
    });
    return Names;
}

QString ProfileFile::FileName() const
{
    return FFileName;
}
