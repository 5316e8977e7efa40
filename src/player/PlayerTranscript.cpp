// Player: the transcript, the lines of the caption track shown, read while
// the window wants them, and going to a line.

#include "player/Player.h"

#include "player/Transcript.h"

#include <QTimer>

#include <algorithm>

namespace {

// The track the transcript shows: the caption track shown, else the one the
// caption key would show (the one chosen last, else the first).
const MediaTrack *TrackOfTranscript(const QList<MediaTrack> &Tracks, int Chosen)
{
    const auto Selected = std::find_if(Tracks.cbegin(), Tracks.cend(), [](const MediaTrack &T) { return T.Selected; });
    if (Selected != Tracks.cend())
        return &*Selected;
    const auto Last = std::find_if(Tracks.cbegin(), Tracks.cend(), [&](const MediaTrack &T) { return T.Id == Chosen; });
    if (Last != Tracks.cend())
        return &*Last;
    return Tracks.isEmpty() ? nullptr : &Tracks.first();
}

} // namespace

void Player::WantTranscript(bool On)
{
    if (WantsTranscript == On)
        return;
    WantsTranscript = On;
    RememberCourse();
    ReadTranscript();
}

void Player::ReadTranscript()
{
    if (!WantsTranscript || !WMP) {
        TranscriptFile.clear();
        Transcript->Read({});
        return;
    }
    const QList<MediaTrack> Tracks = CaptionTracks();
    // A stop or an end leaves the engine without tracks: the lines of the
    // video stay until another opens.
    if (Tracks.isEmpty() && CurrentFile == TranscriptFile)
        return;
    TranscriptFile = CurrentFile;
    TranscriptReader::Source Source;
    if (const MediaTrack *Track = TrackOfTranscript(Tracks, ChosenCaption)) {
        if (!Track->ExternalFile.isEmpty())
            Source.CaptionFile = Track->ExternalFile;
        else if (Track->StreamIndex >= 0)
            Source = {QString(), CurrentFile, Track->StreamIndex, WMP->CaptionReader()};
    }
    Transcript->Read(Source);
}

void Player::TranscriptRead()
{
    TranscriptCues = CuesInside(Transcript->Cues(), Clip.StartPosition(), Clip.StopPosition());
    emit TranscriptChanged();
}

qsizetype Player::TranscriptLineNow() const
{
    return CueIndexAt(TranscriptCues, Position + Clip.StartPosition());
}

void Player::GoToTranscriptLine(qsizetype Index)
{
    if (Index < 0 || Index >= TranscriptCues.size() || !WMP)
        return;
    const double Into = std::max(0.0, TranscriptCues.at(Index).Start - Clip.StartPosition());
    if (IsOpen(NewestPlayState()) && Duration != 0) {
        TimelinePressAt(std::min(Into, Clip.Span(Duration)));
        return;
    }
    // Opening, or to be opened: the place waits for the length, as a step by
    // the keys waits.
    if (!IsOpen(NewestPlayState()))
        Play();
    PendingStep = Into;
    PendingSeek = 0;
    PositionTimer->start();
    PositionTimerTicks = 0;
}
