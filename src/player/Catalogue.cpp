/*
 * Finds an ID's place by a linear search and steps to its neighbours within the list's bounds.
 */
#include "player/Catalogue.h"

#include <algorithm>

int Catalogue::IndexOf(const QString &Id) const
{
    for (int Index = 0; Index < Ids.size(); ++Index) {
        if (Ids[Index].compare(Id, Matching) == 0)
            return Index;
    }
    return -1;
}

std::optional<int> Catalogue::NextAfter(int Current) const
{
    const int Next = std::max(Current, -1) + 1;
    if (Next < Ids.size())
        return Next;
    return std::nullopt;
}

std::optional<int> Catalogue::PreviousBefore(int Current) const
{
    // A Current equal to the size also counts and gives the last place.
    if (Current > 0 && Current <= Ids.size())
        return Current - 1;
    return std::nullopt;
}
