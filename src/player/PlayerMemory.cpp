// Player: the memory of what was watched. The place of the current video is
// noted every few seconds while it plays and at each stop, opening, end and
// close, and saved then; the course's speed and captions at each change. The
// store says its own problems: nothing here stops playback for them.

#include "player/Player.h"

#include "player/MemoryStore.h"
#include "player/Speeds.h"
#include "player/TimeEntry.h"
#include "settings/DeepLink.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// While playing, the place is saved this often.
constexpr qint64 RememberEveryMs = 5000;

} // namespace

bool Player::Remembers() const
{
    return !Given.MemoryFolder.isEmpty() && (PlainFiles || RememberWanted);
}

MemoryStore *Player::Store() const
{
    if (!Remembers())
        return nullptr;
    if (!Memory) {
        Memory = std::make_unique<MemoryStore>(Given.MemoryFolder);
        Memory->Load();
    }
    return Memory.get();
}

QString Player::CourseName() const
{
    const QString Canonical = QFileInfo(Given.AppDir).canonicalFilePath();
    return Canonical.isEmpty() ? QDir::cleanPath(Given.AppDir) : Canonical;
}

QString Player::MemoryKeyFor(const QString &Id, const QString &File) const
{
    if (!Remembers())
        return {};
    if (PlainFiles || Id.isEmpty()) {
        const QFileInfo Info(File);
        const QString Path = Info.canonicalFilePath();
        return Path.isEmpty() ? QString() : MemoryStore::FileKey(Path, Info.size());
    }
    return MemoryStore::VideoKey(CourseName(), Id);
}

std::optional<Resume::Progress> Player::ProgressOf(const QString &Id) const
{
    const QString Key = PlainFiles ? MemoryKeyFor(QString(), Id) : MemoryKeyFor(Id, QString());
    const MemoryStore *Memory = Key.isEmpty() ? nullptr : Store();
    if (!Memory)
        return std::nullopt;
    return Resume::ProgressOf(Memory->Video(Key));
}

std::optional<double> Player::PlaceToResume(const QString &Key, double StartOffset) const
{
    const bool ClipWindow = Clip.ClipMode && (Clip.StartTime > 0 || Clip.EndTime > 0);
    const MemoryStore *Memory = Key.isEmpty() || !MayResume ? nullptr : Store();
    return Memory ? Resume::PlaceToResume(Memory->Video(Key), StartOffset, ClipWindow) : std::nullopt;
}

double Player::ResumedStart(double StartOffset)
{
    const std::optional<double> Place = PlaceToResume(CurrentKey, StartOffset);
    if (!Place)
        return StartOffset;
    Notice(tr("Resumed at %1 — Home: from the start").arg(TimeEntry::Format(*Place)));
    return *Place - Clip.StartPosition();
}

void Player::RememberPlace(bool Ended)
{
    if (MemoryStore *Memory = CurrentKey.isEmpty() || Duration <= 0 ? nullptr : Store())
        NotePlace(*Memory, Ended);
    // The course's choices too, whether a video is open or not.
    SaveMemory();
}

void Player::NotePlace(MemoryStore &Memory, bool Ended)
{
    const double Place = Ended ? Duration : std::clamp(MediaPosition(), 0.0, Duration);
    const std::optional<VideoMemory> Old = Memory.Video(CurrentKey);
    const bool Watched = (Old && Old->Watched) || Ended || Resume::IsWatched(Place, Duration);
    // Whole tenths of a second: a place read again unchanged writes nothing.
    const VideoMemory New{std::round(Place * 10) / 10, Duration, Watched};
    if (!Old || Old->Place != New.Place || Old->Length != New.Length || Old->Watched != New.Watched)
        Memory.SetVideo(CurrentKey, New);
}

void Player::RememberWhilePlaying()
{
    if (CurrentKey.isEmpty() || PlayState != PlayStates::Playing)
        return;
    if (SinceRemembered.isValid() && SinceRemembered.elapsed() < RememberEveryMs)
        return;
    SinceRemembered.start();
    RememberPlace();
}

void Player::SaveMemory()
{
    if (Memory && Memory->Unsaved())
        Memory->Save();
}

void Player::RememberCourse()
{
    if (PlainFiles)
        return;
    if (MemoryStore *Memory = Store())
        Memory->SetCourse(CourseName(), {Rate, ShowCaptions, ChosenLanguage, WantsTranscript});
}

void Player::RecallCourse()
{
    const MemoryStore *Memory = PlainFiles ? nullptr : Store();
    const std::optional<CourseMemory> Course = Memory ? Memory->Course(CourseName()) : std::nullopt;
    if (!Course)
        return;
    Rate = Speeds::Nearest(SpeedList, Course->Speed);
    if (WMP)
        WMP->setRate(Rate);
    ShowCaptions = Course->Captions;
    ChosenLanguage = Course->CaptionLanguage;
    // Read once the settings are: the window then shows it from the start.
    if (Course->Transcript != WantsTranscript) {
        WantsTranscript = Course->Transcript;
        ReadTranscript();
    }
}

void Player::ForgetCurrent()
{
    MemoryStore *Memory = Store();
    if (!Memory)
        return;
    if (PlainFiles) {
        if (CurrentKey.isEmpty())
            return;
        Memory->ForgetVideo(CurrentKey);
        Notice(tr("This file is forgotten"));
    } else {
        Memory->ForgetCourse(CourseName());
        Notice(tr("This course is forgotten"));
    }
    // What plays now is noted again from here on.
    SinceRemembered.invalidate();
    SaveMemory();
    emit Changed();
}

QString Player::MomentLink() const
{
    const int Index = VideoIds.IndexOf(CurrentVideo);
    // A file named by videofile= is no catalogue video, whatever its name.
    if (PlainFiles || Index < 0 || (Clip.ClipMode && !Clip.CmdLineIsId))
        return {};
    DeepLink Link;
    // Installed packages are found by their folder's name.
    Link.Package = QDir(Given.AppDir).dirName();
    if (!IsPackageName(Link.Package))
        Link.Package.clear();
    Link.VideoId = VideoIds.Ids[Index];
    Link.StartTime = IsOpen(PlayState) ? std::floor(std::max(0.0, MediaPosition())) : 0;
    Link.AutoPlay = true;
    return DeepLinkText(Link);
}
