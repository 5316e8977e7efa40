/*
 * Demuxes one video stream with FFmpeg, decodes it frame by frame and scales chosen frames to
 * small BGR0 pictures. Open comes first; SeekBefore then moves to a keyframe, each Next decodes
 * one frame forward, and Picture converts the frame Next gave last, so scaling is paid for only
 * when a picture is wanted. Decoded, the time of that frame, ties them together: Open and
 * SeekBefore clear it, and Picture gives nothing until Next sets it again. Callers count in
 * seconds from the media start, which Parts converts to and from the stream's own time stamps.
 */
#include "media/preview/AvPreviewStream.h"

#include <QFile>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

// Packets that fail to read one after another before the stream counts as ended.
constexpr int ReadFailuresToEnd = 32;

// The size Width x Height pixels of aspect Aspect show at, fitted into Box.
QSize FittedSize(int Width, int Height, AVRational Aspect, QSize Box)
{
    // An unknown aspect (0/1) counts as square pixels. For example, 720x576 at 16:15 shows 768
    // wide; in a 160x90 box the scale is min(0.208, 0.156), which gives 120x90.
    const double Shape = Aspect.num > 0 && Aspect.den > 0 ? av_q2d(Aspect) : 1.0;
    const double ShownWidth = Width * Shape;
    const double Scale = std::min(Box.width() / ShownWidth, double(Box.height()) / Height);
    return QSize(std::max(1, int(std::lround(ShownWidth * Scale))), std::max(1, int(std::lround(Height * Scale))));
}

} // namespace

struct AvPreviewStream::Parts
{
    AVFormatContext *Format = nullptr;
    AVCodecContext *Decoder = nullptr;
    AVPacket *Packet = nullptr;
    AVFrame *Frame = nullptr;    // the last frame decoded
    AVFrame *Incoming = nullptr; // the decoder's output, which a failed read empties
    SwsContext *Scaler = nullptr;
    int Stream = -1;
    AVRational TimeBase{1, 1};
    int64_t Origin = 0; // the media start, in the stream's time base
    QSize Size;         // of the pictures
    bool Draining = false;

    // Every one of these calls accepts null, so an Open that failed halfway is cleaned up by
    // dropping Parts.
    ~Parts()
    {
        sws_freeContext(Scaler);
        av_frame_free(&Frame);
        av_frame_free(&Incoming);
        av_packet_free(&Packet);
        avcodec_free_context(&Decoder);
        avformat_close_input(&Format);
    }
    double SecondsOf(int64_t Stamp) const { return double(Stamp - Origin) * av_q2d(TimeBase); }
    // Rounds down to a whole tick, so the stamp is not after the place: with a time base of 1/25,
    // 0.05 s is 1.25 ticks and becomes Origin + 1.
    int64_t StampOf(double Seconds) const { return Origin + int64_t(std::floor(Seconds / av_q2d(TimeBase))); }
    bool OpenDecoder(const AVCodec *Codec, QSize Box);
};

bool AvPreviewStream::Parts::OpenDecoder(const AVCodec *Codec, QSize Box)
{
    const AVStream &Video = *Format->streams[Stream];
    Decoder = avcodec_alloc_context3(Codec);
    if (!Decoder || avcodec_parameters_to_context(Decoder, Video.codecpar) < 0)
        return false;
    Decoder->pkt_timebase = Video.time_base;
    // One thread: the worker is the preview's only one, beside the playing video.
    Decoder->thread_count = 1;
    if (avcodec_open2(Decoder, Codec, nullptr) < 0)
        return false;
    const AVRational Aspect = av_guess_sample_aspect_ratio(Format, Format->streams[Stream], nullptr);
    if (Video.codecpar->width <= 0 || Video.codecpar->height <= 0)
        return false;
    Size = FittedSize(Video.codecpar->width, Video.codecpar->height, Aspect, Box);
    Packet = av_packet_alloc();
    Frame = av_frame_alloc();
    Incoming = av_frame_alloc();
    return Packet && Frame && Incoming;
}

// Defined here, where Parts is complete, because the owning pointer has to be able to delete it.
AvPreviewStream::AvPreviewStream() = default;
AvPreviewStream::~AvPreviewStream() = default;

bool AvPreviewStream::Open(const QString &File, QSize Box)
{
    Av = std::make_unique<Parts>();
    Decoded.reset();
    const QByteArray Path = QFile::encodeName(File);
    if (Box.isEmpty() || avformat_open_input(&Av->Format, Path.constData(), nullptr, nullptr) < 0
        || avformat_find_stream_info(Av->Format, nullptr) < 0) {
        Av.reset();
        return false;
    }
    const AVCodec *Codec = nullptr;
    Av->Stream = av_find_best_stream(Av->Format, AVMEDIA_TYPE_VIDEO, -1, -1, &Codec, 0);
    // A cover picture is no video to look along.
    if (Av->Stream < 0 || !Codec || (Av->Format->streams[Av->Stream]->disposition & AV_DISPOSITION_ATTACHED_PIC)
        || !Av->OpenDecoder(Codec, Box)) {
        Av.reset();
        return false;
    }
    // The demuxer may drop the other streams' packets itself; ReadPacket still checks the index of
    // what arrives.
    for (unsigned Index = 0; Index < Av->Format->nb_streams; ++Index)
        if (int(Index) != Av->Stream)
            Av->Format->streams[Index]->discard = AVDISCARD_ALL;
    const AVStream &Video = *Av->Format->streams[Av->Stream];
    Av->TimeBase = Video.time_base;
    // The container's start is in microseconds: 1,400,000 becomes 126,000 in a 1/90000 time base.
    // Without a known start, Origin stays 0.
    if (Av->Format->start_time != AV_NOPTS_VALUE)
        Av->Origin = av_rescale_q(Av->Format->start_time, AV_TIME_BASE_Q, Video.time_base);
    return true;
}

