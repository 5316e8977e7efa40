#include "MpvMediaControl.h"

#include "MpvGlSurface.h"
#include "MpvSoftwareSurface.h"
#include "VideoInput.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWidget>

#include <mpv/client.h>

#include <vector>

namespace {

// Reply ids of the observed properties.
enum : uint64_t { ObservePause = 1, ObserveTimePos, ObserveDuration };

bool IsSoftwareRenderer(const QByteArray &Renderer)
{
    const QByteArray Name = Renderer.toLower();
    return Name.contains("llvmpipe") || Name.contains("softpipe") || Name.contains("swrast")
           || Name.contains("software");
}

} // namespace

MpvMediaControl::SurfaceKind MpvMediaControl::ChooseSurfaceKind()
{
    const QByteArray Forced = qgetenv("TOVI_VIDEO_SURFACE").toLower();
    if (Forced == "gl")
        return SurfaceKind::Gl;
    if (Forced == "sw" || Forced == "software")
        return SurfaceKind::Software;

    // A QOpenGLWidget cannot live on these platforms.
    const QString Platform = QGuiApplication::platformName();
    if (Platform == QLatin1String("offscreen") || Platform == QLatin1String("minimal"))
        return SurfaceKind::Software;

    QOpenGLContext Context;
    if (!Context.create())
        return SurfaceKind::Software;
    QOffscreenSurface Offscreen;
    Offscreen.setFormat(Context.format());
    Offscreen.create();
    if (!Context.makeCurrent(&Offscreen))
        return SurfaceKind::Software;
    const auto *Renderer = reinterpret_cast<const char *>(Context.functions()->glGetString(GL_RENDERER));
    const bool Software = !Renderer || IsSoftwareRenderer(QByteArray(Renderer));
    Context.doneCurrent();
    return Software ? SurfaceKind::Software : SurfaceKind::Gl;
}

