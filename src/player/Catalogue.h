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
    // The ID after Current: the first (empty) while nothing is current, none
    // at the end. An ID the catalogue lacks is followed by the first.
    std::optional<QString> NextAfter(const QString &Current) const;
    // The ID before Current: the first (empty) while nothing is current, none
    // at the start or for an ID the catalogue lacks.
    std::optional<QString> PreviousBefore(const QString &Current) const;
    // Whether the videos after and before the place Index can be reached by
    // hand: never in clip mode.
    bool HasNext(int Index, bool ClipMode) const { return !isEmpty() && Index < size() - 1 && !ClipMode; }
    bool HasPrevious(int Index, bool ClipMode) const { return !isEmpty() && Index > 0 && !ClipMode; }
};
