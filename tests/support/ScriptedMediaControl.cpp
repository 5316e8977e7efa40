/*
 * Stands in for a playback engine without playing anything. Operations store the value written and
 * log a line of text, reads give the stored values back, and news for the player goes through
 * MediaControl's report queue. play() and pause() only log, so the test must supply the state that
 * follows, while stop() reports Stopped itself. Reads of position, duration, item and volume
 * return the ReadResult a test can set; those of state, full screen and rate give Ok regardless.
 */
#include "support/ScriptedMediaControl.h"

ScriptedMediaControl::ScriptedMediaControl(QObject *Parent) : MediaControl(Parent) {}

void ScriptedMediaControl::EmitPlayState(PlayStates NewState)
{
    // States queued earlier are delivered too, ahead of this one, since the queue is taken in
    // order.
    PostState(NewState);
    DeliverQueuedReports();
}

void ScriptedMediaControl::QueuePlayState(PlayStates NewState)
{
    PostState(NewState);
}

void ScriptedMediaControl::ReachStopPosition()
{
    PostStopPositionReached();
    PostState(PlayStates::Stopped);
}

QStringList ScriptedMediaControl::TakeCalls()
{
    QStringList Taken;
    Taken.swap(Calls);
    return Taken;
}

void ScriptedMediaControl::Record(const QString &Call)
{
    Calls << Call;
    if (Journal)
        *Journal << Call;
}

void ScriptedMediaControl::setURL(const QString &Path)
{
    // States of the replaced file still queued are dropped, and its tracks
    // forgotten, as the engine does.
    DropQueuedReports();
    ForgetTracks();
    Url = Path;
    Record(QStringLiteral("setURL ") + Path);
}

void ScriptedMediaControl::SetPosition(double Seconds)
{
    // The report is queued, so the player hears of it after the assignment below. Setting an equal
    // value reports nothing.
    if (PositionValue != Seconds)
        ReportTiming();
    PositionValue = Seconds;
}

void ScriptedMediaControl::SetDuration(double Seconds)
{
    if (DurationValue != Seconds)
        ReportTiming();
    DurationValue = Seconds;
}

void ScriptedMediaControl::setCurrentPosition(double Seconds)
{
    // Reads give the target at once. Unlike SetPosition, a seek to the present place is reported
    // too.
    PositionValue = Seconds;
    Record(QStringLiteral("setCurrentPosition ") + QString::number(Seconds));
    // The seek lands later, and is told then.
    ReportTiming();
}

void ScriptedMediaControl::previewPosition(double Seconds)
{
    PositionValue = Seconds;
    Record(QStringLiteral("previewPosition ") + QString::number(Seconds));
    ReportTiming();
}

void ScriptedMediaControl::setStopPosition(double Seconds)
{
    // Zero and below store 0, while the log keeps what was asked: -1 is logged as "setStopPosition
    // -1" and stored as 0.
    StopPositionValue = Seconds > 0 ? Seconds : 0;
    Record(QStringLiteral("setStopPosition ") + QString::number(Seconds));
}

void ScriptedMediaControl::PrepareOpening(const QString &Path, double Start, double Stop)
{
    Preparations << QStringLiteral("%1 %2 %3").arg(Path).arg(Start).arg(Stop);
}

// Seconds is filled in even when ReadResult is a failure, so only the result tells the caller
// whether the read counts.
HResult ScriptedMediaControl::currentPosition(double &Seconds)
{
    Seconds = PositionValue;
    return ReadResult;
}

void ScriptedMediaControl::play()
{
    Record(QStringLiteral("play"));
}

void ScriptedMediaControl::pause()
{
    Record(QStringLiteral("pause"));
}

void ScriptedMediaControl::stepFrame(bool Back)
{
    Record(Back ? QStringLiteral("stepFrame back") : QStringLiteral("stepFrame forward"));
    // As mpv's engine: only a paused file steps; the step lands later, and is
    // told then.
    if (NewestState() == PlayStates::Paused)
        ReportTiming();
}

