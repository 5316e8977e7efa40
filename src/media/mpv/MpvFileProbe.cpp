#include "media/mpv/MpvFileProbe.h"

#include "media/mpv/MpvDecoders.h"
#include "media/mpv/MpvSession.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <mpv/client.h>

namespace {

constexpr int ProbeSeconds = 20;
enum : uint64_t
{
    ObserveWidth = 1
};

} // namespace

MpvFileProbe::MpvFileProbe()
{
    // One decoded frame of video is the proof; no window, no sound.
    Mpv = StartMpvSession({{"vo", "null"}, {"ao", "null"}, {"audio", "no"}, {"frames", "1"}}, StartError);
    if (!Mpv)
        return;
    // The video's width is known once a frame has been decoded.
    mpv_observe_property(Mpv, ObserveWidth, "width", MPV_FORMAT_INT64);
}

MpvFileProbe::~MpvFileProbe()
{
    if (Mpv)
        mpv_terminate_destroy(Mpv);
}

QString MpvFileProbe::ProblemWith(const QString &File)
{
    if (!Mpv)
        return StartError;
    const QByteArray Path = QFileInfo(File).absoluteFilePath().toUtf8();
    const char *Load[] = {"loadfile", Path.constData(), "replace", nullptr};
    if (mpv_command(Mpv, Load) < 0)
        return QStringLiteral("the video engine refused to open it");
    bool Loaded = false;
    bool Decoded = false;
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < ProbeSeconds * 1000) {
        const mpv_event *Event = mpv_wait_event(Mpv, 0.25);
        switch (Event->event_id) {
        case MPV_EVENT_FILE_LOADED: Loaded = true; break;
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto *Property = static_cast<const mpv_event_property *>(Event->data);
            if (Event->reply_userdata == ObserveWidth && Property->format == MPV_FORMAT_INT64
                && *static_cast<int64_t *>(Property->data) > 0)
                Decoded = true;
            break;
        }
        case MPV_EVENT_END_FILE: {
            const auto *End = static_cast<const mpv_event_end_file *>(Event->data);
            if (End->reason == MPV_END_FILE_REASON_ERROR)
                return QStringLiteral("the video engine cannot open it (%1)")
                    .arg(QString::fromUtf8(mpv_error_string(End->error)));
            if (!Loaded)
                return QStringLiteral("the video engine cannot open it");
            return Decoded ? QString() : QStringLiteral("it holds no video the engine can decode");
        }
        default: break;
        }
    }
    const char *Stop[] = {"stop", nullptr};
    mpv_command(Mpv, Stop);
    return QStringLiteral("the video engine did not finish opening it in %1 seconds").arg(ProbeSeconds);
}

bool MpvFileProbe::HasVideoDecoder(const QString &Codec) const
{
    return Mpv && MpvHasDecoder(Mpv, Codec);
}
