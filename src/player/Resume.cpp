/*
 * Turns the remembered place, length and watched flag of a video into a place to reopen it at and
 * a progress mark, keeping no state of its own.
 */
#include "player/Resume.h"

#include <QCoreApplication>
#include <QString>

namespace Resume {

std::optional<double> PlaceToResume(const std::optional<VideoMemory> &Memory, double StartOffset, bool ClipWindow)
{
    if (!Memory || StartOffset != 0 || ClipWindow || Memory->Length <= 0)
        return std::nullopt;
    // Both bounds are exclusive: a video of 100 seconds resumes between 10 and 90, and one of 20
    // seconds or less never does.
    if (Memory->Place > Margin && Memory->Place < Memory->Length - Margin)
        return Memory->Place;
    return std::nullopt;
}

bool IsWatched(double Place, double Length)
{
    return Length > 0 && Place >= Length * (1 - WatchedPart);
}

Progress ProgressOf(const std::optional<VideoMemory> &Memory)
{
    if (!Memory)
        return Progress::NotStarted;
    // The flag outranks the place, so a watched video stays marked so wherever it was left.
    if (Memory->Watched)
        return Progress::Watched;
    return Memory->Place > 0 ? Progress::PartWatched : Progress::NotStarted;
}

QString ProgressWords(Progress Value)
{
    switch (Value) {
    case Progress::Watched: return QCoreApplication::translate("Resume", "✓ watched");
    case Progress::PartWatched: return QCoreApplication::translate("Resume", "◑ part-watched");
    case Progress::NotStarted: break;
    }
    return QCoreApplication::translate("Resume", "○ not started");
}

} // namespace Resume
