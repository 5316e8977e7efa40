#include "media/mpv/MpvMediaControl.h"

#include "media/mpv/MpvDecoders.h"
#include "media/mpv/MpvGlSurface.h"
#include "media/mpv/MpvSoftwareSurface.h"
#include "media/mpv/VideoInput.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWidget>

#include <mpv/client.h>

#include <clocale>
#include <dlfcn.h>
#include <vector>

namespace {

// Reply ids of the observed properties.
enum : uint64_t
{
    ObserveTimePos = 1,
    ObserveDuration
};

Q_LOGGING_CATEGORY(EngineLog, "tovi.engine", QtWarningMsg)

// The sound outputs worth trying on this machine: a sound server whose socket
// is there, ALSA when the system has a sound card, and always silence last.
// Outputs that cannot work are not tried: their libraries print each failure
// on the console themselves, a dozen lines for every file opened.
QByteArray AudioOutputs()
{
    QByteArrayList Outputs;
    const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!Runtime.isEmpty() && QFileInfo::exists(Runtime + QStringLiteral("/pipewire-0")))
        Outputs << "pipewire";
    if (qEnvironmentVariableIsSet("PULSE_SERVER")
        || (!Runtime.isEmpty() && QFileInfo::exists(Runtime + QStringLiteral("/pulse/native"))))
        Outputs << "pulse";
    if (!QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*")}, QDir::System).isEmpty())
        Outputs << "alsa";
    if (Outputs.isEmpty())
        qCDebug(EngineLog) << "no sound server or sound card: videos play without sound";
    Outputs << "null";
    return Outputs.join(',');
}

bool IsSoftwareRenderer(const QByteArray &Renderer)
{
    const QByteArray Name = Renderer.toLower();
    return Name.contains("llvmpipe") || Name.contains("softpipe") || Name.contains("swrast")
           || Name.contains("software");
}

} // namespace

std::optional<MpvMediaControl::SurfaceKind> MpvMediaControl::KnownSurfaceKind(const SurfaceFacts &Facts)
{
    const QByteArray Forced = Facts.Forced.toLower();
    if (Forced == "gl")
        return SurfaceKind::Gl;
    if (Forced == "sw" || Forced == "software")
        return SurfaceKind::Software;
    // A QOpenGLWidget cannot live on these platforms.
    if (Facts.Platform == QLatin1String("offscreen") || Facts.Platform == QLatin1String("minimal"))
        return SurfaceKind::Software;
    // Without a GPU, or with OpenGL turned off, any OpenGL is a software
    // rasteriser: the software surface costs less, and the probe that would
    // say so costs more than the rest of start-up (Mesa's rasteriser alone
    // adds some 50 MiB to the process).
    if (!Facts.HasRenderNode || Facts.AlwaysSoftware
        || (Facts.Platform == QLatin1String("xcb") && Facts.XcbGlIntegration == "none"))
        return SurfaceKind::Software;
    return std::nullopt;
}

