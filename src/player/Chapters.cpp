#include "player/Chapters.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A chapter that starts this close after Now is the one playing (the seek
// that went to it lands a little later or earlier).
constexpr double Closeness = 0.1;
// Within this many seconds of a chapter's start, "previous" means the one
// before it, as in other players.
constexpr double BackThreshold = 5.0;

} // namespace

QList<MediaChapter> ChaptersInside(const QList<MediaChapter> &Chapters, double From, double To)
{
    QList<MediaChapter> Inside;
    for (MediaChapter Chapter : Chapters) {
        // One that starts a hair before the window starts with it: an audio
        // start offset puts a Matroska file's chapters 23 ms early, its first
        // before 0.
        if (Chapter.Time < From - Closeness || (To > 0 && Chapter.Time >= To))
            continue;
        Chapter.Time = std::max(Chapter.Time, From);
        Inside << Chapter;
    }
    return Inside;
}

QString ChapterName(const MediaChapter &Chapter, qsizetype Index)
{
    return Chapter.Title.isEmpty() ? QCoreApplication::translate("Chapters", "Chapter %1").arg(Index + 1)
                                   : Chapter.Title;
}

qsizetype NextChapterIndex(const QList<MediaChapter> &Chapters, double Now)
{
    qsizetype Best = -1;
    for (qsizetype Index = 0; Index < Chapters.size(); ++Index) {
        const MediaChapter &Chapter = Chapters.at(Index);
        if (Chapter.Time > Now + Closeness && (Best < 0 || Chapter.Time < Chapters.at(Best).Time))
            Best = Index;
    }
    return Best;
}

qsizetype PreviousChapterIndex(const QList<MediaChapter> &Chapters, double Now)
{
    // The chapters that began before Now, latest first: the one playing and
    // the one before it.
    qsizetype Playing = -1;
    qsizetype Before = -1;
    for (qsizetype Index = 0; Index < Chapters.size(); ++Index) {
        const MediaChapter &Chapter = Chapters.at(Index);
        if (Chapter.Time > Now + Closeness)
            continue;
        if (Playing < 0 || Chapter.Time > Chapters.at(Playing).Time) {
            Before = Playing;
            Playing = Index;
        } else if (Before < 0 || Chapter.Time > Chapters.at(Before).Time) {
            Before = Index;
        }
    }
    if (Playing >= 0 && Now - Chapters.at(Playing).Time < BackThreshold && Before >= 0)
        return Before;
    return Playing;
}
