#pragma once
// ScriptedMediaControl: a media control for logic tests. It records every call,
// answers reads from values the test sets, and reports play states when the test
// says so, through MediaControl's delivery as the real engine does: stop()
// reports Stopped before it returns and drops states still queued, setURL drops
// them too, a state is reported only when it changes, and queued states reach
// the player from the event loop, in order; a seek lands, and a new position or
// length is told, by a queued timingChanged() (the contract suite holds it to
// it).

#include "media/MediaControl.h"
#include "support/QtPrinters.h"

#include <QHash>
#include <QStringList>

class ScriptedMediaControl final : public MediaControl
{
    Q_OBJECT
public:
    explicit ScriptedMediaControl(QObject *Parent = nullptr);

    // Test side: the values reads give. A state is set without any report; a
    // new position or length is the engine's news, told by a queued
    // timingChanged() as the engine tells it.
    void SetPlayState(PlayStates Value) { SetNewestState(Value); }
    void SetPosition(double Seconds);
    void SetDuration(double Seconds);
    void SetHasItem(bool Value) { HasItemValue = Value; }
    void SetVolumeValue(int Value) { VolumeValue = Value; }
    void SetReadResult(HResult Value) { ReadResult = Value; }   // of every checked read
    void SetHasDecoder(bool Value) { HasDecoderValue = Value; } // for any codec
    void SetEngineError(const QString &Text) { StartError = Text; }
    void SetLibraryFolder(const QString &Folder) { Libraries = Folder; }

    // Reports a state now, as an engine event delivered by the event loop would;
    // nothing when the state does not change.
    void EmitPlayState(PlayStates NewState);
    // Queues a state as the engine does from inside its calls; delivered by the
    // event loop, or at once by DeliverQueuedStates().
    void QueuePlayState(PlayStates NewState);
    void DeliverQueuedStates() { DeliverQueuedReports(); }
    // Playback reached the stop position, as the engine reports it: queued, the
    // stopPositionReached() report and then Stopped.
    void ReachStopPosition();
    double StopPositionWritten() const { return StopPositionValue; }
    // The openings the player announced ("<path> <start> <stop>"): hints only,
    // which the engine may act on without reporting anything.
    QStringList Preparations;
    QList<Report> QueuedStates() const { return QueuedReports(); }

    // What the player asked and wrote.
    QStringList Calls;              // "setURL <path>", "play", "setCurrentPosition 30", ...
    QStringList *Journal = nullptr; // also gets every call, and outlives the control
    // Calls since the last TakeCalls(), and forgets them.
    QStringList TakeCalls();
    bool MuteValue() const { return Muted; }
    bool FullScreenValue() const { return FullScreen; }
    int VolumeWritten() const { return VolumeValue; }

    QString EngineError() const override { return StartError; }
    QWidget *VideoWidget() override { return Video; }
    // The widget VideoWidget() gives, the caller's; none by default.
    void SetVideoWidget(QWidget *Widget) { Video = Widget; }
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
    void setMute(bool Value) override;
    void setFullScreen(bool On) override;
    HResult fullScreen(bool &On) override;
    void RedrawVideo() override;
    bool HasVideoDecoder(const QString &Codec) const override;
    QString LibraryFolder() const override { return Libraries; }

    // The learner's controls. Test side: the current file's tracks and
    // chapters, told by a queued tracksChanged() as the engine tells them.
    void SetTracks(TrackKind Kind, const QList<MediaTrack> &Tracks) { ReportTracks(Kind, Tracks); }
    void SetChapters(const QList<MediaChapter> &Chapters) { ReportChapters(Chapters); }
    void SetTags(const MediaTags &Tags) { ReportTags(Tags); }
    double RateValue() const { return Rate; }
    // The caption files given for the files opened from then on (not in Calls,
    // which lists what each operation asks).
    QStringList CaptionFilesWritten;
    void setRate(double Value) override;
    HResult rate(double &Value) override;
    void setCaptionFiles(const QStringList &Files) override { CaptionFilesWritten = Files; }
    void setTrack(TrackKind Kind, int Id) override;
    void ShowNotice(const QString &Text) override;
    // The frame GrabFrame gives, later, as the engine gives it.
    void SetFrame(const VideoFrame &Value) { Frame = Value; }
    void GrabFrame(std::function<void(const VideoFrame &Frame)> Done) override;
    // Test side: the captions of stream Stream of File, which the reader
    // CaptionReader() gives then reads, in ASS markup as the engine gives them.
    void SetCaptionStream(const QString &File, int Stream, const QList<CaptionCue> &Cues);
    CaptionStreamReader CaptionReader() const override;

private:
    void Record(const QString &Call);

    QString Url;
    QWidget *Video = nullptr;
    QString StartError;
    QString Libraries = QStringLiteral("/usr/lib/engine");
    double StopPositionValue = 0;
    double PositionValue = 0;
    double DurationValue = 0;
    bool HasItemValue = true;
    int VolumeValue = 50;
    bool Muted = false;
    bool FullScreen = false;
    HResult ReadResult = HResults::Ok;
    bool HasDecoderValue = true;
    double Rate = 1;
    VideoFrame Frame;
    QHash<QString, QList<CaptionCue>> CaptionStreams; // by "<file>#<stream>"
};