MpvMediaControl::SurfaceKind MpvMediaControl::ChooseSurfaceKind()
{
    SurfaceFacts Facts;
    Facts.Forced = qgetenv("TOVI_VIDEO_SURFACE");
    Facts.Platform = QGuiApplication::platformName();
    Facts.HasRenderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    Facts.XcbGlIntegration = qgetenv("QT_XCB_GL_INTEGRATION");
    Facts.AlwaysSoftware = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    if (const std::optional<SurfaceKind> Known = KnownSurfaceKind(Facts))
        return *Known;

    // A GPU is there: ask OpenGL whether it drives it.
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
    if (!Mpv) {
        // libmpv refuses to start when the numeric locale is not "C", and when
        // it cannot allocate its core.
        StartError = QStringLiteral("libmpv could not create its player (numeric locale \"%1\")")
                         .arg(QString::fromLocal8Bit(setlocale(LC_NUMERIC, nullptr)));
        return;
    }
    const std::pair<const char *, const char *> Options[] = {
        {"vo", "libmpv"},                  // otherwise libmpv opens a window of its own
        {"audio-fallback-to-null", "yes"}, // no sound device must not fail a good file
        {"idle", "yes"},
        {"keep-open", "no"},
        {"config", "no"}, // a user's mpv.conf and scripts are not ours to run
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        // mpv's built-in scripts each start a Lua state of their own at start-up
        // (statistics overlay, console, automatic profiles); the player uses none.
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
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
    mpv_set_option_string(Mpv, "ao", AudioOutputs().constData());
    if (const int Error = mpv_initialize(Mpv); Error < 0) {
        StartError = QStringLiteral("libmpv could not start: %1").arg(QString::fromUtf8(mpv_error_string(Error)));
        mpv_terminate_destroy(Mpv);
        Mpv = nullptr;
        return;
    }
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
        } else if (Prepared && Prepared->Load == 0) {
            SendPrepared();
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
    case MPV_EVENT_COMMAND_REPLY: OnCommandReply(Event); break;
    case MPV_EVENT_START_FILE: OnStartFile(Event); break;
    case MPV_EVENT_FILE_LOADED: OnFileLoaded(); break;
    case MPV_EVENT_END_FILE: OnEndFile(Event); break;
    case MPV_EVENT_PROPERTY_CHANGE: OnPropertyChange(Event); break;
    case MPV_EVENT_PLAYBACK_RESTART: OnPlaybackRestart(); break;
    case MPV_EVENT_SHUTDOWN: mpv_set_wakeup_callback(Mpv, nullptr, nullptr); break;
    default: break;
    }
}

namespace {

// The playlist entry a loadfile's reply names; -1 when it names none.
int64_t ReplyEntry(const mpv_event &Event)
{
    const auto *Reply = static_cast<const mpv_event_command *>(Event.data);
    const mpv_node &Result = Reply->result;
    if (Result.format != MPV_FORMAT_NODE_MAP)
        return -1;
    for (int Index = 0; Index < Result.u.list->num; ++Index) {
        const mpv_node &Value = Result.u.list->values[Index];
        if (qstrcmp(Result.u.list->keys[Index], "playlist_entry_id") == 0 && Value.format == MPV_FORMAT_INT64)
            return Value.u.int64;
    }
    return -1;
}

} // namespace

void MpvMediaControl::OnCommandReply(const mpv_event &Event)
{
    if (Prepared && Event.reply_userdata != 0 && Event.reply_userdata == Prepared->Load) {
        Prepared->Entry = Event.error < 0 ? -1 : ReplyEntry(Event);
        if (Prepared->Entry < 0 || EarlyEndEntry == Prepared->Entry)
            PreparedFileEnded();
        return;
    }
    // Only the reply to the newest load matters; the others were replaced.
    if (Event.reply_userdata == 0 || Event.reply_userdata != WantedLoad)
        return;
    if (Event.error < 0) {
        WantedFileEnded(MPV_END_FILE_REASON_ERROR);
        return;
    }
    WantedEntry = ReplyEntry(Event);
    // mpv sends the reply before it starts the file, but should the file have
    // loaded or ended already, it is taken up now.
    if (WantedEntry < 0)
        return;
    if (FileLoaded())
        WantedFileLoaded();
    else if (EarlyEndEntry == WantedEntry)
        WantedFileEnded(EarlyEndReason);
}

void MpvMediaControl::OnStartFile(const mpv_event &Event)
{
    StartedEntry = static_cast<const mpv_event_start_file *>(Event.data)->playlist_entry_id;
}

void MpvMediaControl::OnFileLoaded()
{
    // file-loaded carries no entry: it belongs to the last one started.
    LoadedEntry = StartedEntry;
    if (FileLoaded())
        WantedFileLoaded();
}

