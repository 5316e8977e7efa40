#pragma once
// Resume: what the memory of a video means for the player: whether an opening
// resumes, and how far the learner got (the marks of the video list).

#include "player/MemoryStore.h"

#include <optional>

namespace Resume {

// An opening resumes only this far from the start and from the end.
inline constexpr double Margin = 10;
// A video is watched once played into its last part this large, or to its end.
inline constexpr double WatchedPart = 0.05;

enum class Progress
{
    NotStarted,
    PartWatched,
    Watched
};

// The place to open a video at, in seconds into it, when an opening at
// StartOffset (0: from its start) in a clip window or not would resume:
// a remembered place more than Margin in and more than Margin before the end.
// A start asked for (a link's, the command line's) and a clip window never
// resume.
std::optional<double> PlaceToResume(const std::optional<VideoMemory> &Memory, double StartOffset, bool ClipWindow);

// Whether a place Length seconds into the video counts as watched.
bool IsWatched(double Place, double Length);

Progress ProgressOf(const std::optional<VideoMemory> &Memory);
// The words for a progress, as the list shows them and a screen reader says
// them, a mark and its words.
QString ProgressWords(Progress Value);

} // namespace Resume
