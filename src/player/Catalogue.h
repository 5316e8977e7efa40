#pragma once
// Catalogue: the package's videos by ID, in the order of the settings'
// [Video] section. IDs match in any letter case; the settings' spelling is
// the one shown.

#include <QString>
#include <QStringList>

#include <optional>

struct Catalogue
{
    QStringList Ids;
    // How IDs match; files played as they are match by their exact path.
    Qt::CaseSensitivity Matching = Qt::CaseInsensitive;

    int size() const { return int(Ids.size()); }
    bool isEmpty() const { return Ids.isEmpty(); }
    // The place of Id, -1 when the catalogue lacks it.
    int IndexOf(const QString &Id) const;
    // The place after the entry at Current, none at the end; the first after
    // a place outside the catalogue (-1). Places, not IDs: a file listed
    // twice is two entries.
    std::optional<int> NextAfter(int Current) const;
    // The place before the entry at Current: none at the start or for none.
    std::optional<int> PreviousBefore(int Current) const;
    // Whether the videos after and before the place Index can be reached by
    // hand: never in clip mode.
    bool HasNext(int Index, bool ClipMode) const { return !isEmpty() && Index < size() - 1 && !ClipMode; }
    bool HasPrevious(int Index, bool ClipMode) const { return !isEmpty() && Index > 0 && !ClipMode; }
};
