// MpvMediaControl: the frame on screen, at the video's own size, for the
// clipboard. mpv takes it from the video output as it shows it, without
// captions or the notice; the command runs in mpv's core and answers later.

#include "media/mpv/MpvMediaControl.h"

#include <QTimer>

#include <mpv/client.h>

#include <cstring>

namespace {

const mpv_node *Field(const mpv_node &Map, const char *Name)
{
    if (Map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int Index = 0; Index < Map.u.list->num; ++Index) {
        if (std::strcmp(Map.u.list->keys[Index], Name) == 0)
            return &Map.u.list->values[Index];
    }
    return nullptr;
}

int64_t Number(const mpv_node &Map, const char *Name)
{
    const mpv_node *Value = Field(Map, Name);
    return Value && Value->format == MPV_FORMAT_INT64 ? Value->u.int64 : 0;
}

// screenshot-raw's answer: w, h, stride, format and the pixels.
VideoFrame FrameOf(const mpv_node &Result)
{
    VideoFrame Frame;
    const mpv_node *Format = Field(Result, "format");
    const mpv_node *Data = Field(Result, "data");
    if (!Format || Format->format != MPV_FORMAT_STRING || std::strcmp(Format->u.string, "bgr0") != 0 || !Data
        || Data->format != MPV_FORMAT_BYTE_ARRAY)
        return Frame;
    Frame.Width = int(Number(Result, "w"));
    Frame.Height = int(Number(Result, "h"));
    Frame.Stride = int(Number(Result, "stride"));
    if (Frame.Width <= 0 || Frame.Height <= 0 || Frame.Stride < Frame.Width * 4
        || Data->u.ba->size < size_t(Frame.Stride) * size_t(Frame.Height))
        return {};
    Frame.Pixels = QByteArray(static_cast<const char *>(Data->u.ba->data), qsizetype(Frame.Stride) * Frame.Height);
    return Frame;
}

} // namespace

void MpvMediaControl::GrabFrame(std::function<void(const VideoFrame &Frame)> Done)
{
    if (!Mpv) {
        QMetaObject::invokeMethod(
            this, [Done = std::move(Done)] { Done({}); }, Qt::QueuedConnection);
        return;
    }
    FramesWanted.append({std::move(Done), 1});
    AskForFrame();
}

void MpvMediaControl::AskForFrame()
{
    // "video": the frame as decoded and scaled to its display size, without
    // captions or the notice.
    Command({"screenshot-raw", "video"}, FrameReply);
}

void MpvMediaControl::OnFrameGrabbed(const mpv_event &Event)
{
    if (FramesWanted.isEmpty())
        return;
    FrameWanted Wanted = FramesWanted.takeFirst();
    const auto *Reply = static_cast<const mpv_event_command *>(Event.data);
    const VideoFrame Frame = Event.error >= 0 && Reply ? FrameOf(Reply->result) : VideoFrame{};
    // Just after a seek or an opening mpv may hold no frame for a moment,
    // longer on a busy machine: it is asked again a little later while the
    // file is open. Every answer is the frame on screen, so which of several
    // requests takes it does not matter.
    PlayStates Now = PlayStates::Undefined;
    playState(Now);
    if (Frame.isEmpty() && Wanted.Tries < GrabTries && IsOpen(Now)) {
        ++Wanted.Tries;
        FramesWanted.append(std::move(Wanted));
        QTimer::singleShot(GrabRetryMs, this, [this] { AskForFrame(); });
        return;
    }
    Wanted.Done(Frame);
}
