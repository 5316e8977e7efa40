#include "ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringView>

// How the file is read, as the Windows profile functions read it:
// - lines end at '\n'; blanks (with '\r' and the DOS end-of-file mark ^Z) around a
//   line, a key and a value do not count;
// - "[name]" opens a section, the name running to the last ']' of the line; a '['
//   line without ']' is an ordinary line;
// - lines starting with ';' are comments; lines without '=' and lines with an empty
//   key name hold no key; keys before the first section belong to none;
// - of sections that share a name (ignoring case) only the first counts, for
//   lookups and for the key list alike; later ones are skipped whole;
// - within a section, keys that share a name all appear in the key list, and a
//   lookup finds the first of them.
// Section names are trimmed as well, which Windows does not do; a publisher who
// writes "[ Video ]" means the Video section.

namespace {

bool IsProfileBlank(QChar C)
{
    return C.isSpace() || C.unicode() == 0x1A;
}

QStringView TrimmedView(QStringView Text)
{
    qsizetype Begin = 0;
    qsizetype End = Text.size();
    while (Begin < End && IsProfileBlank(Text[Begin]))
        ++Begin;
    while (End > Begin && IsProfileBlank(Text[End - 1]))
        --End;
    return Text.sliced(Begin, End - Begin);
}

QString FoldedName(QStringView Name)
{
    return TrimmedView(Name).toString().toCaseFolded();
}

// A value wrapped in one matching pair of quotes reads without them; then it is cut
// to the length a profile reader's buffer holds, never inside a surrogate pair.
QString ValueAsRead(QStringView Raw)
{
    if (Raw.size() >= 2 && (Raw.front() == u'"' || Raw.front() == u'\'') && Raw.back() == Raw.front())
        Raw = Raw.sliced(1, Raw.size() - 2);
    if (Raw.size() > ProfileFile::MaxValueLength) {
        qsizetype Length = ProfileFile::MaxValueLength;
        if (Raw[Length - 1].isHighSurrogate())
            --Length;
        Raw = Raw.first(Length);
    }
    return Raw.toString();
}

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
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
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
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString Text = Utf8.decode(Body);
    if (!Utf8.hasError())
        return Text;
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

ProfileFile::ProfileFile(const QString &FileName)
    : FFileName(FileName)
{
    // Only regular files: opening a pipe or a device could block or never end.
    const QFileInfo Info(FileName);
    if (!Info.isFile() || Info.size() > MaxFileSize)
        return;
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return;
    // The file may have grown since it was measured.
    const QByteArray Bytes = File.read(MaxFileSize + 1);
    if (Bytes.size() > MaxFileSize)
        return;
    Parse(DecodeProfileText(Bytes));
}

void ProfileFile::Parse(const QString &Text)
{
    const QStringView All(Text);
    SectionData *Current = nullptr;
    qsizetype Pos = 0;
    while (Pos < All.size()) {
        qsizetype LineEnd = All.indexOf(u'\n', Pos);
        if (LineEnd < 0)
            LineEnd = All.size();
        // Every search below stays inside the line, so reading is linear in the file.
        const QStringView Line = TrimmedView(All.sliced(Pos, LineEnd - Pos));
        Pos = LineEnd + 1;
        if (Line.isEmpty() || Line.front() == u';')
            continue;

        if (Line.front() == u'[') {
            const qsizetype Close = Line.lastIndexOf(u']');
            if (Close > 0) {
                const QString Name = FoldedName(Line.sliced(1, Close - 1));
                Current = nullptr;
                if (!Name.isEmpty() && !FSectionIndex.contains(Name)) {
                    FSectionIndex.insert(Name, FSections.size());
                    Current = &FSections.emplace_back();
                }
                continue;
            }
        }

        const qsizetype Equals = Line.indexOf(u'=');
        if (Equals < 0 || !Current)
            continue;
        const QStringView Key = TrimmedView(Line.first(Equals));
        if (Key.isEmpty())
            continue;
        const QString Folded = Key.toString().toCaseFolded();
        if (!Current->Index.contains(Folded))
            Current->Index.insert(Folded, Current->Keys.size());
        Current->Keys.append({Key.toString(), ValueAsRead(TrimmedView(Line.sliced(Equals + 1)))});
    }
}

const ProfileFile::SectionData *ProfileFile::FindSection(const QString &Name) const
{
    const auto Found = FSectionIndex.constFind(FoldedName(Name));
    return Found == FSectionIndex.cend() ? nullptr : &FSections[*Found];
}

const ProfileFile::KeyData *ProfileFile::FindKey(const QString &SectionName, const QString &Key) const
{
    const SectionData *Found = FindSection(SectionName);
    if (!Found)
        return nullptr;
    const auto At = Found->Index.constFind(FoldedName(Key));
    return At == Found->Index.cend() ? nullptr : &Found->Keys[*At];
}

QString ProfileFile::ReadString(const QString &Section, const QString &Key, const QString &Default) const
{
    const KeyData *Found = FindKey(Section, Key);
    return Found ? Found->Value : Default;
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
    QStringList Names;
    const SectionData *Found = FindSection(Section);
    if (!Found)
        return Names;
    // Each name is measured as the single-byte Windows code page stores it: one byte
    // per UTF-16 unit, which is exact for every character Windows-1252 holds. A name
    // that does not fit whole is lost with all after it; Windows would keep a cut-off
    // stump of it, naming a video that does not exist.
    qsizetype Used = 1; // the terminator of the list
    for (const KeyData &Key : Found->Keys) {
        Used += Key.Name.size() + 1;
        if (Used > KeyListBytes)
            break;
        Names.append(Key.Name);
    }
    return Names;
}

QString ProfileFile::FileName() const
{
    return FFileName;
}
