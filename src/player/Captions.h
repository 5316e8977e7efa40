#pragma once
// Captions: the caption files that belong to a video, and whether a caption
// file reads as captions. A caption file lies beside its video and has the
// video's name with .srt, .vtt or .ass instead of the video's extension,
// possibly with a language between ("lesson.srt", "lesson.de.srt"); letter
// case does not count, as packages are often made on Windows.

#include "media/MediaControl.h"

#include <QString>
#include <QStringList>

// Whether the file name has a caption file's extension.
bool IsCaptionFileName(const QString &Name);

// Whether the caption file named CaptionName belongs to the video file named
// VideoName (names without folders).
bool CaptionBelongsTo(const QString &CaptionName, const QString &VideoName);

// The caption files beside VideoFile that belong to it, with their folder:
// the one without a language first, then by name.
QStringList CaptionFilesOf(const QString &VideoFile);
// Whether any of the videos has a caption file beside it; each folder is
// read once, however many videos it holds.
bool AnyCaptionFile(const QStringList &VideoFiles);

// Empty when the file at Path reads as captions of its kind (by extension);
// else what is wrong with it, for the publisher.
QString CaptionFileProblem(const QString &Path);

// How the menu and the notice name a caption or sound track: its title, else
// its language, else its number (Index from 0).
QString TrackName(const MediaTrack &Track, qsizetype Index);

// The track after the selected one, as a key that cycles through them chooses
// it: the first after the last, or after none. With WithNone, none (0) comes
// between the last and the first. 0 without tracks.
int NextTrackId(const QList<MediaTrack> &Tracks, bool WithNone);