void MpvMediaControl::OnEndFile(const mpv_event &Event)
{
    const auto *End = static_cast<const mpv_event_end_file *>(Event.data);
    if (End->playlist_entry_id == LoadedEntry)
        LoadedEntry = -1;
    if (WantedEntry >= 0 && End->playlist_entry_id == WantedEntry) {
        WantedFileEnded(End->reason);
    } else if (Prepared && Prepared->Entry >= 0 && End->playlist_entry_id == Prepared->Entry) {
        PreparedFileEnded();
    } else if ((WantedLoad != 0 && WantedEntry < 0) || (Prepared && Prepared->Load != 0 && Prepared->Entry < 0)) {
        // Perhaps the wanted file's end, before the reply that names it.
        EarlyEndEntry = End->playlist_entry_id;
        EarlyEndReason = End->reason;
    }
    // The end of any other file (one that a newer load replaced, or one stopped
    // by the player) is no news: the player would take it for the end of playback.
}

void MpvMediaControl::OnPlaybackRestart()
{
    // The wanted file's first frame is ready: from here on, frames are its own,
    // not a stopped file's that mpv still held.
    if ((FileLoaded() || PreparedLoaded()) && VideoSurface)
        VideoSurface->ShowVideo();
}

void MpvMediaControl::OnPropertyChange(const mpv_event &Event)
{
    const auto *Property = static_cast<const mpv_event_property *>(Event.data);
    if (Property->format != MPV_FORMAT_DOUBLE)
        return;
    const double Value = *static_cast<double *>(Property->data);
    // The prepared file's duration is kept for the opening that adopts it.
    if (PreparedLoaded() && StartedEntry == Prepared->Entry) {
        if (Event.reply_userdata == ObserveDuration)
            Prepared->Duration = Value;
        return;
    }
    // Values while another file is still playing or opening are not this file's.
    if (!FileLoaded() || StartedEntry != WantedEntry)
        return;
    if (Event.reply_userdata == ObserveTimePos)
        Position = Value;
    else if (Event.reply_userdata == ObserveDuration)
        Duration = Value;
}

void MpvMediaControl::WantedFileLoaded()
{
    if (SeekAfterLoad >= 0) {
        const double Target = SeekAfterLoad;
        SeekAfterLoad = -1;
        setCurrentPosition(Target);
    }
    PostState(Paused ? PlayStates::Paused : PlayStates::Playing);
}

void MpvMediaControl::WantedFileEnded(int Reason)
{
    // mpv ends a file at its stop position as at its end; a stop position at
    // or past the end (when the end is known) was never reached.
    const bool AtStopPosition = StopPosition > 0 && (Duration <= 0 || StopPosition < Duration);
    WantedLoad = 0;
    WantedEntry = -1;
    Duration = 0;
    switch (Reason) {
    case MPV_END_FILE_REASON_EOF:
        ShowBlack();
        if (AtStopPosition) {
            QueueStopPositionReached();
        } else {
            PostState(PlayStates::MediaEnded);
        }
        PostState(PlayStates::Stopped);
        break;
    case MPV_END_FILE_REASON_ERROR:
        // Ready, not stopped: a file that cannot be opened must not look like
        // one that has played to its end.
        LoadFailed = true;
        ShowBlack();
        PostState(PlayStates::Ready);
        break;
    default:
        // Stopped by mpv itself (it quits, or the file redirects elsewhere).
        PostState(PlayStates::Stopped);
        break;
    }
}

void MpvMediaControl::PostState(int NewState)
{
    if (NewState == State)
        return;
    State = NewState;
    Enqueue(NewState);
}

void MpvMediaControl::QueueStopPositionReached()
{
    Enqueue(StopPositionMark);
}

// Queued, so a report does not reach the player inside one of its own calls
// (stop() is the exception); the queue keeps the order.
void MpvMediaControl::Enqueue(int Report)
{
    PendingStates.append(Report);
    if (!DeliveryPosted) {
        DeliveryPosted = true;
        QMetaObject::invokeMethod(this, &MpvMediaControl::DeliverStates, Qt::QueuedConnection);
    }
}