void ScriptedMediaControl::stop()
{
    Record(QStringLiteral("stop"));
    ForgetTracks();
    ReportStoppedNow();
}

HResult ScriptedMediaControl::playState(PlayStates &Value)
{
    Value = NewestState();
    return HResults::Ok;
}

HResult ScriptedMediaControl::currentItem(bool &HasItem)
{
    HasItem = HasItemValue;
    return ReadResult;
}

HResult ScriptedMediaControl::duration(double &Seconds)
{
    Seconds = DurationValue;
    return ReadResult;
}

void ScriptedMediaControl::setVolume(int Value)
{
    // Stored within 0 to 100 but logged as asked: 130 stores 100 and logs "setVolume 130".
    VolumeValue = qBound(0, Value, 100);
    Record(QStringLiteral("setVolume ") + QString::number(Value));
}

HResult ScriptedMediaControl::volume(int &Value)
{
    Value = VolumeValue;
    return ReadResult;
}

void ScriptedMediaControl::setMute(bool Value)
{
    Muted = Value;
    Record(QStringLiteral("setMute ") + (Value ? QStringLiteral("1") : QStringLiteral("0")));
}

void ScriptedMediaControl::setFullScreen(bool On)
{
    FullScreen = On;
    Record(QStringLiteral("setFullScreen ") + (On ? QStringLiteral("1") : QStringLiteral("0")));
    // The presenter is optional. It runs after the value is stored, so fullScreen() read from
    // inside it gives the new mode.
    if (FullScreenPresenter)
        FullScreenPresenter(On);
}

HResult ScriptedMediaControl::fullScreen(bool &On)
{
    On = FullScreen;
    return HResults::Ok;
}

void ScriptedMediaControl::RedrawVideo()
{
    Record(QStringLiteral("RedrawVideo"));
}

bool ScriptedMediaControl::HasVideoDecoder(const QString &) const
{
    return HasDecoderValue;
}

void ScriptedMediaControl::setRate(double Value)
{
    Rate = Value;
    Record(QStringLiteral("setRate ") + QString::number(Value));
}

HResult ScriptedMediaControl::rate(double &Value)
{
    Value = Rate;
    return HResults::Ok;
}

void ScriptedMediaControl::setTrack(TrackKind Kind, int Id)
{
    Record(QStringLiteral("setTrack %1 %2").arg(Kind == TrackKind::Caption ? "caption" : "audio").arg(Id));
    ReportTrackChosen(Kind, Id);
}

void ScriptedMediaControl::ShowNotice(const QString &Text)
{
    Record(QStringLiteral("notice ") + Text);
}

// Frame is read when the queued call runs, so a SetFrame made before then still decides the
// picture. With this control as the context, nothing runs once it is destroyed.
void ScriptedMediaControl::GrabFrame(std::function<void(const VideoFrame &Frame)> Done)
{
    Record(QStringLiteral("grabFrame"));
    // Never inside the call: the engine answers from its own thread later.
    QMetaObject::invokeMethod(
        this, [this, Done = std::move(Done)] { Done(Frame); }, Qt::QueuedConnection);
}

void ScriptedMediaControl::SetCaptionStream(const QString &File, int Stream, const QList<CaptionCue> &Cues)
{
    // The key for stream 2 of a.mkv is a.mkv#2. Giving the same pair again replaces its captions.
    CaptionStreams.insert(File + u'#' + QString::number(Stream), Cues);
}

CaptionStreamReader ScriptedMediaControl::CaptionReader() const
{
    // A copy, as the real reader needs nothing of the engine once made.
    return [Streams = CaptionStreams](const QString &File, int Stream, int MaxCues,
                                      const std::function<bool()> &StopAsked) {
        QList<CaptionCue> Cues;
        for (const CaptionCue &Cue : Streams.value(File + u'#' + QString::number(Stream))) {
            // Checked before each caption, so the limit or a stop returns those gathered so far,
            // and a MaxCues of 0 gives none.
            if (Cues.size() >= MaxCues || StopAsked())
                break;
            Cues << Cue;
        }
        return Cues;
    };
}
