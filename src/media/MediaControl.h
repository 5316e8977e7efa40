#pragma once
// MediaControl: the media engine behind the player's video area. It offers exactly
// the operations, events and units the player relies on; MpvMediaControl plays real
// files through libmpv, and the tests drive a scripted implementation.
//
// Reads give a result code as well as the value (see HResult): the player checks
// the code and may ask the user what to do when a read fails. Writes and the
// transport commands are not checked.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// A result code of a read: 0 or more succeeded, below 0 failed.
using HResult = long;
namespace HResults {
inline constexpr HResult Ok = 0;
inline constexpr HResult Fail = -2147467259; // 0x80004005, unspecified failure
} // namespace HResults

// A track of the current file: a caption track (its own, or a caption file
// offered beside it) or a sound track.
enum class TrackKind
{
    Caption,
    Audio
};
struct MediaTrack
{
    int Id = 0;       // the engine's; 0 means none
    QString Title;    // as the file or the caption file's name gives it; may be empty
    QString Language; // as the file or the name gives it ("en"); may be empty
    bool Selected = false;
    // Where a caption track's text is: a caption file's path, or else the
    // index of the track's stream in the current file (FFmpeg's numbering);
    // -1 where the engine does not say.
    QString ExternalFile = {};
    int StreamIndex = -1;

    bool operator==(const MediaTrack &) const = default;
};
// A chapter of the current file: where it starts, in seconds from the media start.
struct MediaChapter
{
    double Time = 0;
    QString Title;

    bool operator==(const MediaChapter &) const = default;
};

// A picture of the video at its own size: rows of Stride bytes, each pixel
// 32 bits in memory order blue, green, red and one unused byte (what mpv gives
// and what Qt calls RGB32). Empty when there was no frame.
// What a file says of itself in its tags; empty where it says nothing.
struct MediaTags
{
    QString Title;
    QString Artist;

    bool operator==(const MediaTags &) const = default;
};

struct VideoFrame
{
    int Width = 0;
    int Height = 0;
    int Stride = 0;
    QByteArray Pixels;

    bool isEmpty() const { return Width <= 0 || Height <= 0 || Pixels.size() < qsizetype(Stride) * Height; }
};

// A caption of a track: from Start to End, in seconds from the media start.
// The file's own tracks give their Text in ASS markup, as FFmpeg's decoders
// make it ("{\i1}Hello{\i0}\Nworld").
struct CaptionCue
{
    double Start = 0;
    double End = 0;
    QString Text;

    bool operator==(const CaptionCue &) const = default;
};
// Reads the captions of stream Stream of the file at File, in the order the
// file gives them, at most MaxCues of them; stops early, with what it has,
// once StopAsked() says so. Empty when the stream holds no text captions
// (pictures of text, say) or cannot be read. Safe to call on any thread: it
// uses nothing of the engine that gave it.
using CaptionStreamReader = std::function<QList<CaptionCue>(const QString &File, int Stream, int MaxCues,
                                                            const std::function<bool()> &StopAsked)>;

// The engine's play state. The values are the published play-state numbers,
// kept for logs and for what the desktop and the tests compare against; the
// code asks the questions below and never compares states by their order.
enum class PlayStates : int
{
    Undefined = 0,
    Stopped = 1,
    Paused = 2,
    Playing = 3,
    ScanForward = 4,
    ScanReverse = 5,
    Buffering = 6,
    Waiting = 7,
    MediaEnded = 8,
    Transitioning = 9,
    Ready = 10, // the file opened last cannot be played
    Reconnecting = 11,
};
// States are not ordered: ask one of the questions below.
bool operator<(PlayStates, PlayStates) = delete;
bool operator>(PlayStates, PlayStates) = delete;
bool operator<=(PlayStates, PlayStates) = delete;
bool operator>=(PlayStates, PlayStates) = delete;

// Whether the position can move without the player asking: playing, or on
// the way to it.
constexpr bool CanMove(PlayStates State)
{
    switch (State) {
    case PlayStates::Playing:
    case PlayStates::ScanForward:
    case PlayStates::ScanReverse:
    case PlayStates::Buffering:
    case PlayStates::Waiting:
    case PlayStates::Transitioning:
    case PlayStates::Reconnecting: return true;
    default: return false;
    }
}
// Whether a file is open that plays or can play on: moving, or paused. An
// ended file, and one that cannot be played (Ready), are not open.
constexpr bool IsOpen(PlayStates State)
{
    return State == PlayStates::Paused || CanMove(State);
}
// Whether the engine holds nothing: never started, or stopped.
constexpr bool IsIdle(PlayStates State)
{
    return State == PlayStates::Undefined || State == PlayStates::Stopped;
}
// Whether playback ended: the engine stopped, or reached the media's end.
constexpr bool HasEnded(PlayStates State)
{
    return State == PlayStates::Stopped || State == PlayStates::MediaEnded;
}
// The published number, for logs.
constexpr int StateNumber(PlayStates State)
{
    return static_cast<int>(State);
}

class MediaControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~MediaControl() override = default;

    // Why the engine could not start, for the user; empty when it runs. Without
    // an engine every operation does nothing.
    virtual QString EngineError() const = 0;

    // The widget that shows the video, for the caller to place; nullptr when the
    // implementation shows nothing.
    virtual QWidget *VideoWidget() = 0;

    // Replaces the loaded media with the file at Path; playback starts by itself
    // (auto-start) unless a stop or pause comes first.
    virtual void setURL(const QString &Path) = 0;
    virtual QString URL() const = 0;

    // Seconds from the media start. A write before the media has loaded takes
    // effect when it starts.
    virtual void setCurrentPosition(double Seconds) = 0;
    virtual HResult currentPosition(double &Seconds) = 0;
    // A quick look at Seconds, for a hand moving along the timeline: the
    // engine may show a nearby frame that is quick to reach (a keyframe)
    // instead of the exact one. A seek after it, quick or exact, takes its
    // place at once instead of waiting for it. Nothing before the media has
    // loaded.
    virtual void previewPosition(double Seconds) = 0;
    // Where playback of the files opened from now on ends, in seconds from the
    // media start; 0 for the media's own end. No frame at or after it is shown.
    // Reaching it is reported as stopPositionReached() and then Stopped, never
    // MediaEnded: what follows is the caller's to decide, as after its own stop.
    virtual void setStopPosition(double Seconds) = 0;
    // One frame forward, or back, of a loaded file that is paused; it stays
    // paused, and its new place is told with timingChanged(). Nothing otherwise.
    virtual void stepFrame(bool Back) = 0;

    // A hint that the file at Path will be opened shortly, from Start to Stop
    // (seconds, as setCurrentPosition and setStopPosition take them). While
    // nothing plays, the engine may open it paused and show its first frame;
    // nothing is reported of it. An opening of the same file, start and stop
    // (setURL, the positions, play) then goes on from there, with the states of
    // any opening; any other opening or a stop discards it. Ignored while a
    // file plays or opens.
    virtual void PrepareOpening(const QString &Path, double Start, double Stop) = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    virtual HResult playState(PlayStates &State) = 0;

    // Whether there is a current media item, and its duration in seconds
    // (0 until known). After the media's own end, until another opening or a
    // stop, the ended media's.
    virtual HResult currentItem(bool &HasItem) = 0;
    virtual HResult duration(double &Seconds) = 0;

    // Volume 0..100; writes outside the range are clamped.
    virtual void setVolume(int Volume) = 0;
    virtual HResult volume(int &Volume) = 0;

    virtual void setMute(bool Muted) = 0;

    virtual void setFullScreen(bool On) = 0;
    virtual HResult fullScreen(bool &On) = 0;

    // Draws the video again at the widget's current size (after a resize), the
    // paused or last frame included; no state changes for it.
    virtual void RedrawVideo() = 0;

    // Whether the engine can decode video of the given codec, named as FFmpeg
    // names its decoders ("tscc").
    virtual bool HasVideoDecoder(const QString &Codec) const = 0;

    // The folder the engine's libraries were loaded from, without a trailing
    // separator: where a codec installer puts what the engine lacks.
    virtual QString LibraryFolder() const = 0;

    // The learner's controls: speed, captions, sound tracks, chapters and a
    // short notice on the video.
    //
    // Playback speed, a factor of normal; the voice keeps its pitch. It holds
    // for the files opened afterwards too.
    virtual void setRate(double Rate) = 0;
    virtual HResult rate(double &Rate) = 0;
    // The caption files offered with the files opened from now on, beside the
    // file's own caption tracks; none are chosen by the engine itself.
    virtual void setCaptionFiles(const QStringList &Files) = 0;
    // The current file's tracks of a kind and its chapters, known once it has
    // loaded and empty while nothing is open; each change of them is told by
    // tracksChanged().
    QList<MediaTrack> tracks(TrackKind Kind) const { return Kind == TrackKind::Caption ? Captions : Sounds; }
    QList<MediaChapter> chapters() const { return Chapters; }
    // The current file's title and artist tags, told as its tracks are.
    MediaTags tags() const { return Tags; }
    // Chooses a track of the current file by its Id; 0 shows no captions (a
    // sound track is always chosen). The reads give the choice at once.
    virtual void setTrack(TrackKind Kind, int Id) = 0;
    // A short text over the video for about a second, in small letters.
    virtual void ShowNotice(const QString &Text) = 0;
    // The frame shown now, at the video's own size, without captions or
    // notices: given to Done later on the GUI thread, never inside the call;
    // empty when no video shows.
    virtual void GrabFrame(std::function<void(const VideoFrame &Frame)> Done) = 0;
    // What reads the captions of a track of a file's own (StreamIndex), for
    // a transcript: it may be called on a worker thread, after the engine is
    // gone.
    virtual CaptionStreamReader CaptionReader() const = 0;

    // How the window around the video shows full screen, set by that window;
    // without one the video widget's own window goes full screen.
    std::function<void(bool On)> FullScreenPresenter;

