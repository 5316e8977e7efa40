#pragma once
// Chapters: which chapter the chapter keys go to. Times are seconds from the
// media start.

#include "media/MediaControl.h"

#include <QList>

// The chapters that start inside the window [From, To) (To 0: the media's end).
QList<MediaChapter> ChaptersInside(const QList<MediaChapter> &Chapters, double From, double To);

// The first chapter that starts after Now; -1 when none does.
qsizetype NextChapterIndex(const QList<MediaChapter> &Chapters, double Now);

// The start of the chapter playing, or the one before it when that start is
// less than a few seconds back (a second press goes on back); -1 when none.
qsizetype PreviousChapterIndex(const QList<MediaChapter> &Chapters, double Now);

// How the menu and the notice name a chapter: its title, else its number
// (Index from 0).
QString ChapterName(const MediaChapter &Chapter, qsizetype Index);
