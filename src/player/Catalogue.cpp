#include "player/Catalogue.h"

int Catalogue::IndexOf(const QString &Id) const
{
    for (int Index = 0; Index < Ids.size(); ++Index) {
        if (Ids[Index].compare(Id, Matching) == 0)
            return Index;
    }
    return -1;
}

std::optional<QString> Catalogue::NextAfter(const QString &Current) const
{
    if (Current.isEmpty())
        return QString();
    const int Index = IndexOf(Current);
    if (Index + 1 < Ids.size())
        return Ids[Index + 1];
    return std::nullopt;
}

std::optional<QString> Catalogue::PreviousBefore(const QString &Current) const
{
    if (Current.isEmpty())
        return QString();
    const int Index = IndexOf(Current);
    if (Index - 1 >= 0)
        return Ids[Index - 1];
    return std::nullopt;
}
