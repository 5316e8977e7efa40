#include "support/ScriptedMediaControl.h"

ScriptedMediaControl::ScriptedMediaControl(QObject *Parent) : MediaControl(Parent), Video(new QWidget) {}

ScriptedMediaControl::~ScriptedMediaControl()
{
    delete Video;
}

void ScriptedMediaControl::Report(int NewState)
{
    Reported = NewState;
    emit playStateChange(NewState);
}

void ScriptedMediaControl::EmitPlayState(int NewState)
{
    if (NewState == State)
        return;
    State = NewState;
    Report(NewState);
}

void ScriptedMediaControl::QueuePlayState(int NewState)
{
    if (NewState == State)
        return;
    State = NewState;
    Pending.append(NewState);
    if (!DeliveryPosted) {
        DeliveryPosted = true;
        QMetaObject::invokeMethod(this, &ScriptedMediaControl::DeliverQueuedStates, Qt::QueuedConnection);
    }
}

void ScriptedMediaControl::ReachStopPosition()
{
    Pending.append(StopPositionMark);
    QueuePlayState(PlayStates::Stopped);
}

void ScriptedMediaControl::DeliverQueuedStates()
{
    DeliveryPosted = false;
    // A handler may stop the control, which empties the queue.
    while (!Pending.isEmpty()) {
        const int Next = Pending.takeFirst();
        if (Next == StopPositionMark)
            emit stopPositionReached();
        else
            Report(Next);
    }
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
    // States of the replaced file still queued are dropped, as the engine does.
    Pending.clear();
    State = Reported;
    Url = Path;
    Record(QStringLiteral("setURL ") + Path);
}

void ScriptedMediaControl::setCurrentPosition(double Seconds)
{
    PositionValue = Seconds;
    Record(QStringLiteral("setCurrentPosition ") + QString::number(Seconds));
}

void ScriptedMediaControl::setStopPosition(double Seconds)
{
    StopPositionValue = Seconds > 0 ? Seconds : 0;
    Record(QStringLiteral("setStopPosition ") + QString::number(Seconds));
}

void ScriptedMediaControl::PrepareOpening(const QString &Path, double Start, double Stop)
{
    Preparations << QStringLiteral("%1 %2 %3").arg(Path).arg(Start).arg(Stop);
}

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

void ScriptedMediaControl::stop()
{
    Record(QStringLiteral("stop"));
    Pending.clear();
    if (State == PlayStates::Undefined)
        return;
    State = PlayStates::Stopped;
    if (Reported != PlayStates::Stopped)
        Report(PlayStates::Stopped);
}

HResult ScriptedMediaControl::playState(int &Value)
{
    Value = State;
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
    if (FullScreenPresenter)
        FullScreenPresenter(On);
}

HResult ScriptedMediaControl::fullScreen(bool &On)
{
    On = FullScreen;
    return HResults::Ok;
}

void ScriptedMediaControl::RecreateWindow()
{
    Record(QStringLiteral("RecreateWindow"));
}

bool ScriptedMediaControl::HasVideoDecoder(const QString &) const
{
    return HasDecoderValue;
}
