#pragma once
// AvCaptionStream: reads every caption of one text subtitle stream of a media
// file with FFmpeg, for a transcript. The engine plays captions only as they
// come due; a transcript needs them all at once, and libmpv offers no list.

#include "media/MediaControl.h"

// A CaptionStreamReader (media/MediaControl.h): the captions of stream Stream
// of File, their times from the file's start as the engine counts them, their
// text in ASS markup. Reads the whole file on the calling thread.
QList<CaptionCue> ReadCaptionStream(const QString &File, int Stream, int MaxCues,
                                    const std::function<bool()> &StopAsked);
