#pragma once
// MpvMediaControl: the media control on libmpv. It plays real files with picture
// and sound in its video widget and reports the published play states.
//
// All calls to mpv that could wait for its core are asynchronous, and the values
// the player reads (position, duration, volume) are kept from mpv's property
// events, so no call of the player blocks the GUI thread.

#include "media/MediaControl.h"
#include "media/mpv/LoadBook.h"
#include "media/mpv/SurfaceChoice.h"

#include <QElapsedTimer>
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
    explicit MpvMediaControl(SurfaceKind Kind, QObject *Parent = nullptr);
    ~MpvMediaControl() override;

    // Whether libmpv started; without it every operation does nothing.
    bool EngineReady() const { return Mpv != nullptr; }
    QString EngineError() const override { return StartError; }
    SurfaceKind Kind() const { return ChosenKind; }

    QWidget *VideoWidget() override;
    void setURL(const QString &Path) override;
    QString URL() const override { return Url; }
    void setCurrentPosition(double Seconds) override;
    HResult currentPosition(double &Seconds) override;
    void previewPosition(double Seconds) override;
    void setStopPosition(double Seconds) override;
    void PrepareOpening(const QString &Path, double Start, double Stop) override;
    void play() override;
    void pause() override;
    void stepFrame(bool Back) override;
    void stop() override;
    HResult playState(PlayStates &Value) override;
    HResult currentItem(bool &HasItem) override;
    HResult duration(double &Seconds) override;
    void setVolume(int Value) override;
    HResult volume(int &Value) override;
    void setMute(bool Muted) override;
    void setFullScreen(bool On) override;
    HResult fullScreen(bool &On) override;
    void RedrawVideo() override;

    // Called on the GUI thread after each frame shown in the widget.
    std::function<void()> OnFramePresented;

    // Whether the engine can decode video of the given codec (an FFmpeg decoder
    // name such as "tscc"), asked of libmpv's own decoder list.
    bool HasVideoDecoder(const QString &Codec) const override;
    QString LibraryFolder() const override;

    // The learner's controls: MpvTracks.cpp.
    void setRate(double Rate) override;
    HResult rate(double &Rate) override;
    void setCaptionFiles(const QStringList &Files) override { CaptionFiles = Files; }
    void setTrack(TrackKind Kind, int Id) override;
    void ShowNotice(const QString &Text) override;
    // MpvFrame.cpp.
    void GrabFrame(std::function<void(const VideoFrame &Frame)> Done) override;
    // MpvCaptionReader.cpp.
    CaptionStreamReader CaptionReader() const override;

private:
    static void OnWakeup(void *Context);
    void DrainEvents();
    void HandleEvent(const mpv_event &Event);
    void OnCommandReply(const mpv_event &Event);
    void OnSeekTaken(uint64_t Reply);
    void OnStartFile(const mpv_event &Event);
    void OnFileLoaded();
    void OnEndFile(const mpv_event &Event);
    void OnPropertyChange(const mpv_event &Event);
    void OnPlaybackRestart();
    void WantedFileLoaded();
    void WantedFileEnded(int Reason);
    void StartLoad();
    void SendPrepared();
    // Does what the load book's answer to an event of mpv asks.
    void Act(const LoadBook::Answer &Answer);
    // Sends a loadfile, paused or not; returns its serial, which its reply carries.
    uint64_t LoadFile(const QString &File, double Start, double Stop, bool Pause);
    // A seek of the loaded file to Seconds, kept within it: exact, or to the
    // keyframe before it.
    void Seek(double Seconds, bool Exact);
    // Sent without waiting; the reply, if one is wanted, comes as an event
    // with the given id.
    void Command(std::initializer_list<QByteArray> Words, uint64_t Reply = 0);
    void SetFlag(const char *Name, bool Value);
    void SetDouble(const char *Name, double Value, uint64_t Reply = 0);
    void ShowBlack();
    // MpvTracks.cpp: the track and chapter lists as mpv reports them, and the
    // caption files added to the wanted file once it has loaded.
    void ObserveTracks();
    void OnTracksProperty(const mpv_event &Event);
    void AddCaptionFiles();
    // The replies' ids beside the loads' serials, which count from 1 up far
    // below them: a seek's carries its serial beside this bit; a frame asked
    // for has this one; the length read when a file becomes the wanted one
    // has the last.
    static constexpr uint64_t SeekReply = uint64_t(1) << 63;
    static constexpr uint64_t FrameReply = uint64_t(1) << 62;
    static constexpr uint64_t LengthReply = uint64_t(1) << 61;
    void OnLengthRead(const mpv_event &Event);
    // MpvFrame.cpp: mpv asked for the frame on screen; a frame asked for has
    // come (or could not be had).
    void AskForFrame();
    void OnFrameGrabbed(const mpv_event &Event);
    struct FrameWanted
    {
        std::function<void(const VideoFrame &)> Done;
        int Tries = 0;
    };
    QList<FrameWanted> FramesWanted; // in the order their commands went to mpv
    // How often, and how far apart, mpv is asked for a frame it did not have.
    static constexpr int GrabTries = 10;
    static constexpr int GrabRetryMs = 50;

    mpv_handle *Mpv = nullptr;
    QString StartError; // why libmpv did not start; empty when it did
    SurfaceKind ChosenKind;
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

    // Which of mpv's loads should play, and the file prepared ahead.
    LoadBook Loads;

    // The newest seek, from its sending to its first frame: meanwhile the
    // position is the seek's place.
    struct SeekFlight
    {
        uint64_t Sent = 0;     // serial of the newest seek sent
        bool InFlight = false; // its first frame has not been shown
        bool Taken = false;    // mpv has taken it
        QElapsedTimer Clock;   // since it was sent
        void Send()
        {
            ++Sent;
            InFlight = true;
            Taken = false;
            Clock.start();
        }
        void Land() { InFlight = Taken = false; }
    } Seeks;

    bool Paused = false;
    double Position = 0;
    double Duration = 0;
    // The length of the file that ended by itself, until another opening or
    // a stop: its end may come before anyone read it.
    double EndedDuration = 0;
    int Volume = 50;
    bool Muted = false;
    bool FullScreen = false;

    double Rate = 1;
    QStringList CaptionFiles;         // for the loads from now on
    QStringList CaptionFilesOfWanted; // those of the wanted file
    QList<MediaTrack> Captions;
    QList<MediaTrack> Sounds;
    QList<MediaChapter> Chapters;
};