bool AvPreviewStream::IsOpen() const
{
    return bool(Av);
}

double AvPreviewStream::KeyframeBefore(double Seconds) const
{
    if (!Av)
        return Seconds;
    AVStream *Video = Av->Format->streams[Av->Stream];
    const AVIndexEntry *Entry =
        avformat_index_get_entry_from_timestamp(Video, Av->StampOf(Seconds), AVSEEK_FLAG_BACKWARD);
    // Without an index entry the place itself is returned. It then lies after the decoder's
    // position, so AvPreviewDecoder seeks instead of decoding on.
    return Entry ? Av->SecondsOf(Entry->timestamp) : Seconds;
}

bool AvPreviewStream::SeekBefore(double Seconds)
{
    if (!Av)
        return false;
    Decoded.reset();
    Av->Draining = false;
    // Drops frames left from the old position and also ends draining; without it a decoder that
    // had reached the end would take no more packets.
    avcodec_flush_buffers(Av->Decoder);
    const int64_t Stamp = Av->StampOf(std::max(0.0, Seconds));
    // The second try accepts a frame that is not a keyframe, for when no keyframe can be sought.
    return av_seek_frame(Av->Format, Av->Stream, Stamp, AVSEEK_FLAG_BACKWARD) >= 0
           || av_seek_frame(Av->Format, Av->Stream, Stamp, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) >= 0;
}

bool AvPreviewStream::ReadPacket()
{
    for (int Failures = 0; Failures < ReadFailuresToEnd;) {
        av_packet_unref(Av->Packet);
        const int Read = av_read_frame(Av->Format, Av->Packet);
        // The end and an I/O error stop at once; other errors are retried until the limit for this
        // call.
        if (Read == AVERROR_EOF || Read == AVERROR(EIO))
            return false;
        if (Read < 0) {
            ++Failures;
            continue;
        }
        if (Av->Packet->stream_index == Av->Stream)
            return true;
    }
    return false;
}

std::optional<AvPreviewStream::Frame> AvPreviewStream::Next(double SkipBefore)
{
    if (!Av)
        return std::nullopt;
    for (;;) {
        // Frames are taken out before a packet goes in, since one packet may yield none or
        // several. EAGAIN means the decoder wants input.
        const int Received = avcodec_receive_frame(Av->Decoder, Av->Incoming);
        if (Received == 0) {
            // Moving a reference overwrites its destination without releasing it, so the old frame
            // is let go first.
            av_frame_unref(Av->Frame);
            av_frame_move_ref(Av->Frame, Av->Incoming);
            int64_t Stamp = Av->Frame->best_effort_timestamp;
            if (Stamp == AV_NOPTS_VALUE)
                Stamp = Av->Frame->pts;
            // A frame without a stamp takes the time of the frame before it, or 0 when it is the
            // first since a seek.
            const double Time = Stamp != AV_NOPTS_VALUE ? Av->SecondsOf(Stamp) : Decoded.value_or(0);
            Decoded = Time;
            return Frame{Time};
        }
        if (Received != AVERROR(EAGAIN) || Av->Draining)
            return std::nullopt;
        if (!ReadPacket()) {
            // The end: what the decoder still holds comes out.
            Av->Draining = true;
            avcodec_send_packet(Av->Decoder, nullptr);
            continue;
        }
        const int64_t Stamp = Av->Packet->pts;
        const bool Early = Stamp != AV_NOPTS_VALUE && Av->SecondsOf(Stamp) < SkipBefore;
        // Before the place, frames that no other frame depends on are skipped to save time;
        // reference frames are still decoded. With SkipBefore at 10, a packet at 9.96 is sent this
        // way and one at 10.0 is decoded normally, as is one without a stamp.
        Av->Decoder->skip_frame = Early ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
        // A packet the decoder refuses (damage) is passed over.
        avcodec_send_packet(Av->Decoder, Av->Packet);
    }
}

VideoFrame AvPreviewStream::Picture()
{
    VideoFrame Out;
    if (!Av || !Decoded || Av->Frame->width <= 0 || Av->Frame->height <= 0 || Av->Frame->format < 0)
        return Out;
    const QSize Size = Av->Size;
    // The scaler is reused while the frame's size and format stay the same and replaced when they
    // change mid-stream; the picture size stays as Open fixed it.
    Av->Scaler =
        sws_getCachedContext(Av->Scaler, Av->Frame->width, Av->Frame->height, AVPixelFormat(Av->Frame->format),
                             Size.width(), Size.height(), AV_PIX_FMT_BGR0, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!Av->Scaler)
        return Out;
    Out.Width = Size.width();
    Out.Height = Size.height();
    Out.Stride = Size.width() * 4;
    // Rows are packed without padding: 120x90 has a stride of 480 and takes 43,200 bytes. The
    // product is widened first so that it cannot overflow int.
    Out.Pixels = QByteArray(qsizetype(Out.Stride) * Out.Height, '\0');
    uint8_t *Rows[4] = {reinterpret_cast<uint8_t *>(Out.Pixels.data()), nullptr, nullptr, nullptr};
    const int Strides[4] = {Out.Stride, 0, 0, 0};
    if (sws_scale(Av->Scaler, Av->Frame->data, Av->Frame->linesize, 0, Av->Frame->height, Rows, Strides) <= 0)
        return {};
    return Out;
}
