#pragma once
// What libmpv can decode, asked of its decoder list.

#include <QString>

struct mpv_handle;

// Whether the engine has a decoder for Codec, named as FFmpeg names its
// decoders ("h264", "tscc"), in any letter case.
bool MpvHasDecoder(mpv_handle *Mpv, const QString &Codec);
