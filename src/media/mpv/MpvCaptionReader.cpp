// MpvMediaControl: the captions of a file's own tracks, which libmpv shows
// only as they come due, are read whole with FFmpeg (media/avcaptions).

#include "media/mpv/MpvMediaControl.h"

#include "media/avcaptions/AvCaptionStream.h"

CaptionStreamReader MpvMediaControl::CaptionReader() const
{
    return ReadCaptionStream;
}