void MpvMediaControl::DeliverStates()
{
    DeliveryPosted = false;
    // A handler may stop the control, which empties the queue.
    while (!PendingStates.isEmpty()) {
        const int Next = PendingStates.takeFirst();
        if (Next == StopPositionMark) {
            emit stopPositionReached();
        } else {
            Reported = Next;
            emit playStateChange(Reported);
        }
    }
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

void MpvMediaControl::ShowBlack()
{
    if (VideoSurface)
        VideoSurface->ShowBlack();
}

void MpvMediaControl::setURL(const QString &Path)
{
    Url = Path;
    LoadFailed = false;
    if (!Mpv)
        return;
    LoadPending = true;
    StartPosition = 0;
    // What the replaced file still reports, queued or to come, is no news: its
    // end read as the end of the new file would move the player on.
    WantedLoad = 0;
    WantedEntry = -1;
    PendingStates.clear();
    State = Reported;
    // Auto-start: the file starts by itself unless a play, stop or pause of the
    // same turn of the event loop comes first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (LoadPending)
                StartLoad();
        },
        Qt::QueuedConnection);
}

void MpvMediaControl::StartLoad()
{
    LoadPending = false;
    if (!VideoSurface || !VideoSurface->RenderReady()) {
        // Without a render context mpv would open the file with no video.
        LoadWhenReady = true;
        return;
    }
    // An absolute local path, so that no name is taken for a protocol or an option.
    const QString File = QFileInfo(Url).absoluteFilePath();
    const double Start = qMax(0.0, StartPosition);
    // The prepared file, start and stop: mpv's load of it becomes the wanted
    // one and plays on from where it waits. Any other file replaces it in mpv.
    const bool Adopted = Prepared && Prepared->Load != 0 && Prepared->Opens(File, Start, StopPosition);
    Paused = false;
    SeekAfterLoad = -1;
    LoadFailed = false;
    if (Adopted) {
        Position = Start;
        Duration = Prepared->Duration;
        WantedLoad = Prepared->Load;
        // An end that came before the reply stays recorded: the reply, when it
        // comes, then finds its file ended.
        WantedEntry = Prepared->Entry;
        SetFlag("pause", false);
    } else {
        Position = StartPosition;
        Duration = 0;
        WantedEntry = -1;
        WantedLoad = LoadFile(File, Start, StopPosition, false);
    }
    Prepared.reset();
    StartPosition = 0;
    PostState(PlayStates::Transitioning);
    if (Adopted && FileLoaded())
        WantedFileLoaded();
}

void MpvMediaControl::PrepareOpening(const QString &Path, double Start, double Stop)
{
    if (!Mpv || WantedLoad != 0 || LoadPending || LoadWhenReady)
        return;
    const QString File = QFileInfo(Path).absoluteFilePath();
    Start = qMax(0.0, Start);
    Stop = Stop > 0 ? Stop : 0;
    if (Prepared && Prepared->Opens(File, Start, Stop))
        return;
    Prepared = Preparation{File, Start, Stop};
    // Without a render context yet, it is sent when the context is there.
    if (VideoSurface && VideoSurface->RenderReady())
        SendPrepared();
}

void MpvMediaControl::SendPrepared()
{
    // Paused: mpv opens the file and decodes its first frame, and waits.
    Prepared->Load = LoadFile(Prepared->File, Prepared->Start, Prepared->Stop, true);
}

// The prepared file could not be opened, or ended before its opening: nothing
// is said now; the opening, if it comes, tries the file afresh and reports.
void MpvMediaControl::PreparedFileEnded()
{
    Prepared.reset();
    ShowBlack();
}