protected:
    // The delivery of the engine's reports, kept here once for every engine
    // (the promises are told with the signals below). An engine calls these
    // and nothing else to report.
    //
    // A new state of the engine: queued for the event loop, and dropped when
    // it is the newest state already.
    void PostState(PlayStates NewState);
    // The stop position was reached: queued with the states, in order.
    void PostStopPositionReached();
    // For stop(): drops what is queued and reports Stopped before returning,
    // unless the player was told so already or nothing was ever opened.
    void ReportStoppedNow();
    // For setURL(): drops what is queued; the newest state is again the one
    // the player was told.
    void DropQueuedReports();
    // Delivers what is queued now, as the event loop would.
    void DeliverQueuedReports();
    // The newest state, reported or still queued, for playState().
    PlayStates NewestState() const { return State; }
    // Sets the newest state without reporting it.
    void SetNewestState(PlayStates NewState) { State = NewState; }
    // The reports still queued, in order: a state, or none for the stop
    // position reached.
    using Report = std::optional<PlayStates>;
    QList<Report> QueuedReports() const { return Pending; }
    // The current file's tracks and chapters as the engine learns them, and
    // a track chosen; a change is told by tracksChanged(), queued once for
    // all the changes of one turn of the event loop.
    void ReportTracks(TrackKind Kind, const QList<MediaTrack> &Tracks);
    void ReportChapters(const QList<MediaChapter> &Chapters);
    void ReportTags(const MediaTags &Tags);
    void ReportTrackChosen(TrackKind Kind, int Id);
    // A new file, a stop or an end: the last file's tracks are gone.
    void ForgetTracks();
    // The position or the length changed of the engine's own doing: told by
    // timingChanged(), queued once for all the changes of one turn of the
    // event loop.
    void ReportTiming();

signals:
    // On the GUI thread, in order. States are queued, never emitted from inside
    // a call of the player, except that stop() reports the stopped state before
    // it returns; states still queued then are dropped, since they belong to
    // what was stopped. setURL drops them too, and nothing more is reported of
    // the file it replaces: an end on its way must not read as the end of the
    // new file. A state is reported only when it changes. (The delivery above
    // keeps these promises; tests/support/EngineContract.h holds every engine
    // to them.)
    void playStateChange(PlayStates NewState);
    // Queued with the states, in order, just before the Stopped it leads to.
    void stopPositionReached();
    // The current file's tracks or chapters changed: queued, never inside a
    // call of the player.
    void tracksChanged();
    // The position or the length of the current file changed of the engine's
    // own doing: the length became known, a seek landed, playback moved on.
    // Queued, never inside a call of the player. An engine that is paused or
    // stopped, with no seek under way, tells nothing: the player may leave
    // its display alone until this or a state comes.
    void timingChanged();

private:
    void Enqueue(Report Next);

    PlayStates State = PlayStates::Undefined;    // the newest state, delivered or not
    PlayStates Reported = PlayStates::Undefined; // the last state the player was told
    QList<Report> Pending;                       // in order
    bool DeliveryPosted = false;
    void PostTracksChanged();
    QList<MediaTrack> Captions;
    QList<MediaTrack> Sounds;
    QList<MediaChapter> Chapters;
    MediaTags Tags;
    bool TracksChangePosted = false;
    bool TimingPosted = false;
};
