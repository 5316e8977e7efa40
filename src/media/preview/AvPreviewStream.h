#pragma once
// AvPreviewStream: the video of one file decoded with FFmpeg and scaled down,
// one frame at a time, on the calling thread. AvPreviewDecoder runs it on its
// worker; the benchmarks drive it directly.

#include "media/MediaControl.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class AvPreviewStream
{
public:
    AvPreviewStream();
    ~AvPreviewStream();
    AvPreviewStream(const AvPreviewStream &) = delete;
    AvPreviewStream &operator=(const AvPreviewStream &) = delete;

    // Opens File's best video stream, its pictures to be fitted into Box.
    // False when the file cannot be read or holds no video it can decode.
    bool Open(const QString &File, QSize Box);
    bool IsOpen() const;

    // The time of the keyframe at or before Seconds as the file's index
    // knows it; Seconds itself when the index says nothing.
    double KeyframeBefore(double Seconds) const;
    // Goes to the keyframe at or before Seconds as the file's index knows
    // it; the next frame decoded is that keyframe's (or the first the file
    // has after it). The index may count in decoding order, so that the
    // keyframe shows a little after Seconds.
    bool SeekBefore(double Seconds);

    struct Frame
    {
        double Time = 0; // seconds from the media start
    };
    // Decodes the next frame in display order; none at the end of the
    // stream or past a damage it cannot get over. SkipBefore: a frame that
    // no other needs and that starts before these seconds may be left
    // undecoded.
    std::optional<Frame> Next(double SkipBefore = 0);
    // Where decoding stands: the time of the last frame Next gave; none
    // after an opening or a seek.
    std::optional<double> Position() const { return Decoded; }
    // The last frame Next gave, scaled into the box.
    VideoFrame Picture();

private:
    struct Parts;
    std::unique_ptr<Parts> Av;
    std::optional<double> Decoded;
    bool ReadPacket();
};
