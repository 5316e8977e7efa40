#pragma once
// TranscriptReader: reads the captions of one caption track off the GUI
// thread, for the transcript: a caption file through CaptionParser, or a
// file's own track through the engine's CaptionStreamReader. A newer source
// cancels what is under way; only the newest source's lines are kept, and
// Changed() tells when they, or the state, change.

#include "media/MediaControl.h"
#include "player/CaptionParser.h"

#include <QFuture>
#include <QObject>

template <typename T>
class QFutureWatcher;

enum class TranscriptState
{
    None,    // no caption track, or one with no line that reads
    Reading, // the lines are on their way
    Ready,
};

class TranscriptReader final : public QObject
{
    Q_OBJECT
public:
    // Where a track's captions are: a caption file, or stream Stream of
    // MediaFile read by Reader; neither is no source.
    struct Source
    {
        QString CaptionFile;
        QString MediaFile;
        int Stream = -1;
        CaptionStreamReader Reader = {};

        bool IsNone() const { return CaptionFile.isEmpty() && (MediaFile.isEmpty() || Stream < 0 || !Reader); }
        bool operator==(const Source &Other) const
        {
            return CaptionFile == Other.CaptionFile && MediaFile == Other.MediaFile && Stream == Other.Stream;
        }
    };

    explicit TranscriptReader(CaptionLimits Limits = {}, QObject *Parent = nullptr);
    ~TranscriptReader() override;

    // Reads Given, unless it is the source read already or under way.
    void Read(const Source &Given);
    const Source &Current() const { return Wanted; }
    TranscriptState State() const { return Now; }
    // In order of their start; empty unless Ready.
    const QList<CaptionCue> &Cues() const { return Lines; }
    // The source holds more than the limits let in.
    bool Cut() const { return WasCut; }

signals:
    void Changed();

private:
    void Finished();

    CaptionParser Parser;
    Source Wanted;
    TranscriptState Now = TranscriptState::None;
    QList<CaptionCue> Lines;
    bool WasCut = false;
    QFuture<CaptionParse> Reading;
    QFutureWatcher<CaptionParse> *Watcher = nullptr;
};
