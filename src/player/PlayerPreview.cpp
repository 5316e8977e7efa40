// Player: what a look along the timeline shows, for the preview pictures.

#include "player/Player.h"

#include "player/Chapters.h"

#include <algorithm>

namespace {

// A look at the very end of a clip window goes this much before its stop,
// whose frame is never shown.
constexpr double BeforeStop = 0.05;

} // namespace

std::optional<Player::TimelineLook> Player::LookAt(double Fraction) const
{
    const double Span = Clip.Span(Duration);
    if (Span <= 0 || CurrentFile.isEmpty())
        return std::nullopt;
    TimelineLook Look;
    Look.File = CurrentFile;
    Look.Shown = std::clamp(Fraction, 0.0, 1.0) * Span;
    Look.Media = Look.Shown + Clip.StartPosition();
    if (const double Stop = Clip.StopPosition(); Stop > 0)
        Look.Media = std::max(Clip.StartPosition(), std::min(Look.Media, Stop - BeforeStop));
    // The chapter that holds the place, though it may start before the clip.
    const QList<MediaChapter> All = WMP ? WMP->chapters() : QList<MediaChapter>{};
    for (qsizetype Index = All.size() - 1; Index >= 0; --Index) {
        if (All[Index].Time <= Look.Media) {
            Look.Chapter = ChapterName(All[Index], Index);
            break;
        }
    }
    return Look;
}

bool Player::ShowsMediaTime(double Seconds) const
{
    const double Stop = Clip.StopPosition();
    return Seconds >= Clip.StartPosition() && (Stop <= 0 || Seconds < Stop);
}
