#pragma once
// ProfileText: the decoded text of a settings file with an index of its
// sections and keys, made in one pass. The index holds positions in the text
// rather than copies of names and values, and only the first section and the
// first key of each name, so a file of millions of lines costs a few times its
// size.

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// Positions in a text, each kept with the hash of the name found there, in
// one open-addressing table; whoever asks tells whether the name at a
// position is the one asked for.
class ProfileNameTable
{
public:
    template <class Matches>
    std::optional<quint32> Find(quint32 Hash, Matches &&IsIt) const;
    // Adds Position unless a position that IsIt accepts is there already;
    // true when it was added.
    template <class Matches>
    bool Add(quint32 Hash, quint32 Position, Matches &&IsIt);

private:
    void Grow();
    static void Place(std::vector<quint64> &Slots, quint64 Slot);

    std::vector<quint64> FSlots; // the hash above, the position + 1 below; 0 is free
    size_t FCount = 0;
};

class ProfileText
{
public:
    explicit ProfileText(QString Text);
    ProfileText(const ProfileText &) = delete;
    ProfileText &operator=(const ProfileText &) = delete;

    // The value of the first key named Key in the first section named Section
    // (names match without regard to case), as a profile reader reads it.
    std::optional<QString> Value(QStringView Section, QStringView Key) const;
    // Calls Visit with the key names of Section in file order, duplicates
    // included, until it returns false.
    void ForEachKeyName(QStringView Section, const std::function<bool(QStringView)> &Visit) const;

private:
    struct Section
    {
        quint32 Name;
        quint32 NameLength;
        quint32 Start; // where its lines start
    };

    std::optional<quint32> AddSection(QStringView Name, qsizetype Start);
    void AddKey(QStringView Key, quint32 Section);
    std::optional<quint32> FindSection(QStringView Name) const;
    std::optional<quint32> FindKey(QStringView Key, quint32 Section) const;
    QStringView SectionName(quint32 Index) const;
    bool IsKeyOf(quint32 Position, QStringView Key, quint32 Section) const;
    quint32 PositionOf(QStringView Part) const;

    QString FText;
    std::vector<Section> FSections; // the first of each name, in file order
    ProfileNameTable FSectionNames; // positions are indexes of FSections
    ProfileNameTable FKeyNames;     // positions are where keys start in FText
};
