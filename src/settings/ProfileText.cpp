#include "settings/ProfileText.h"

#include "settings/ProfileFile.h"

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

inline bool IsProfileBlank(QChar C)
{
    // Most characters of a settings file are visible ASCII: they go quickly.
    if (C.unicode() > u' ' && C.unicode() < 0x7F)
        return false;
    return C.isSpace() || C.unicode() == 0x1A;
}

inline QStringView TrimmedView(QStringView Text)
{
    qsizetype Begin = 0;
    qsizetype End = Text.size();
    while (Begin < End && IsProfileBlank(Text[Begin]))
        ++Begin;
    while (End > Begin && IsProfileBlank(Text[End - 1]))
        --End;
    return Text.sliced(Begin, End - Begin);
}

// Where Character first comes in Text, or Text's size. A plain loop: most
// lines are short, and a library search costs more to start than to run.
qsizetype Until(QStringView Text, char16_t Character)
{
    qsizetype At = 0;
    while (At < Text.size() && Text[At] != Character)
        ++At;
    return At;
}

// The line that starts at Pos, trimmed; Pos moves to the next line. Every
// search stays inside the line, so reading is linear in the file.
QStringView NextLine(QStringView Text, qsizetype &Pos)
{
    const qsizetype Length = Until(Text.sliced(Pos), u'\n');
    const QStringView Line = TrimmedView(Text.sliced(Pos, Length));
    Pos += Length + 1;
    return Line;
}

// The name of a section header line, possibly empty; nothing for other lines.
std::optional<QStringView> HeaderName(QStringView Line)
{
    if (Line.isEmpty() || Line.front() != u'[')
        return std::nullopt;
    const qsizetype Close = Line.lastIndexOf(u']');
    if (Close < 0)
        return std::nullopt;
    return TrimmedView(Line.sliced(1, Close - 1));
}