uint64_t MpvMediaControl::LoadFile(const QString &File, double Start, double Stop, bool Pause)
{
    const uint64_t Serial = ++LastLoad;
    EarlyEndEntry = -1;
    SetFlag("pause", Pause);
    const QByteArray FileName = File.toUtf8();
    // Named arguments: libmpv 0.38 put an index before loadfile's options, and
    // names mean the same to every version. The file's own options: where it
    // starts and, when set, where it ends (mpv shows no frame at or after it).
    const QByteArray Times[2] = {QByteArray::number(Start, 'f', 3), QByteArray::number(Stop, 'f', 3)};
    mpv_node TimeValues[2] = {};
    for (int Index = 0; Index < 2; ++Index) {
        TimeValues[Index].format = MPV_FORMAT_STRING;
        TimeValues[Index].u.string = const_cast<char *>(Times[Index].constData());
    }
    char *OptionKeys[] = {const_cast<char *>("start"), const_cast<char *>("end")};
    mpv_node_list OptionList{Stop > 0 ? 2 : 1, TimeValues, OptionKeys};

    mpv_node Values[4] = {};
    const char *Strings[3] = {"loadfile", FileName.constData(), "replace"};
    for (int Index = 0; Index < 3; ++Index) {
        Values[Index].format = MPV_FORMAT_STRING;
        Values[Index].u.string = const_cast<char *>(Strings[Index]);
    }
    Values[3].format = MPV_FORMAT_NODE_MAP;
    Values[3].u.list = &OptionList;
    char *Keys[] = {const_cast<char *>("name"), const_cast<char *>("url"), const_cast<char *>("flags"),
                    const_cast<char *>("options")};
    mpv_node_list Arguments{4, Values, Keys};
    mpv_node Command{};
    Command.format = MPV_FORMAT_NODE_MAP;
    Command.u.list = &Arguments;
    // The reply names the playlist entry of this load.
    mpv_command_node_async(Mpv, Serial, &Command);
    return Serial;
}

void MpvMediaControl::play()
{
    if (!Mpv)
        return;
    if (LoadPending || LoadWhenReady) {
        LoadWhenReady = false;
        StartLoad();
    } else if (WantedLoad != 0) {
        // Opening or open: a paused file resumes, one that plays goes on.
        if (Paused) {
            Paused = false;
            SetFlag("pause", false);
            if (FileLoaded())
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
    if (!Mpv || Paused || WantedLoad == 0)
        return;
    Paused = true;
    SetFlag("pause", true);
    if (FileLoaded())
        PostState(PlayStates::Paused);
}

void MpvMediaControl::stop()
{
    if (!Mpv)
        return;
    LoadPending = false;
    LoadWhenReady = false;
    StartPosition = 0;
    SeekAfterLoad = -1;
    Prepared.reset();
    if (LastLoad != 0)
        Command({"stop"});
    // Stopped from now on, as the player sees it: whatever mpv still reports of
    // the file belongs to another entry than the wanted one, and is dropped.
    WantedLoad = 0;
    WantedEntry = -1;
    Duration = 0;
    Paused = false;
    ShowBlack();
    // The stopped state is reported before stop() returns, and states still on
    // their way are dropped: a queued playing or ended state delivered now would
    // tell the player that something plays, and then that it ended by itself.
    PendingStates.clear();
    if (State == PlayStates::Undefined)
        return;
    State = PlayStates::Stopped;
    if (Reported != PlayStates::Stopped) {
        Reported = PlayStates::Stopped;
        emit playStateChange(PlayStates::Stopped);
    }
}

void MpvMediaControl::setCurrentPosition(double Seconds)
{
    if (!Mpv)
        return;
    if (LoadPending || LoadWhenReady || WantedLoad == 0) {
        StartPosition = Seconds;
        Position = Seconds;
        return;
    }
    if (!FileLoaded()) {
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

void MpvMediaControl::setStopPosition(double Seconds)
{
    // Negative times would count from the media's end in mpv: not a stop position.
    StopPosition = Seconds > 0 ? Seconds : 0;
}

// Without an engine the reads give what was written, and succeed: the user has
// been told once that the engine is missing, and every read would ask again.
HResult MpvMediaControl::currentPosition(double &Seconds)
{
    Seconds = Position;
    return HResults::Ok;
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
    Seconds = FileLoaded() ? Duration : 0;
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
    return HResults::Ok;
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
    return Mpv && MpvHasDecoder(Mpv, Codec);
}

QString MpvMediaControl::LibraryFolder() const
{
    // The address of one of libmpv's functions tells which file it came from.
    Dl_info Info{};
    if (dladdr(reinterpret_cast<void *>(&mpv_create), &Info) && Info.dli_fname) {
        const QString Folder = QFileInfo(QString::fromLocal8Bit(Info.dli_fname)).canonicalPath();
        if (!Folder.isEmpty())
            return Folder;
    }
    // Linked statically: the system's library folder is the best guess.
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath);
}