MpvMediaControl::MpvMediaControl(SurfaceKind Kind, QObject *Parent) : MediaControl(Parent), Surface(Kind)
{
    Mpv = mpv_create();
    if (!Mpv)
        return;
    const std::pair<const char *, const char *> Options[] = {
        {"vo", "libmpv"}, // otherwise libmpv opens a window of its own
        {"audio-fallback-to-null", "yes"}, // no sound device must not fail a good file
        {"idle", "yes"},
        {"keep-open", "no"},
        {"config", "no"}, // a user's mpv.conf and scripts are not ours to run
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"osd-level", "0"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"terminal", "no"},
        {"volume", "50"},
        {"volume-max", "100"},
        {"hwdec", "no"},
    };
    for (const auto &[Name, Value] : Options)
        mpv_set_option_string(Mpv, Name, Value);
    if (mpv_initialize(Mpv) < 0) {
        mpv_terminate_destroy(Mpv);
        Mpv = nullptr;
        return;
    }
    mpv_observe_property(Mpv, ObservePause, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(Mpv, ObserveTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(Mpv, ObserveDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_set_wakeup_callback(Mpv, &MpvMediaControl::OnWakeup, this);
}

MpvMediaControl::~MpvMediaControl()
{
    if (Mpv)
        mpv_set_wakeup_callback(Mpv, nullptr, nullptr);
    // The surface's render context must go before the mpv handle.
    delete SurfaceWidget.data();
    if (Mpv)
        mpv_terminate_destroy(Mpv);
}

QWidget *MpvMediaControl::VideoWidget()
{
    if (SurfaceWidget || !Mpv)
        return SurfaceWidget;
    if (Surface == SurfaceKind::Gl) {
        auto *Gl = new MpvGlSurface(Mpv);
        VideoSurface = Gl;
    } else {
        auto *Software = new MpvSoftwareSurface(Mpv);
        VideoSurface = Software;
    }
    SurfaceWidget = VideoSurface->Widget();
    SurfaceWidget->setObjectName(QStringLiteral("WMP"));
    new VideoInput(SurfaceWidget, this);
    VideoSurface->OnRenderReady = [this] {
        if (LoadWhenReady) {
            LoadWhenReady = false;
            LoadPending = true;
            StartLoad();
        }
    };
    VideoSurface->OnFramePresented = [this] {
        if (OnFramePresented)
            OnFramePresented();
    };
    return SurfaceWidget;
}

void MpvMediaControl::OnWakeup(void *Context)
{
    // Runs on one of mpv's threads, sometimes inside our own calls: only post.
    auto *Self = static_cast<MpvMediaControl *>(Context);
    if (!Self->DrainPosted.exchange(true))
        QMetaObject::invokeMethod(Self, &MpvMediaControl::DrainEvents, Qt::QueuedConnection);
}

void MpvMediaControl::DrainEvents()
{
    DrainPosted = false;
    while (Mpv) {
        mpv_event *Event = mpv_wait_event(Mpv, 0);
        if (Event->event_id == MPV_EVENT_NONE)
            break;
        HandleEvent(*Event);
    }
}

void MpvMediaControl::HandleEvent(const mpv_event &Event)
{
    switch (Event.event_id) {
    case MPV_EVENT_START_FILE:
        if (LoadsInFlight > 0)
            --LoadsInFlight;
        FileLoaded = false;
        break;
    case MPV_EVENT_FILE_LOADED:
        // A newer load is on its way, or a stop: this file is about to go.
        if (LoadsInFlight > 0 || StopPending)
            break;
        FileLoaded = true;
        if (SeekAfterLoad >= 0) {
            const double Target = SeekAfterLoad;
            SeekAfterLoad = -1;
            setCurrentPosition(Target);
        }
        PostState(Paused ? PlayStates::Paused : PlayStates::Playing);
        break;
    case MPV_EVENT_END_FILE: {
        // The end of a file that a newer load replaced is no stop: the player
        // would take it for the end of playback and move on.
        if (LoadsInFlight > 0)
            break;
        FileLoaded = false;
        Duration = 0;
        if (StopPending) {
            // Stopped already, when stop() was called.
            StopPending = false;
            break;
        }
        const auto *End = static_cast<const mpv_event_end_file *>(Event.data);
        switch (End->reason) {
        case MPV_END_FILE_REASON_EOF:
            PostState(PlayStates::MediaEnded);
            PostState(PlayStates::Stopped);
            break;
        case MPV_END_FILE_REASON_STOP:
            PostState(PlayStates::Stopped);
            break;
        case MPV_END_FILE_REASON_ERROR:
            // Ready, not stopped: a file that cannot be opened must not look like
            // one that has played to its end.
            LoadFailed = true;
            PostState(PlayStates::Ready);
            break;
        default:
            break;
        }
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *Property = static_cast<const mpv_event_property *>(Event.data);
        if (Event.reply_userdata == ObservePause && Property->format == MPV_FORMAT_FLAG) {
            Paused = *static_cast<int *>(Property->data) != 0;
            if (FileLoaded && LoadsInFlight == 0 && !StopPending)
                PostState(Paused ? PlayStates::Paused : PlayStates::Playing);
        } else if (Event.reply_userdata == ObserveTimePos && Property->format == MPV_FORMAT_DOUBLE) {
            if (FileLoaded && LoadsInFlight == 0)
                Position = *static_cast<double *>(Property->data);
        } else if (Event.reply_userdata == ObserveDuration && Property->format == MPV_FORMAT_DOUBLE) {
            if (LoadsInFlight == 0)
                Duration = *static_cast<double *>(Property->data);
        }
        break;
    }
    case MPV_EVENT_SHUTDOWN:
        mpv_set_wakeup_callback(Mpv, nullptr, nullptr);
        break;
    default:
        break;
    }
}

void MpvMediaControl::PostState(int NewState)
{
    if (NewState == State)
        return;
    State = NewState;
    // Queued, so a state does not reach the player inside one of its own calls
    // (stop() is the exception); the queue keeps the order.
    PendingStates.append(NewState);
    if (!DeliveryPosted) {
        DeliveryPosted = true;
        QMetaObject::invokeMethod(this, &MpvMediaControl::DeliverStates, Qt::QueuedConnection);
    }
}

void MpvMediaControl::DeliverStates()
{
    DeliveryPosted = false;
    while (!PendingStates.isEmpty())
        emit playStateChange(PendingStates.takeFirst());
}

void MpvMediaControl::Command(std::initializer_list<QByteArray> Words)
{
    std::vector<const char *> Args;
    for (const QByteArray &Word : Words)
        Args.push_back(Word.constData());
    Args.push_back(nullptr);
    mpv_command_async(Mpv, 0, Args.data());
}

void MpvMediaControl::SetFlag(const char *Name, bool Value)
{
    int Flag = Value ? 1 : 0;
    mpv_set_property_async(Mpv, 0, Name, MPV_FORMAT_FLAG, &Flag);
}

void MpvMediaControl::SetDouble(const char *Name, double Value)
{
    mpv_set_property_async(Mpv, 0, Name, MPV_FORMAT_DOUBLE, &Value);
}

void MpvMediaControl::setURL(const QString &Path)
{
    Url = Path;
    LoadFailed = false;
    if (!Mpv)
        return;
    LoadPending = true;
    StartPosition = 0;
    // Auto-start: the file starts by itself unless a play, stop or pause of the
    // same turn of the event loop comes first.
    QMetaObject::invokeMethod(this, [this] {
        if (LoadPending)
            StartLoad();
    }, Qt::QueuedConnection);
}

void MpvMediaControl::StartLoad()
{
    LoadPending = false;
    if (!VideoSurface || !VideoSurface->RenderReady()) {
        // Without a render context mpv would open the file with no video.
        LoadWhenReady = true;
        return;
    }
    Position = StartPosition;
    Duration = 0;
    Paused = false;
    SeekAfterLoad = -1;
    StopPending = false;
    // An absolute local path, so that no name is taken for a protocol or an option.
    const QByteArray File = QFileInfo(Url).absoluteFilePath().toUtf8();
    const QByteArray Options = "start=" + QByteArray::number(qMax(0.0, StartPosition), 'f', 3);
    StartPosition = 0;
    SetFlag("pause", false);
    Command({"loadfile", File, "replace", Options});
    ++LoadsInFlight;
    PostState(PlayStates::Transitioning);
}

void MpvMediaControl::play()
{
    if (!Mpv)
        return;
    if (LoadPending || LoadWhenReady) {
        LoadWhenReady = false;
        StartLoad();
    } else if (FileLoaded || LoadsInFlight > 0) {
        if (Paused) {
            Paused = false;
            SetFlag("pause", false);
            if (FileLoaded && LoadsInFlight == 0)
                PostState(PlayStates::Playing);
        }
    } else if (!Url.isEmpty() && !LoadFailed) {
        // Stopped or ended: the current media plays again from its start (or
        // from a position written meanwhile). A file that failed to open is not
        // tried again until its URL is written again.
        StartLoad();
    }
}

void MpvMediaControl::pause()
{
    if (!Mpv || Paused)
        return;
    if (FileLoaded || LoadsInFlight > 0) {
        Paused = true;
        SetFlag("pause", true);
        if (FileLoaded && LoadsInFlight == 0)
            PostState(PlayStates::Paused);
    }
}

void MpvMediaControl::stop()
{
    if (!Mpv)
        return;
    LoadPending = false;
    LoadWhenReady = false;
    StartPosition = 0;
    if (FileLoaded || LoadsInFlight > 0) {
        // Stopped from now on, as the player sees it; the end of the file that
        // mpv reports later belongs to this stop.
        StopPending = true;
        FileLoaded = false;
        Duration = 0;
        Command({"stop"});
    }
    // The stopped state is reported before stop() returns, after any state still
    // on its way: the player clears its auto-advance flag, stops, and then
    // repaints knowing that playback has stopped.
    if (State != PlayStates::Undefined)
        PostState(PlayStates::Stopped);
    DeliverStates();
}

void MpvMediaControl::setCurrentPosition(double Seconds)
{
    if (!Mpv)
        return;
    if (LoadPending || LoadWhenReady || (!FileLoaded && LoadsInFlight == 0)) {
        StartPosition = Seconds;
        Position = Seconds;
        return;
    }
    if (!FileLoaded || LoadsInFlight > 0) {
        SeekAfterLoad = Seconds;
        Position = Seconds;
        return;
    }
    // Positions before the start or past the end go to the start or the end.
    double Target = qMax(0.0, Seconds);
    if (Duration > 0)
        Target = qMin(Target, Duration);
    Command({"seek", QByteArray::number(Target, 'f', 3), "absolute"});
    Position = Target;
}

HResult MpvMediaControl::currentPosition(double &Seconds)
{
    Seconds = Mpv ? Position : 0;
    return Mpv ? HResults::Ok : HResults::Fail;
}

HResult MpvMediaControl::playState(int &Value)
{
    Value = State;
    return HResults::Ok;
}

HResult MpvMediaControl::currentItem(bool &HasItem)
{
    HasItem = !Url.isEmpty();
    return HResults::Ok;
}

HResult MpvMediaControl::duration(double &Seconds)
{
    Seconds = (FileLoaded && LoadsInFlight == 0) ? Duration : 0;
    return HResults::Ok;
}

void MpvMediaControl::setVolume(int Value)
{
    Volume = qBound(0, Value, 100);
    if (Mpv)
        SetDouble("volume", Volume);
}

HResult MpvMediaControl::volume(int &Value)
{
    Value = Volume;
    return Mpv ? HResults::Ok : HResults::Fail;
}

void MpvMediaControl::setMute(bool Value)
{
    Muted = Value;
    if (Mpv)
        SetFlag("mute", Muted);
}

void MpvMediaControl::setFullScreen(bool On)
{
    FullScreen = On;
    if (FullScreenPresenter) {
        FullScreenPresenter(On);
    } else if (SurfaceWidget) {
        QWidget *Window = SurfaceWidget->window();
        if (On)
            Window->showFullScreen();
        else if (Window->isFullScreen())
            Window->showNormal();
    }
}

HResult MpvMediaControl::fullScreen(bool &On)
{
    On = FullScreen;
    return HResults::Ok;
}

void MpvMediaControl::RecreateWindow()
{
    if (VideoSurface)
        VideoSurface->Redraw();
}

bool MpvMediaControl::HasVideoDecoder(const QString &Codec) const
{
    if (!Mpv)
        return false;
    mpv_node List;
    if (mpv_get_property(Mpv, "decoder-list", MPV_FORMAT_NODE, &List) < 0)
        return false;
    bool Found = false;
    if (List.format == MPV_FORMAT_NODE_ARRAY) {
        for (int I = 0; I < List.u.list->num && !Found; ++I) {
            const mpv_node &Entry = List.u.list->values[I];
            if (Entry.format != MPV_FORMAT_NODE_MAP)
                continue;
            for (int K = 0; K < Entry.u.list->num; ++K) {
                const mpv_node &Value = Entry.u.list->values[K];
                if (qstrcmp(Entry.u.list->keys[K], "codec") == 0 && Value.format == MPV_FORMAT_STRING
                    && Codec.compare(QString::fromUtf8(Value.u.string), Qt::CaseInsensitive) == 0) {
                    Found = true;
                    break;
                }
            }
        }
    }
    mpv_free_node_contents(&List);
    return Found;
}
