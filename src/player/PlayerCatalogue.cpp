// Player: opening a video, and moving through the catalogue by hand (Next,
// Previous, the video menu) and by itself (PlayTimer).

#include "player/Player.h"

#include "player/Application.h"
#include "player/Captions.h"
#include "settings/Paths.h"

#include <QFileInfo>
#include <QTimer>

int Player::NameToOpen(QString &Name, bool &IsId, int Entry) const
{
    if (Clip.ClipMode) {
        Name = Clip.CmdLineVideo;
        IsId = Clip.CmdLineIsId;
        Entry = -1;
    }
    if (Name.isEmpty()) {
        Name = CurrentVideo;
        Entry = CurrentPlace();
    }
    if (Name.isEmpty())
        return 0;
    // The entry asked for, when it holds the name: of a name listed twice,
    // the one chosen.
    if (Entry >= 0 && Entry < VideoIds.size() && VideoIds.Ids[Entry].compare(Name, VideoIds.Matching) == 0)
        return Entry;
    return VideoIds.IndexOf(Name);
}

void Player::SetCurrent(const QString &Video, int Entry)
{
    CurrentVideo = Video;
    CurrentEntry = Video.isEmpty() ? -1 : Entry;
}

QString Player::FileToOpen(const QString &Name, bool IsId, int Index) const
{
    if (!IsId)
        return Name;
    if (Index < 0)
        throw Exception(tr("File ID not found: ") + Name);
    if (Index >= VideoIds.size())
        throw Exception(tr("List index out of bounds (%1)").arg(Index));
    return VideoFileOf(VideoIds.Ids[Index]);
}

void Player::OpenVideo(QString Name, double StartOffset, bool IsId)
{
    OpenAt(std::move(Name), StartOffset, IsId, -1);
}

void Player::OpenEntry(int Index)
{
    OpenAt(Index >= 0 && Index < VideoIds.size() ? VideoIds.Ids[Index] : QString(), 0, true, Index);
}

void Player::OpenAt(QString Name, double StartOffset, bool IsId, int Entry)
{
    // What played is remembered where it was left; its loop ends with it.
    RememberPlace();
    ClearLoop(false);
    Duration = 0;
    ReachedClip = false;
    Position = StartOffset;
    const int Index = NameToOpen(Name, IsId, Entry);
    SetNextPrevEnabled(Index);

    CurrentFile = FileToOpen(Name, IsId, Index);
    SetCurrent(IsId ? VideoIds.Ids[Index] : FileNamePart(Name), Index);
    CurrentKey = MemoryKeyFor(IsId ? CurrentVideo : QString(), CurrentFile);
    SinceRemembered.invalidate();
    emit Changed();
    if (PlainFiles && !CanTryCurrentFile())
        return;
    // A clip window that cannot play is said, and nothing opens.
    if (const QString Why = Clip.Refusal(); !Why.isEmpty())
        throw Exception(CurrentVideo + u' ' + Why);

    try {
        // A missing file opens nothing and says nothing; what plays goes on.
        if (!WMP || !QFileInfo(CurrentFile).isFile())
            return;
        // The file opened now replaces whatever auto-play or auto-advance
        // was about to open, so at most one opening is ever pending.
        PlayTimer->stop();
        WMP->setCaptionFiles(CaptionFilesOf(CurrentFile));
        WMP->setURL(CurrentFile);
        Position = ResumedStart(StartOffset);
        WMP->setCurrentPosition(Position + Clip.StartPosition());
        WMP->setStopPosition(Clip.StopPosition());
        WMP->play();
        ++Openings;
    } catch (...) {
        // Errors of the media control while opening are dropped by design.
    }
}

void Player::PlayNextVideo()
{
    if (const std::optional<int> Entry = NextPlace())
        OpenEntry(*Entry);
}

void Player::PlayPrevVideo()
{
    // The first while nothing is current.
    const std::optional<int> Entry = CurrentVideo.isEmpty() ? 0 : VideoIds.PreviousBefore(CurrentEntry);
    if (Entry)
        OpenEntry(*Entry);
}

void Player::Next()
{
    if (NextEnabled)
        PlayNextVideo();
}

void Player::Previous()
{
    if (PrevEnabled)
        PlayPrevVideo();
}

// The engine may open the file paused and show its first frame while the timer
// runs; the timer's opening then goes on from there.
void Player::StartPlayTimer()
{
    PlayTimer->start();
    if (!WMP)
        return;
    try {
        const std::optional<int> Entry = NextPlace();
        if (!Entry)
            return;
        QString Name = *Entry < VideoIds.size() ? VideoIds.Ids[*Entry] : QString();
        bool IsId = true;
        const int Index = NameToOpen(Name, IsId, *Entry);
        const QString File = FileToOpen(Name, IsId, Index);
        // Where the timer's opening will start: the same start, or the
        // engine's preparation is of no use to it.
        const std::optional<double> Place =
            PlaceToResume(MemoryKeyFor(IsId ? VideoIds.Ids[Index] : QString(), File), 0);
        if (QFileInfo(File).isFile() && Clip.Refusal().isEmpty())
            WMP->PrepareOpening(File, Place.value_or(Clip.StartPosition()), Clip.StopPosition());
    } catch (...) {
        // What cannot be opened is reported when the timer opens it.
    }
}

void Player::PlayTimerTimer()
{
    const int Before = Openings;
    try {
        PlayNextVideo();
    } catch (...) {
        // One report, and no second try by the timer.
        PlayTimer->stop();
        Ending.reset();
        throw;
    }
    PlayTimer->stop();
    // Nothing followed: playback has stopped after all.
    if (Openings == Before)
        Ending.reset();
    UpdateDisplay();
}

void Player::UpdateButtonStates()
{
    SetNextPrevEnabled(CurrentVideo.isEmpty() ? 0 : CurrentEntry);
}

void Player::SetNextPrevEnabled(int Index)
{
    NextEnabled = VideoIds.HasNext(Index, Clip.ClipMode);
    PrevEnabled = VideoIds.HasPrevious(Index, Clip.ClipMode);
    emit Changed();
}
