#pragma once
// CaptionParser: the cues of a caption file, SubRip (.srt), WebVTT (.vtt) or
// ASS/SSA (.ass, .ssa) dialogue, as plain text for a transcript. The kind is
// told by the content, not the name. Damaged files give what parses: the
// bytes read, the cues kept and the text of a cue are bounded, and a file of
// another kind or of no kind gives none. Runs on any thread.

#include "media/MediaControl.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

struct CaptionLimits
{
    // Caption files are small (the package check turns away larger ones):
    // only this much of a file is read.
    qint64 MaxBytes = 16 * 1024 * 1024;
    // Ten hours of speech; the cues after these are left out.
    int MaxCues = 20000;
    // Characters of one cue's text, the rest cut.
    int MaxCueText = 2000;
};

struct CaptionParse
{
    // In order of their start; none starts before 0 or ends before it starts.
    QList<CaptionCue> Cues;
    // Some were left out: the file holds more than the limit.
    bool Cut = false;
};

class CaptionParser
{
public:
    explicit CaptionParser(CaptionLimits Limits = {}) : Limits(Limits) {}

    // The cues of a caption file's bytes: UTF-8 (with or without its mark),
    // UTF-16 with its mark, else Windows-1252. StopAsked, when given, is asked
    // now and then; once it says so the cues so far are given.
    CaptionParse Parse(const QByteArray &Bytes, const std::function<bool()> &StopAsked = {}) const;
    // The same of the file at Path, of which at most MaxBytes are read; none
    // when it cannot be read.
    CaptionParse ParseFile(const QString &Path, const std::function<bool()> &StopAsked = {}) const;
    // Cues as an engine gives them, their text in ASS markup: made plain,
    // bounded and ordered as Parse's.
    CaptionParse Tidy(QList<CaptionCue> Cues) const;

    const CaptionLimits &Bounds() const { return Limits; }

private:
    CaptionLimits Limits;
};

// The plain text of an ASS event's text: override blocks ({\i1}) and
// drawings left out, \N, \n and \h as spaces, blanks collapsed.
QString AssPlainText(QStringView Text);
// The plain text of a SubRip or WebVTT cue's lines: tags (<i>, <v Name>,
// <00:01.000>) left out, the common character references read, blanks
// collapsed.
QString TimedPlainText(QStringView Text);
// A time as caption files write it, "[-][h:]mm:ss[.,]fff" (SubRip, WebVTT,
// ASS); nothing when Text is none.
std::optional<double> ParseCaptionTime(QStringView Text);
