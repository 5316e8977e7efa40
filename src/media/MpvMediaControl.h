#pragma once
// MpvMediaControl: the media control on libmpv. It plays real files with picture
// and sound in its video widget and reports the published play states.
//
// All calls to mpv that could wait for its core are asynchronous, and the values
// the player reads (position, duration, volume) are kept from mpv's property
// events, so no call of the player blocks the GUI thread.

#include "MediaControl.h"

#include <QPointer>

#include <atomic>
#include <functional>

struct mpv_event;
struct mpv_handle;
class MpvVideoSurface;

class MpvMediaControl final : public MediaControl
{
    Q_OBJECT
public:
    enum class SurfaceKind { Gl, Software };

    // The surface for this session: TOVI_VIDEO_SURFACE=gl or sw forces one;
    // otherwise software on the offscreen platform, without OpenGL, or where
    // OpenGL is itself a software rasteriser, and GL elsewhere.
    static SurfaceKind ChooseSurfaceKind();

    explicit MpvMediaControl(SurfaceKind Kind, QObject *Parent = nullptr);
    ~MpvMediaControl() override;

    // Whether libmpv started; without it every operation does nothing.
    bool EngineReady() const { return Mpv != nullptr; }
    SurfaceKind Kind() const { return Surface; }

    QWidget *VideoWidget() override;
    void setURL(const QString &Path) override;
    QString URL() const override { return Url; }
    void setCurrentPosition(double Seconds) override;
    HResult currentPosition(double &Seconds) override;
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

private:
    static void OnWakeup(void *Context);
    void DrainEvents();
    void HandleEvent(const mpv_event &Event);
    void StartLoad();
    void PostState(int NewState);
    void DeliverStates();
    void Command(std::initializer_list<QByteArray> Words);
    void SetFlag(const char *Name, bool Value);
    void SetDouble(const char *Name, double Value);

    mpv_handle *Mpv = nullptr;
    SurfaceKind Surface;
    MpvVideoSurface *VideoSurface = nullptr;
    QPointer<QWidget> SurfaceWidget;
    std::atomic<bool> DrainPosted{false};

    QString Url;
    bool LoadPending = false;       // URL written, file not yet handed to mpv
    bool LoadWhenReady = false;     // a load waits for the render context
    int LoadsInFlight = 0;          // loads handed to mpv whose start has not come back
    bool FileLoaded = false;
    bool StopPending = false;
    bool LoadFailed = false;        // the current URL could not be opened       // stopped; mpv's end of the file is still to come
    bool Paused = false;
    double StartPosition = 0;       // where the next load starts
    double SeekAfterLoad = -1;      // a position written while a file was opening
    double Position = 0;
    double Duration = 0;
    int Volume = 50;
    bool Muted = false;
    bool FullScreen = false;
    int State = PlayStates::Undefined;
    QList<int> PendingStates;       // reported states not yet delivered
    bool DeliveryPosted = false;
};
