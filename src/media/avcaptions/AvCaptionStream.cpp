#include "media/avcaptions/AvCaptionStream.h"

#include <QFile>

#include <memory>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

struct CloseInput
{
    void operator()(AVFormatContext *Format) const { avformat_close_input(&Format); }
};
struct FreeDecoder
{
    void operator()(AVCodecContext *Decoder) const { avcodec_free_context(&Decoder); }
};
struct FreePacket
{
    void operator()(AVPacket *Packet) const { av_packet_free(&Packet); }
};
using InputPtr = std::unique_ptr<AVFormatContext, CloseInput>;
using DecoderPtr = std::unique_ptr<AVCodecContext, FreeDecoder>;
using PacketPtr = std::unique_ptr<AVPacket, FreePacket>;

// The decoder of a text subtitle stream; none for pictures of text or a
// codec FFmpeg cannot decode.
DecoderPtr OpenTextDecoder(const AVStream &Stream)
{
    const AVCodecParameters &Parameters = *Stream.codecpar;
    const AVCodecDescriptor *Descriptor = avcodec_descriptor_get(Parameters.codec_id);
    if (Parameters.codec_type != AVMEDIA_TYPE_SUBTITLE || !Descriptor || !(Descriptor->props & AV_CODEC_PROP_TEXT_SUB))
        return nullptr;
    const AVCodec *Codec = avcodec_find_decoder(Parameters.codec_id);
    DecoderPtr Decoder(Codec ? avcodec_alloc_context3(Codec) : nullptr);
    if (!Decoder || avcodec_parameters_to_context(Decoder.get(), &Parameters) < 0)
        return nullptr;
    Decoder->pkt_timebase = Stream.time_base;
    if (avcodec_open2(Decoder.get(), Codec, nullptr) < 0)
        return nullptr;
    return Decoder;
}

// The Text field of an ASS event as FFmpeg's decoders give it: "ReadOrder,
// Layer, Style, Name, MarginL, MarginR, MarginV, Effect, Text".
QString EventText(const char *Event)
{
    const QString Line = QString::fromUtf8(Event);
    qsizetype At = 0;
    for (int Comma = 0; Comma < 8 && At >= 0; ++Comma) {
        At = Line.indexOf(u',', At);
        if (At >= 0)
            ++At;
    }
    return At >= 0 ? Line.mid(At) : Line;
}

// The cue a decoded packet gives, its times from the file's start (Origin,
// in the stream's time base).
std::optional<CaptionCue> CueOf(const AVPacket &Packet, const AVSubtitle &Subtitle, AVRational TimeBase, int64_t Origin)
{
    if (Packet.pts == AV_NOPTS_VALUE)
        return std::nullopt;
    CaptionCue Cue;
    Cue.Start = double(Packet.pts - Origin) * av_q2d(TimeBase);
    const double Length =
        Packet.duration > 0 ? double(Packet.duration) * av_q2d(TimeBase) : double(Subtitle.end_display_time) / 1000.0;
    Cue.End = Cue.Start + Length;
    for (unsigned Index = 0; Index < Subtitle.num_rects; ++Index) {
        if (const char *Event = Subtitle.rects[Index]->ass) {
            if (!Cue.Text.isEmpty())
                Cue.Text += QStringLiteral("\\N");
            Cue.Text += EventText(Event);
        }
    }
    return Cue;
}

} // namespace

QList<CaptionCue> ReadCaptionStream(const QString &File, int Stream, int MaxCues,
                                    const std::function<bool()> &StopAsked)
{
    AVFormatContext *Opened = nullptr;
    if (avformat_open_input(&Opened, QFile::encodeName(File).constData(), nullptr, nullptr) < 0)
        return {};
    const InputPtr Input(Opened);
    if (Stream < 0 || unsigned(Stream) >= Input->nb_streams)
        return {};
    const AVStream &Wanted = *Input->streams[Stream];
    const DecoderPtr Decoder = OpenTextDecoder(Wanted);
    if (!Decoder)
        return {};
    // The demuxer skips what no one reads.
    for (unsigned Index = 0; Index < Input->nb_streams; ++Index)
        Input->streams[Index]->discard = int(Index) == Stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    // The engine counts time from the file's start, not from the zero of its stamps.
    const int64_t Origin =
        Input->start_time == AV_NOPTS_VALUE ? 0 : av_rescale_q(Input->start_time, AV_TIME_BASE_Q, Wanted.time_base);

    QList<CaptionCue> Cues;
    const PacketPtr Packet(av_packet_alloc());
    while (Cues.size() < MaxCues && !StopAsked() && av_read_frame(Input.get(), Packet.get()) >= 0) {
        AVSubtitle Subtitle{};
        int Got = 0;
        if (Packet->stream_index == Stream
            && avcodec_decode_subtitle2(Decoder.get(), &Subtitle, &Got, Packet.get()) >= 0 && Got) {
            if (const std::optional<CaptionCue> Cue = CueOf(*Packet, Subtitle, Wanted.time_base, Origin))
                Cues << *Cue;
            avsubtitle_free(&Subtitle);
        }
        av_packet_unref(Packet.get());
    }
    return Cues;
}
