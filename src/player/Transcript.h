#pragma once
// Transcript: the arithmetic of the transcript beside the video. Which line
// plays at a time, and which lines a search finds: letter case and accents do
// not count ("resume" finds "Résumé"). Cues are in order of their start, as
// CaptionParser gives them; times are seconds from the media start.

#include "media/MediaControl.h"

#include <QList>
#include <QString>
#include <QStringList>

// The line playing at Seconds: the last to start at or before it (a line
// stays marked until the next starts), half a millisecond's difference
// forgiven; -1 before the first.
qsizetype CueIndexAt(const QList<CaptionCue> &Cues, double Seconds);

// The cues of a caption track that belong to the clip window [From, To) (To
// 0: the media's end): those that end after its start and start before its end.
QList<CaptionCue> CuesInside(const QList<CaptionCue> &Cues, double From, double To);

// Text as a search compares it: accents and other marks left out, letter case
// folded, compatibility forms made plain ("ﬁ" as "fi"), blanks collapsed.
QString SearchFolded(QStringView Text);

// The lines, each given by its folded text, that hold the folded Query; none
// for a query of blanks.
QList<qsizetype> MatchingLines(const QStringList &FoldedLines, QStringView Query);

// The match after line After (-1: from the top), else the first again; -1
// when there are none.
qsizetype NextMatch(const QList<qsizetype> &Matches, qsizetype After);
