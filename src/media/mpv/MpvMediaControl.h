#pragma once
// MpvMediaControl: the media control on libmpv. It plays real files with picture
// and sound in its video widget and reports the published play states.
//
// All calls to mpv that could wait for its core are asynchronous, and the values
// the player reads (position, duration, volume) are kept from mpv's property
// events, so no call of the player blocks the GUI thread.

#include "media/MediaControl.h"

#include <QPointer>

#include <atomic>
#include <functional>
#include <optional>

struct mpv_event;
struct mpv_handle;
class MpvVideoSurface;

class MpvMediaControl final : public MediaControl
{
    Q_OBJECT
public:
    enum class SurfaceKind
    {
        Gl,
        Software
    };

    // The surface for this session: TOVI_VIDEO_SURFACE=gl or sw forces one;
    // otherwise software on the offscreen platform, without OpenGL, or where
    // OpenGL is itself a software rasteriser, and GL elsewhere.
    static SurfaceKind ChooseSurfaceKind();

    // What is known without asking OpenGL, for ChooseSurfaceKind: the kind
    // when the facts decide it, nothing when only a probe of OpenGL can tell.
    struct SurfaceFacts
    {
        QByteArray Forced;           // TOVI_VIDEO_SURFACE
        QString Platform;            // Qt's platform plugin
        bool HasRenderNode = false;  // the kernel offers a GPU (/dev/dri/renderD*)
        QByteArray XcbGlIntegration; // QT_XCB_GL_INTEGRATION
        bool AlwaysSoftware = false; // LIBGL_ALWAYS_SOFTWARE
    };
    static std::optional<SurfaceKind> KnownSurfaceKind(const SurfaceFacts &Facts);

    explicit MpvMediaControl(SurfaceKind Kind, QObject *Parent = nullptr);
    ~MpvMediaControl() override;

    // Whether libmpv started; without it every operation does nothing.
    bool EngineReady() const { return Mpv != nullptr; }
    QString EngineError() const override { return StartError; }
    SurfaceKind Kind() const { return Surface; }

    QWidget *VideoWidget() override;
    void setURL(const QString &Path) override;
    QString URL() const override { return Url; }
    void setCurrentPosition(double Seconds) override;
    HResult currentPosition(double &Seconds) override;
    void setStopPosition(double Seconds) override;
    void PrepareOpening(const QString &Path, double Start, double Stop) override;
    void play() override;
    void pause() override;
    void stop() override;
    HResult playState(int &Value) override;
    HResult currentItem(bool &HasItem) override;
    HResult duration(double &Seconds) override;
    void setVolume(int Value) override;
    HResult volume(int &Value) override;
    void setMute(bool Muted) override;
    void setFullScreen(bool On) override;
    HResult fullScreen(bool &On) override;
    void RecreateWindow() override;

    // Called on the GUI thread after each frame shown in the widget.
    std::function<void()> OnFramePresented;

    // Whether the engine can decode video of the given codec (an FFmpeg decoder
    // name such as "tscc"), asked of libmpv's own decoder list.
    bool HasVideoDecoder(const QString &Codec) const override;
    QString LibraryFolder() const override;

private:
    static void OnWakeup(void *Context);
    void DrainEvents();
    void HandleEvent(const mpv_event &Event);
    void OnCommandReply(const mpv_event &Event);
    void OnStartFile(const mpv_event &Event);
    void OnFileLoaded();
    void OnEndFile(const mpv_event &Event);
    void OnPropertyChange(const mpv_event &Event);
    void OnPlaybackRestart();
    void WantedFileLoaded();
    void WantedFileEnded(int Reason);
    void StartLoad();
    void SendPrepared();
    void PreparedFileEnded();
    // Sends a loadfile, paused or not; returns its serial, which its reply carries.
    uint64_t LoadFile(const QString &File, double Start, double Stop, bool Pause);
    void PostState(int NewState);
    void DeliverStates();
    void QueueStopPositionReached();
    void Enqueue(int Report); // a state or StopPositionMark, delivered in order
    void Command(std::initializer_list<QByteArray> Words);
    void SetFlag(const char *Name, bool Value);
    void SetDouble(const char *Name, double Value);
    void ShowBlack();

    // Whether the file of the last load is open in mpv.
    bool FileLoaded() const { return WantedEntry >= 0 && LoadedEntry == WantedEntry; }
    // Whether the prepared file is open in mpv (paused, not yet wanted).
    bool PreparedLoaded() const { return Prepared && Prepared->Entry >= 0 && LoadedEntry == Prepared->Entry; }

    mpv_handle *Mpv = nullptr;
    QString StartError; // why libmpv did not start; empty when it did
    SurfaceKind Surface;
    MpvVideoSurface *VideoSurface = nullptr;
    QPointer<QWidget> SurfaceWidget;
    std::atomic<bool> DrainPosted{false};

    QString Url;
    bool LoadPending = false;   // URL written, file not yet handed to mpv
    bool LoadWhenReady = false; // a load waits for the render context
    bool LoadFailed = false;    // the current URL could not be opened
    double StartPosition = 0;   // where the next load starts
    double StopPosition = 0;    // where the loads end; 0 at the media's end
    double SeekAfterLoad = -1;  // a position written while a file was opening

    // mpv tells files apart by their playlist entry: the reply to a loadfile
    // names the entry, and start-file and end-file carry it. One loadfile does
    // not always give one start (a newer loadfile or a stop that reaches mpv
    // first cancels it), so loads are matched by id, never counted.
    uint64_t LastLoad = 0;      // serial of the last loadfile sent (its reply id)
    uint64_t WantedLoad = 0;    // the load that should play; 0 when stopped
    int64_t WantedEntry = -1;   // its playlist entry, once the reply has come
    int64_t StartedEntry = -1;  // the entry mpv started last
    int64_t LoadedEntry = -1;   // the entry whose file is loaded, until it ends
    int64_t EarlyEndEntry = -1; // an end that came before the reply naming its entry
    int EarlyEndReason = 0;

    // A file opened paused ahead of its opening (PrepareOpening): mpv's load of
    // it is not the wanted one until an opening of the same file adopts it.
    struct Preparation
    {
        QString File; // absolute
        double Start = 0;
        double Stop = 0;
        uint64_t Load = 0;  // serial of its loadfile; 0 until sent
        int64_t Entry = -1; // its playlist entry, once the reply has come
        double Duration = 0;
        bool Opens(const QString &Other, double OtherStart, double OtherStop) const
        {
            return File == Other && Start == OtherStart && Stop == OtherStop;
        }
    };
    std::optional<Preparation> Prepared;

    bool Paused = false;
    double Position = 0;
    double Duration = 0;
    int Volume = 50;
    bool Muted = false;
    bool FullScreen = false;
    int State = PlayStates::Undefined;    // the newest state, delivered or not
    int Reported = PlayStates::Undefined; // the last state the player was told
    QList<int> PendingStates;             // states not yet delivered
    // In PendingStates: the stop position was reached (no state has this number).
    static constexpr int StopPositionMark = -1;
    bool DeliveryPosted = false;
};
