#include "media/mpv/MpvMediaControl.h"

#include "media/mpv/MpvDecoders.h"
#include "media/mpv/MpvGlSurface.h"
#include "media/mpv/MpvSession.h"
#include "media/mpv/MpvSoftwareSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QWidget>

#include <mpv/client.h>

#include <dlfcn.h>
#include <vector>

namespace {

// Reply ids of the observed properties.
enum : uint64_t
{
    ObserveTimePos = 1,
    ObserveDuration
};

// How long the times mpv measured before a seek are set aside at most, should
// the seek never report its first frame.
constexpr int SeekHoldMs = 2000;

Q_LOGGING_CATEGORY(EngineLog, "tovi.engine", QtWarningMsg)

void LogEngineMessage(const mpv_event_log_message &Message)
{
    qCDebug(EngineLog).noquote() << "mpv" << Message.prefix << Message.level << QByteArray(Message.text).trimmed();
}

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

} // namespace

MpvMediaControl::MpvMediaControl(SurfaceKind Kind, QObject *Parent) : MediaControl(Parent), ChosenKind(Kind)
{
    const QByteArray Outputs = AudioOutputs();
    Mpv = StartMpvSession(
        {
            {"vo", "libmpv"},                  // otherwise libmpv opens a window of its own
            {"audio-fallback-to-null", "yes"}, // no sound device must not fail a good file
            {"ao", Outputs.constData()},
            // mpv's built-in scripts each start a Lua state of their own at
            // start-up (statistics overlay, console, automatic profiles); the
            // player uses none.
            {"load-stats-overlay", "no"},
            {"load-osd-console", "no"},
            {"load-auto-profiles", "no"},
            {"osd-level", "0"},
            {"input-default-bindings", "no"},
            {"input-vo-keyboard", "no"},
            {"volume", "50"},
            {"volume-max", "100"},
            // Caption files are the player's choice, never found by mpv itself.
            {"sub-auto", "no"},
            // The voice keeps its pitch at every speed: mpv puts its tempo
            // filter (scaletempo2) in the chain while the speed is not 1, and
            // takes it out at 1. Kept in the chain at 1 as well, the filter of
            // libmpv 0.35 could spin for good on mpv's core thread after a
            // return to normal speed, with nothing playing again.
            {"audio-pitch-correction", "yes"},
            // The notices: small, and gone after a second.
            {"osd-font-size", "26"},
            {"osd-duration", "1000"},
        },
        StartError);
    if (!Mpv)
        return;
    mpv_observe_property(Mpv, ObserveTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(Mpv, ObserveDuration, "duration", MPV_FORMAT_DOUBLE);
    ObserveTracks();
    // QT_LOGGING_RULES="tovi.engine.debug=true" shows mpv's own log too.
    if (EngineLog().isDebugEnabled())
        mpv_request_log_messages(Mpv, "v");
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
    if (ChosenKind == SurfaceKind::Gl) {
        auto *Gl = new MpvGlSurface(Mpv);
        VideoSurface = Gl;
    } else {
        auto *Software = new MpvSoftwareSurface(Mpv);
        VideoSurface = Software;
    }
    SurfaceWidget = VideoSurface->Widget();
    SurfaceWidget->setObjectName(QStringLiteral("WMP"));
    VideoSurface->OnRenderReady = [this] {
        if (LoadWhenReady) {
            LoadWhenReady = false;
            LoadPending = true;
            StartLoad();
        } else if (Loads.Prepared && Loads.Prepared->Load == 0) {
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
    case MPV_EVENT_SET_PROPERTY_REPLY: OnSeekTaken(Event.reply_userdata); break;
    case MPV_EVENT_START_FILE: OnStartFile(Event); break;
    case MPV_EVENT_FILE_LOADED: OnFileLoaded(); break;
    case MPV_EVENT_END_FILE: OnEndFile(Event); break;
    case MPV_EVENT_PROPERTY_CHANGE: OnPropertyChange(Event); break;
    case MPV_EVENT_PLAYBACK_RESTART: OnPlaybackRestart(); break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        Event.reply_userdata == LengthReply ? OnLengthRead(Event) : OnPropertyChange(Event);
        break;
    case MPV_EVENT_SHUTDOWN: mpv_set_wakeup_callback(Mpv, nullptr, nullptr); break;
    case MPV_EVENT_LOG_MESSAGE: LogEngineMessage(*static_cast<const mpv_event_log_message *>(Event.data)); break;
    default: break;
    }
}

namespace {

// The playlist entry a loadfile's reply names; -1 when it names none.
int64_t ReplyEntry(const mpv_event &Event)
{
    if (Event.error < 0 || !Event.data)
        return -1;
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
    if (Event.reply_userdata == FrameReply) {
        OnFrameGrabbed(Event);
        return;
    }
    if (Event.reply_userdata & SeekReply) {
        OnSeekTaken(Event.reply_userdata);
        return;
    }
    Act(Loads.OnReply(Event.reply_userdata, Event.error < 0, ReplyEntry(Event)));
}

void MpvMediaControl::OnStartFile(const mpv_event &Event)
{
    Loads.OnStart(static_cast<const mpv_event_start_file *>(Event.data)->playlist_entry_id);
}

void MpvMediaControl::OnFileLoaded()
{
    Act(Loads.OnLoaded());
}

void MpvMediaControl::OnEndFile(const mpv_event &Event)
{
    const auto *End = static_cast<const mpv_event_end_file *>(Event.data);
    Act(Loads.OnEnd(End->playlist_entry_id, End->reason));
}

void MpvMediaControl::Act(const LoadBook::Answer &Answer)
{
    switch (Answer.What) {
    case LoadBook::News::None: break;
    case LoadBook::News::WantedLoaded: WantedFileLoaded(); break;
    case LoadBook::News::WantedEnded: WantedFileEnded(Answer.EndReason); break;
    case LoadBook::News::WantedFailed: WantedFileEnded(MPV_END_FILE_REASON_ERROR); break;
    // The prepared file could not be opened, or ended before its opening:
    // nothing is said now; the opening, if it comes, tries the file afresh
    // and reports.
    case LoadBook::News::PreparedEnded: ShowBlack(); break;
    }
}

void MpvMediaControl::OnSeekTaken(uint64_t Reply)
{
    if (Seeks.InFlight && Reply == (SeekReply | Seeks.Sent))
        Seeks.Taken = true;
}

void MpvMediaControl::OnPlaybackRestart()
{
    // The first frame after the newest seek: mpv's times are its own again.
    if (Seeks.Taken)
        Seeks.Land();
    // The wanted file's first frame is ready: from here on, frames are its own,
    // not a stopped file's that mpv still held.
    if ((Loads.FileLoaded() || Loads.PreparedLoaded()) && VideoSurface)
        VideoSurface->ShowVideo();
}

void MpvMediaControl::OnPropertyChange(const mpv_event &Event)
{
    const auto *Property = static_cast<const mpv_event_property *>(Event.data);
    if (Property->format == MPV_FORMAT_NODE) {
        OnTracksProperty(Event);
        return;
    }
    if (Property->format != MPV_FORMAT_DOUBLE)
        return;
    const double Value = *static_cast<double *>(Property->data);
    // The prepared file's duration is kept for the opening that adopts it.
    if (Loads.ReportsPrepared()) {
        if (Event.reply_userdata == ObserveDuration)
            Loads.Prepared->Duration = Value;
        return;
    }
    // Values while another file is still playing or opening are not this file's.
    if (!Loads.ReportsWanted())
        return;
    if (Event.reply_userdata != ObserveTimePos && Event.reply_userdata != ObserveDuration)
        return;
    // Until a seek has run, the times still queued were measured before it.
    if (Event.reply_userdata == ObserveTimePos && Seeks.InFlight && Seeks.Clock.elapsed() < SeekHoldMs)
        return;
    double &Timing = Event.reply_userdata == ObserveTimePos ? Position : Duration;
    if (Timing == Value)
        return;
    Timing = Value;
    ReportTiming();
}

void MpvMediaControl::OnLengthRead(const mpv_event &Event)
{
    const auto *Property = static_cast<const mpv_event_property *>(Event.data);
    if (Event.error < 0 || !Property || Property->format != MPV_FORMAT_DOUBLE || !Loads.ReportsWanted())
        return;
    // Only a length never told: one that mpv has told since is newer.
    const double Value = *static_cast<double *>(Property->data);
    if (Duration > 0 || Value <= 0)
        return;
    Duration = Value;
    ReportTiming();
}

void MpvMediaControl::WantedFileLoaded()
{
    // mpv tells a length only when it differs from the one it told last: a
    // file as long as the one before may tell none. Its length is read.
    if (Duration <= 0)
        mpv_get_property_async(Mpv, LengthReply, "duration", MPV_FORMAT_DOUBLE);
    AddCaptionFiles();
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
    Loads.WantNothing();
    EndedDuration = Reason == MPV_END_FILE_REASON_EOF ? Duration : 0;
    Duration = 0;
    Seeks.Land();
    ForgetTracks();
    switch (Reason) {
    case MPV_END_FILE_REASON_EOF:
        ShowBlack();
        if (AtStopPosition) {
            PostStopPositionReached();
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

void MpvMediaControl::Command(std::initializer_list<QByteArray> Words, uint64_t Reply)
{
    std::vector<const char *> Args;
    for (const QByteArray &Word : Words)
        Args.push_back(Word.constData());
    Args.push_back(nullptr);
    mpv_command_async(Mpv, Reply, Args.data());
}

void MpvMediaControl::SetFlag(const char *Name, bool Value)
{
    int Flag = Value ? 1 : 0;
    mpv_set_property_async(Mpv, 0, Name, MPV_FORMAT_FLAG, &Flag);
}

void MpvMediaControl::SetDouble(const char *Name, double Value, uint64_t Reply)
{
    mpv_set_property_async(Mpv, Reply, Name, MPV_FORMAT_DOUBLE, &Value);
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
    EndedDuration = 0;
    if (!Mpv)
        return;
    LoadPending = true;
    StartPosition = 0;
    // What the replaced file still reports, queued or to come, is no news: its
    // end read as the end of the new file would move the player on.
    Loads.WantNothing();
    DropQueuedReports();
    ForgetTracks();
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
    const double PreparedDuration = Loads.Prepared ? Loads.Prepared->Duration : 0;
    const bool Adopted = Loads.Adopt(File, Start, StopPosition);
    Paused = false;
    SeekAfterLoad = -1;
    Seeks.Land();
    LoadFailed = false;
    CaptionFilesOfWanted = CaptionFiles;
    if (Adopted) {
        Position = Start;
        Duration = PreparedDuration;
        SetFlag("pause", false);
    } else {
        Position = StartPosition;
        Duration = 0;
        Loads.Want(LoadFile(File, Start, StopPosition, false));
    }
    StartPosition = 0;
    PostState(PlayStates::Transitioning);
    if (Adopted && Loads.FileLoaded())
        WantedFileLoaded();
}

void MpvMediaControl::PrepareOpening(const QString &Path, double Start, double Stop)
{
    if (!Mpv || Loads.Wanting() || LoadPending || LoadWhenReady)
        return;
    const QString File = QFileInfo(Path).absoluteFilePath();
    Start = qMax(0.0, Start);
    Stop = Stop > 0 ? Stop : 0;
    if (Loads.Prepared && Loads.Prepared->Opens(File, Start, Stop))
        return;
    Loads.Prepared = LoadBook::Preparation{File, Start, Stop};
    // Without a render context yet, it is sent when the context is there.
    if (VideoSurface && VideoSurface->RenderReady())
        SendPrepared();
}

void MpvMediaControl::SendPrepared()
{
    // Paused: mpv opens the file and decodes its first frame, and waits.
    Loads.Prepared->Load = LoadFile(Loads.Prepared->File, Loads.Prepared->Start, Loads.Prepared->Stop, true);
}

uint64_t MpvMediaControl::LoadFile(const QString &File, double Start, double Stop, bool Pause)
{
    const uint64_t Serial = Loads.NextLoad();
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
    } else if (Loads.Wanting()) {
        // Opening or open: a paused file resumes, one that plays goes on.
        if (Paused) {
            Paused = false;
            SetFlag("pause", false);
            if (Loads.FileLoaded())
                PostState(PlayStates::Playing);
        }
    } else if (!Url.isEmpty() && !LoadFailed) {
        // Stopped or ended: the current media plays again from its start (or
        // from a position written meanwhile). A file that failed to open is not
        // tried again until its URL is written again.
        StartLoad();
    }
}

// mpv shows the next frame and pauses again; back, it seeks exactly to the
// frame before.
void MpvMediaControl::stepFrame(bool Back)
{
    if (!Mpv || !Paused || !Loads.FileLoaded())
        return;
    Command({Back ? "frame-back-step" : "frame-step"});
}

void MpvMediaControl::pause()
{
    if (!Mpv || Paused || !Loads.Wanting())
        return;
    Paused = true;
    SetFlag("pause", true);
    if (Loads.FileLoaded())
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
    Loads.Prepared.reset();
    if (Loads.SentAny())
        Command({"stop"});
    // Stopped from now on, as the player sees it: whatever mpv still reports of
    // the file belongs to another entry than the wanted one, and is dropped.
    Loads.WantNothing();
    Duration = EndedDuration = 0;
    Paused = false;
    Seeks.Land();
    ForgetTracks();
    ShowBlack();
    // The stopped state is reported before stop() returns, and states still on
    // their way are dropped.
    ReportStoppedNow();
}

void MpvMediaControl::setCurrentPosition(double Seconds)
{
    if (!Mpv)
        return;
    if (LoadPending || LoadWhenReady || !Loads.Wanting()) {
        StartPosition = Seconds;
        Position = Seconds;
        return;
    }
    if (!Loads.FileLoaded()) {
        SeekAfterLoad = Seconds;
        Position = Seconds;
        return;
    }
    Seek(Seconds, true);
}

void MpvMediaControl::previewPosition(double Seconds)
{
    if (!Mpv || LoadPending || LoadWhenReady || !Loads.Wanting() || !Loads.FileLoaded())
        return;
    Seek(Seconds, false);
}

void MpvMediaControl::Seek(double Seconds, bool Exact)
{
    // Positions before the start or past the end go to the start or the end.
    double Target = qMax(0.0, Seconds);
    if (Duration > 0)
        Target = qMin(Target, Duration);
    // mpv runs only the newest of the seeks it has been sent. Its seek
    // command waits (up to 0.3 s) for the seek before it to show a frame: a
    // look along the way at the keyframe before the place, one frame to
    // decode, so that each shows. An exact seek is a write of the position
    // instead, which takes the place of whatever seek is under way at once.
    // The reply tells when mpv has taken the seek: the first frame after that
    // is the seek's.
    Seeks.Send();
    const uint64_t Reply = SeekReply | Seeks.Sent;
    if (Exact)
        SetDouble("time-pos", Target, Reply);
    else
        Command({"seek", QByteArray::number(Target, 'f', 3), "absolute+keyframes"}, Reply);
    Position = Target;
}

void MpvMediaControl::setStopPosition(double Seconds)
{
    // Negative times would count from the media's end in mpv: not a stop position.
    StopPosition = Seconds > 0 ? Seconds : 0;
}

// The reads never fail: their values are kept from mpv's events. Without an
// engine they give what was written, and succeed too: the user has been told
// once that the engine is missing, and every read would ask again. So the
// question that CheckHResult asks of a failed read (player/HResultCheck.h)
// can only come from another engine, such as the scripted one of the tests.
HResult MpvMediaControl::currentPosition(double &Seconds)
{
    Seconds = Position;
    return HResults::Ok;
}

HResult MpvMediaControl::playState(PlayStates &Value)
{
    Value = NewestState();
    return HResults::Ok;
}

HResult MpvMediaControl::currentItem(bool &HasItem)
{
    HasItem = !Url.isEmpty();
    return HResults::Ok;
}

HResult MpvMediaControl::duration(double &Seconds)
{
    Seconds = Loads.FileLoaded() ? Duration : EndedDuration;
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

void MpvMediaControl::RedrawVideo()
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
