// Player: captions, sound tracks and chapters of the current file, and the
// notice on the video that tells each learner's control.

#include "player/Player.h"

#include "player/Captions.h"
#include "player/Chapters.h"

#include <algorithm>

namespace {

// The result points into Tracks, so the list must outlive it; callers therefore keep the list in a
// local. It is null when no track is selected.
const MediaTrack *SelectedOf(const QList<MediaTrack> &Tracks)
{
    const auto Found = std::find_if(Tracks.cbegin(), Tracks.cend(), [](const MediaTrack &T) { return T.Selected; });
    return Found == Tracks.cend() ? nullptr : &*Found;
}

} // namespace

void Player::Notice(const QString &Text)
{
    if (WMP)
        WMP->ShowNotice(Text);
}

// The engine is asked afresh at each call. Without an engine the list is empty, so callers can
// test the list alone.
QList<MediaTrack> Player::CaptionTracks() const
{
    return WMP ? WMP->tracks(TrackKind::Caption) : QList<MediaTrack>();
}

QList<MediaTrack> Player::AudioTracks() const
{
    return WMP ? WMP->tracks(TrackKind::Audio) : QList<MediaTrack>();
}

// The engine chooses no captions itself: each file it opens shows them, or
// not, as the player's wish says, from its first caption track (or the one
// the learner chose, when the file has it).
void Player::EngineTracksChanged()
{
    // A report on its way when the player closed.
    if (!WMP)
        return;
    const QList<MediaTrack> Tracks = CaptionTracks();
    const MediaTrack *Selected = SelectedOf(Tracks);
    // A track already selected is left as it is, so a further report does not set it again.
    if (ShowCaptions && !Selected && !Tracks.isEmpty()) {
        // A matching Id wins over a matching language, and that over the first track. With tracks
        // 1 (en) and 2 (de), a ChosenCaption of 5 and the language de, track 2 is set; with fr it
        // would be track 1.
        const bool HasChosen =
            std::any_of(Tracks.cbegin(), Tracks.cend(), [&](const MediaTrack &T) { return T.Id == ChosenCaption; });
        // Else the language chosen last, in this run or one remembered.
        const auto InLanguage = std::find_if(Tracks.cbegin(), Tracks.cend(), [&](const MediaTrack &T) {
            return !ChosenLanguage.isEmpty() && T.Language == ChosenLanguage;
        });
        WMP->setTrack(TrackKind::Caption, HasChosen                     ? ChosenCaption
                                          : InLanguage != Tracks.cend() ? InLanguage->Id
                                                                        : Tracks.first().Id);
    } else if (!ShowCaptions && Selected) {
        // Track 0 stands for no captions, as in ChooseCaption.
        WMP->setTrack(TrackKind::Caption, 0);
    }
    // Comes after setTrack because it asks the engine for the tracks again to find the one
    // selected.
    ReadTranscript();
    emit Changed();
}

void Player::ToggleCaptions()
{
    ShowCaptions = !ShowCaptions;
    RememberCourse();
    // Applies the flag just flipped. The tracks are fetched only afterwards, since the Selected
    // marks in an earlier copy would not show the change.
    EngineTracksChanged();
    const QList<MediaTrack> Tracks = CaptionTracks();
    if (const MediaTrack *Selected = SelectedOf(Tracks))
        Notice(tr("Captions: %1").arg(TrackName(*Selected, Selected - Tracks.constData())));
    else
        Notice(ShowCaptions ? tr("Captions on (none in this video)") : tr("Captions off"));
}

// An Id that no track has turns the captions off. ChosenCaption and ChosenLanguage then keep their
// values, so ToggleCaptions can bring the same choice back.
void Player::ChooseCaption(int Id)
{
    const QList<MediaTrack> Tracks = CaptionTracks();
    const auto Found = std::find_if(Tracks.cbegin(), Tracks.cend(), [&](const MediaTrack &T) { return T.Id == Id; });
    ShowCaptions = Found != Tracks.cend();
    if (ShowCaptions) {
        ChosenCaption = Id;
        ChosenLanguage = Found->Language;
    }
    RememberCourse();
    if (WMP)
        WMP->setTrack(TrackKind::Caption, ShowCaptions ? Id : 0);
    // Found may be dereferenced only while ShowCaptions is true, which here means that the Id was
    // found.
    Notice(ShowCaptions ? tr("Captions: %1").arg(TrackName(*Found, Found - Tracks.cbegin())) : tr("Captions off"));
    ReadTranscript();
    emit Changed();
}

void Player::ChooseAudio(int Id)
{
    const QList<MediaTrack> Tracks = AudioTracks();
    const auto Found = std::find_if(Tracks.cbegin(), Tracks.cend(), [&](const MediaTrack &T) { return T.Id == Id; });
    // This also covers a missing engine, whose track list is empty, so WMP needs no test of its
    // own below.
    if (Found == Tracks.cend())
        return;
    WMP->setTrack(TrackKind::Audio, Id);
    Notice(tr("Sound: %1").arg(TrackName(*Found, Found - Tracks.cbegin())));
    emit Changed();
}

void Player::CycleCaptions()
{
    const QList<MediaTrack> Tracks = CaptionTracks();
    if (Tracks.isEmpty())
        Notice(tr("No captions in this video"));
    else
        ChooseCaption(NextTrackId(Tracks, true));
}

void Player::CycleAudio()
{
    const QList<MediaTrack> Tracks = AudioTracks();
    if (Tracks.size() < 2)
        Notice(tr("No other sound track in this video"));
    else
        ChooseAudio(NextTrackId(Tracks, false));
}

QList<MediaChapter> Player::Chapters() const
{
    if (!WMP)
        return {};
    return ChaptersInside(WMP->chapters(), Clip.StartPosition(), Clip.StopPosition());
}

void Player::NextChapter()
{
    // Position counts from the clip's start but chapter times from the file's: 15 seconds into a
    // clip that starts at 60 is looked up as 75.
    GoToChapter(int(NextChapterIndex(Chapters(), Position + Clip.StartPosition())));
}

void Player::PreviousChapter()
{
    GoToChapter(int(PreviousChapterIndex(Chapters(), Position + Clip.StartPosition())));
}

void Player::GoToChapter(int Index)
{
    const QList<MediaChapter> List = Chapters();
    // The index is checked here for both chapter steps. Without a span the press would do nothing,
    // yet the notice would still name the chapter.
    if (Index < 0 || Index >= List.size() || !IsOpen(PlayState) || Clip.Span(Duration) <= 0)
        return;
    // Back to time within the clip: a chapter at 90 in a clip starting at 60 is sought at 30.
    TimelinePressAt(List.at(Index).Time - Clip.StartPosition());
    Notice(ChapterName(List.at(Index), Index));
}
