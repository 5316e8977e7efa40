#pragma once
// MpvFileProbe: asks libmpv, with no window and no sound, whether it can open a
// file and decode its video, for the package check. One engine serves every
// file; each probe waits for mpv on the calling thread, with a time limit.

#include <QString>

struct mpv_handle;

class MpvFileProbe
{
public:
    MpvFileProbe();
    ~MpvFileProbe();
    MpvFileProbe(const MpvFileProbe &) = delete;
    MpvFileProbe &operator=(const MpvFileProbe &) = delete;

    // Why the engine could not start; empty when it did.
    QString EngineError() const { return StartError; }

    // What stops the engine from showing the file's video, for a publisher to
    // read; empty when it decodes a frame of it.
    QString ProblemWith(const QString &File);

    // Whether the engine has a decoder for the codec (FFmpeg's name, "tscc").
    bool HasVideoDecoder(const QString &Codec) const;

private:
    mpv_handle *Mpv = nullptr;
    QString StartError;
};
