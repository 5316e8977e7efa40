#include "media/MediaControl.h"

void MediaControl::PostState(PlayStates NewState)
{
    if (NewState == State)
        return;
    State = NewState;
    Enqueue(NewState);
}

void MediaControl::PostStopPositionReached()
{
    Enqueue(std::nullopt);
}

void MediaControl::Enqueue(Report Next)
{
    Pending.append(Next);
    // Queued, so a report does not reach the player inside one of its own
    // calls; one posted delivery takes everything queued, in order.
    if (!DeliveryPosted) {
        DeliveryPosted = true;
        QMetaObject::invokeMethod(this, &MediaControl::DeliverQueuedReports, Qt::QueuedConnection);
    }
}

void MediaControl::DeliverQueuedReports()
{
    DeliveryPosted = false;
    // A handler may stop the engine, which empties the queue.
    while (!Pending.isEmpty()) {
        const Report Next = Pending.takeFirst();
        if (!Next) {
            emit stopPositionReached();
        } else {
            Reported = *Next;
            emit playStateChange(*Next);
        }
    }
}

void MediaControl::ReportStoppedNow()
{
    // A queued playing or ended state delivered after the stop would tell the
    // player that something plays, and then that it ended by itself.
    Pending.clear();
    // Nothing was ever opened, or the player has heard of nothing yet.
    if (State == PlayStates::Undefined && Reported == PlayStates::Undefined)
        return;
    State = PlayStates::Stopped;
    if (Reported != PlayStates::Stopped) {
        Reported = PlayStates::Stopped;
        emit playStateChange(PlayStates::Stopped);
    }
}

void MediaControl::DropQueuedReports()
{
    Pending.clear();
    State = Reported;
}

namespace {

// Queues a signal of Owner's for the event loop, once however often asked
// before it goes out: Posted says whether it is on its way.
void PostOnce(MediaControl *Owner, bool &Posted, void (MediaControl::*Signal)())
{
    if (Posted)
        return;
    Posted = true;
    QMetaObject::invokeMethod(
        Owner,
        [Owner, &Posted, Signal] {
            Posted = false;
            emit(Owner->*Signal)();
        },
        Qt::QueuedConnection);
}

} // namespace

void MediaControl::PostTracksChanged()
{
    PostOnce(this, TracksChangePosted, &MediaControl::tracksChanged);
}

void MediaControl::ReportTiming()
{
    PostOnce(this, TimingPosted, &MediaControl::timingChanged);
}

void MediaControl::ReportTracks(TrackKind Kind, const QList<MediaTrack> &Tracks)
{
    QList<MediaTrack> &Known = Kind == TrackKind::Caption ? Captions : Sounds;
    if (Known == Tracks)
        return;
    Known = Tracks;
    PostTracksChanged();
}

void MediaControl::ReportChapters(const QList<MediaChapter> &Value)
{
    if (Chapters == Value)
        return;
    Chapters = Value;
    PostTracksChanged();
}

void MediaControl::ReportTags(const MediaTags &Value)
{
    if (Tags == Value)
        return;
    Tags = Value;
    PostTracksChanged();
}

void MediaControl::ReportTrackChosen(TrackKind Kind, int Id)
{
    QList<MediaTrack> Tracks = tracks(Kind);
    for (MediaTrack &Track : Tracks)
        Track.Selected = Track.Id == Id;
    ReportTracks(Kind, Tracks);
}

void MediaControl::ForgetTracks()
{
    ReportTracks(TrackKind::Caption, {});
    ReportTracks(TrackKind::Audio, {});
    ReportChapters({});
    ReportTags({});
}
