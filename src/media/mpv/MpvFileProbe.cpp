#include "media/mpv/MpvFileProbe.h"

#include "media/mpv/MpvDecoders.h"
#include "media/mpv/MpvSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <mpv/client.h>

namespace {

constexpr int ProbeSeconds = 20;

// The width of the decoded video; 0 while no frame has been decoded.
int64_t DecodedWidth(mpv_handle *Mpv)
{
    int64_t Width = 0;
    if (mpv_get_property(Mpv, "width", MPV_FORMAT_INT64, &Width) < 0)
        return 0;
    return Width;
}

} // namespace

MpvFileProbe::MpvFileProbe()
{
    // One decoded frame of video is the proof; no window, no sound. Paused, the
    // engine decodes the first frame and holds the file open on it, so the
    // proof is read while it still stands (a file allowed one frame ends at
    // once, often before a watched width reaches us). A paused file whose
    // video yields no frame ends by itself.
    Mpv = StartMpvSession({{"vo", "null"}, {"ao", "null"}, {"audio", "no"}, {"pause", "yes"}}, StartError);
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
        return QCoreApplication::translate("MpvFileProbe", "the video engine refused to open it");
    const char *Stop[] = {"stop", nullptr};
    // Events of the file probed before (its end at the stop) come first; this
    // file's begin at its start.
    bool Started = false;
    bool Loaded = false;
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < ProbeSeconds * 1000) {
        const mpv_event *Event = mpv_wait_event(Mpv, 0.25);
        if (Event->event_id == MPV_EVENT_START_FILE)
            Started = true;
        if (!Started)
            continue;
        switch (Event->event_id) {
        case MPV_EVENT_FILE_LOADED: Loaded = true; break;
        case MPV_EVENT_VIDEO_RECONFIG:
            if (DecodedWidth(Mpv) > 0) {
                mpv_command(Mpv, Stop);
                return QString();
            }
            break;
        case MPV_EVENT_END_FILE: {
            const auto *End = static_cast<const mpv_event_end_file *>(Event->data);
            if (End->reason == MPV_END_FILE_REASON_ERROR)
                return QCoreApplication::translate("MpvFileProbe", "the video engine cannot open it (%1)")
                    .arg(QString::fromUtf8(mpv_error_string(End->error)));
            if (!Loaded)
                return QCoreApplication::translate("MpvFileProbe", "the video engine cannot open it");
            return QCoreApplication::translate("MpvFileProbe", "it holds no video the engine can decode");
        }
        default: break;
        }
    }
    mpv_command(Mpv, Stop);
    return QCoreApplication::translate("MpvFileProbe", "the video engine did not finish opening it in %1 seconds")
        .arg(ProbeSeconds);
}

bool MpvFileProbe::HasVideoDecoder(const QString &Codec) const
{
    return Mpv && MpvHasDecoder(Mpv, Codec);
}