// The key name of a line that is no header; empty when the line holds no key.
QStringView KeyName(QStringView Line)
{
    if (Line.isEmpty() || Line.front() == u';')
        return {};
    const qsizetype Equals = Until(Line, u'=');
    return Equals == Line.size() ? QStringView() : TrimmedView(Line.first(Equals));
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

// Folds each character as QString::toCaseFolded folds it, which is how
// QStringView::compare matches without regard to case, and hashes the result
// (FNV-1a, then mixed so that every bit counts); Seed tells sections apart.
quint32 FoldedHash(QStringView Name, quint32 Seed)
{
    quint64 Hash = 0xcbf29ce484222325ull ^ Seed;
    for (qsizetype I = 0; I < Name.size(); ++I) {
        char32_t Character = Name[I].unicode();
        if (Character < 0x80) {
            if (Character >= u'A' && Character <= u'Z')
                Character += u'a' - u'A';
        } else {
            if (Name[I].isHighSurrogate() && I + 1 < Name.size() && Name[I + 1].isLowSurrogate()) {
                Character = QChar::surrogateToUcs4(Name[I], Name[I + 1]);
                ++I;
            }
            Character = QChar::toCaseFolded(Character);
        }
        Hash = (Hash ^ Character) * 0x100000001b3ull;
    }
    Hash = (Hash ^ (Hash >> 33)) * 0xff51afd7ed558ccdull;
    return quint32(Hash ^ (Hash >> 33));
}

bool SameName(QStringView A, QStringView B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

} // namespace

template <class Matches>
std::optional<quint32> ProfileNameTable::Find(quint32 Hash, Matches &&IsIt) const
{
    if (FSlots.empty())
        return std::nullopt;
    const size_t Mask = FSlots.size() - 1;
    for (size_t At = Hash & Mask; FSlots[At]; At = (At + 1) & Mask)
        if (quint32(FSlots[At] >> 32) == Hash && IsIt(quint32(FSlots[At]) - 1))
            return quint32(FSlots[At]) - 1;
    return std::nullopt;
}

template <class Matches>
bool ProfileNameTable::Add(quint32 Hash, quint32 Position, Matches &&IsIt)
{
    if (Find(Hash, IsIt))
        return false;
    // At most seven slots in ten are taken, so a search soon meets a free one.
    if ((FCount + 1) * 10 > FSlots.size() * 7)
        Grow();
    Place(FSlots, quint64(Hash) << 32 | (Position + 1));
    ++FCount;
    return true;
}

void ProfileNameTable::Grow()
{
    std::vector<quint64> Larger(FSlots.empty() ? 16 : FSlots.size() * 2, 0);
    for (const quint64 Slot : FSlots)
        if (Slot)
            Place(Larger, Slot);
    FSlots = std::move(Larger);
}

void ProfileNameTable::Place(std::vector<quint64> &Slots, quint64 Slot)
{
    const size_t Mask = Slots.size() - 1;
    size_t At = quint32(Slot >> 32) & Mask;
    while (Slots[At])
        At = (At + 1) & Mask;
    Slots[At] = Slot;
}

ProfileText::ProfileText(QString Text) : FText(std::move(Text))
{
    static_assert(ProfileFile::MaxFileSize < 0xFFFFFFFFll, "positions in the text fit 32 bits");
    const QStringView All(FText);
    std::optional<quint32> Current; // the section whose keys count
    for (qsizetype Pos = 0; Pos < All.size();) {
        const QStringView Line = NextLine(All, Pos);
        if (const std::optional<QStringView> Name = HeaderName(Line)) {
            Current = Name->isEmpty() ? std::nullopt : AddSection(*Name, Pos);
            continue;
        }
        if (const QStringView Key = KeyName(Line); Current && !Key.isEmpty())
            AddKey(Key, *Current);
    }
}

// The index of a new section; nothing when one of that name came before.
std::optional<quint32> ProfileText::AddSection(QStringView Name, qsizetype Start)
{
    const auto Index = quint32(FSections.size());
    if (!FSectionNames.Add(FoldedHash(Name, 0), Index,
                           [&](quint32 Other) { return SameName(SectionName(Other), Name); }))
        return std::nullopt;
    FSections.push_back({PositionOf(Name), quint32(Name.size()), quint32(Start)});
    return Index;
}

// Only the first key of each name in a section is kept: a lookup finds it.
void ProfileText::AddKey(QStringView Key, quint32 Section)
{
    FKeyNames.Add(FoldedHash(Key, Section + 1), PositionOf(Key),
                  [&](quint32 Other) { return IsKeyOf(Other, Key, Section); });
}

std::optional<quint32> ProfileText::FindSection(QStringView Name) const
{
    Name = TrimmedView(Name);
    return FSectionNames.Find(FoldedHash(Name, 0), [&](quint32 Index) { return SameName(SectionName(Index), Name); });
}

std::optional<quint32> ProfileText::FindKey(QStringView Key, quint32 Section) const
{
    Key = TrimmedView(Key);
    // No key name holds these.
    if (Key.isEmpty() || Until(Key, u'=') < Key.size() || Until(Key, u'\n') < Key.size())
        return std::nullopt;
    return FKeyNames.Find(FoldedHash(Key, Section + 1),
                          [&](quint32 Position) { return IsKeyOf(Position, Key, Section); });
}

QStringView ProfileText::SectionName(quint32 Index) const
{
    return QStringView(FText).sliced(FSections[Index].Name, FSections[Index].NameLength);
}

// Keys are kept only from the lines of a section that counts, and those lines
// come before the next such section. A key's line starts with its name, then
// blanks and '=' follow; Key holds neither '=' nor a line break.
bool ProfileText::IsKeyOf(quint32 Position, QStringView Key, quint32 Section) const
{
    if (Position < FSections[Section].Start
        || (Section + 1 < FSections.size() && Position >= FSections[Section + 1].Start))
        return false;
    const QStringView Rest = QStringView(FText).sliced(Position);
    if (Rest.size() <= Key.size() || !SameName(Rest.first(Key.size()), Key))
        return false;
    for (const QChar Character : Rest.sliced(Key.size())) {
        if (Character == u'=')
            return true;
        if (Character == u'\n' || !IsProfileBlank(Character))
            return false;
    }
    return false;
}

quint32 ProfileText::PositionOf(QStringView Part) const
{
    return quint32(Part.data() - FText.constData());
}

std::optional<QString> ProfileText::Value(QStringView Section, QStringView Key) const
{
    const std::optional<quint32> Index = FindSection(Section);
    const std::optional<quint32> Position = Index ? FindKey(Key, *Index) : std::nullopt;
    if (!Position)
        return std::nullopt;
    qsizetype Pos = *Position;
    const QStringView Line = NextLine(FText, Pos);
    return ValueAsRead(TrimmedView(Line.sliced(Until(Line, u'=') + 1)));
}

void ProfileText::ForEachKeyName(QStringView Section, const std::function<bool(QStringView)> &Visit) const
{
    const std::optional<quint32> Index = FindSection(Section);
    if (!Index)
        return;
    const QStringView All(FText);
    for (qsizetype Pos = FSections[*Index].Start; Pos < All.size();) {
        const QStringView Line = NextLine(All, Pos);
        if (HeaderName(Line))
            return;
        if (const QStringView Key = KeyName(Line); !Key.isEmpty() && !Visit(Key))
            return;
    }
}
