/*
 * Looks up caption lines by time and by text. MatchingLines folds only the query, so its lines
 * must have gone through SearchFolded before; its ascending indexes are what NextMatch searches.
 */
#include "player/Transcript.h"

#include <algorithm>

qsizetype CueIndexAt(const QList<CaptionCue> &Cues, double Seconds)
{
    // Half a millisecond early still counts: files give times to the
    // millisecond, and a place sought may come back a hair before it.
    const auto After = std::upper_bound(Cues.cbegin(), Cues.cend(), Seconds + 0.0005,
                                        [](double Time, const CaptionCue &Cue) { return Time < Cue.Start; });
    // The cue before the first later one; with none before it this is -1. For starts 1 and 4,
    // 3.9996 already gives index 1.
    return (After - Cues.cbegin()) - 1;
}

QList<CaptionCue> CuesInside(const QList<CaptionCue> &Cues, double From, double To)
{
    QList<CaptionCue> Inside;
    for (const CaptionCue &Cue : Cues) {
        // A cue without length that starts exactly at From would fail the first test; the second
        // keeps it.
        const bool EndsAfterStart = Cue.End > From || (Cue.End == Cue.Start && Cue.Start >= From);
        if (EndsAfterStart && (To <= 0 || Cue.Start < To))
            Inside << Cue;
    }
    return Inside;
}

QString SearchFolded(QStringView Text)
{
    // Decomposing splits "é" into "e" and a mark, which the loop can then drop.
    const QString Decomposed = Text.toString().normalized(QString::NormalizationForm_KD);
    QString Folded;
    Folded.reserve(Decomposed.size());
    for (const QChar C : Decomposed) {
        const QChar::Category Kind = C.category();
        if (Kind != QChar::Mark_NonSpacing && Kind != QChar::Mark_SpacingCombining && Kind != QChar::Mark_Enclosing)
            Folded += C;
    }
    return Folded.toCaseFolded().simplified();
}

QList<qsizetype> MatchingLines(const QStringList &FoldedLines, QStringView Query)
{
    const QString Wanted = SearchFolded(Query);
    QList<qsizetype> Matches;
    // Each line contains the empty string, so a blank query would match them all.
    if (Wanted.isEmpty())
        return Matches;
    for (qsizetype Index = 0; Index < FoldedLines.size(); ++Index) {
        if (FoldedLines.at(Index).contains(Wanted))
            Matches << Index;
    }
    return Matches;
}

qsizetype NextMatch(const QList<qsizetype> &Matches, qsizetype After)
{
    if (Matches.isEmpty())
        return -1;
    // Strictly after: with matches 2 and 5, After 2 gives 5, and After 5 wraps to 2.
    const auto Next = std::upper_bound(Matches.cbegin(), Matches.cend(), After);
    return Next == Matches.cend() ? Matches.first() : *Next;
}
