// Player: files from outside any package, played as any video player plays
// them. They fill the catalogue in the order given, each named by its path, so
// Next, Previous, the video menu, auto-play and auto-advance work over them as
// over a package's videos; nothing of the package is read for them.

#include "player/Player.h"

#include "player/Application.h"
#include "settings/Paths.h"

#include <QFileInfo>
#include <QTimer>

namespace {

// Whether the symbolic links from Path lead back to one of themselves.
bool IsLinkLoop(const QString &Path)
{
    QStringList Passed;
    for (QFileInfo Link(Path); Link.isSymLink(); Link.setFile(Link.symLinkTarget())) {
        if (Passed.contains(Link.absoluteFilePath()))
            return true;
        Passed << Link.absoluteFilePath();
    }
    return false;
}

// Why the file at Path cannot be handed to the engine, in the user's words;
// empty when it can. What the engine cannot make sense of, it reports itself.
QString WhyNotPlayable(const QString &Path)
{
    const QFileInfo File(Path);
    if (!File.exists() && IsLinkLoop(Path))
        return Player::tr("it is a loop of symbolic links");
    if (!File.exists() && File.isSymLink())
        return Player::tr("it is a symbolic link to a file that is not there");
    if (!File.exists())
        return Player::tr("there is no such file");
    if (File.isDir())
        return Player::tr("it is a folder, not a file");
    if (!File.isFile())
        return Player::tr("it is not a file");
    if (!File.isReadable())
        return Player::tr("you may not read it");
    return {};
}

} // namespace

bool Player::ArePackageVideos(const QString &AppDir, const QStringList &Paths)
{
    const QString Videos = ResolveCaseInsensitive(AppDir + QStringLiteral("Video"));
    for (const QString &Path : Paths) {
        if (!LiesInFolder(Path, Videos))
            return false;
    }
    return !Paths.isEmpty();
}

QStringList Player::PackageVideoWords(const QStringList &Paths)
{
    QStringList Words;
    for (const QString &Path : Paths)
        Words << QStringLiteral("videofile=") + Path << QStringLiteral("autoplay");
    return Words;
}

void Player::OpenFiles(const QStringList &Paths)
{
    if (Paths.isEmpty())
        return;
    if (!PlainFiles && ArePackageVideos(Given.AppDir, Paths)) {
        OpenLink(PackageVideoWords(Paths));
        return;
    }
    // Stopped first, with the auto-advance flag clear, so that the end of what
    // played opens nothing over the files; then as at start with auto-play.
    Stop();
    TakeFiles(Paths);
    SetCurrent({}, -1);
    StartPlayTimer();
    UpdateButtonStates();
    UpdateDisplay();
}

void Player::TakeFiles(const QStringList &Paths)
{
    PlainFiles = true;
    VideoIds.Ids = Paths;
    VideoIds.Matching = Qt::CaseSensitive;
    AutoPlay = true;
    FullScreenEnabled = true;
    ShowFlyByHints = false;
    Clip = ClipWindow();
    TakeLearnerDefaults(Paths);
    Application::SetTitle(QStringLiteral("Tovi"));
}

QString Player::VideoTitle(const QString &Id) const
{
    return PlainFiles ? FileNamePart(Id) : Id;
}

MediaTags Player::FileTags() const
{
    // The engine's tags are of the file it has open, which is the current one.
    return WMP && IsOpen(PlayState) ? WMP->tags() : MediaTags();
}

QString Player::WindowTitle() const
{
    if (!PlainFiles || CurrentVideo.isEmpty())
        return Application::Title();
    // As other players name a file: its own title tag, with its artist's.
    const MediaTags Tags = FileTags();
    QString Name = Tags.Title.isEmpty() ? VideoTitle(CurrentVideo) : Tags.Title;
    if (!Tags.Title.isEmpty() && !Tags.Artist.isEmpty())
        Name += QStringLiteral(" \u2013 ") + Tags.Artist;
    return Name + QStringLiteral(" - ") + Application::Title();
}

bool Player::CanTryCurrentFile()
{
    const QString Why = WhyNotPlayable(CurrentFile);
    if (Why.isEmpty())
        return true;
    // What played stops: the name shown is the file's that failed.
    Stop();
    CurrentFileFailed(Why);
    return false;
}

void Player::CurrentFileFailed(const QString &Why)
{
    // Nothing ends by itself now, and no timer opens anything while the
    // report waits for the user.
    AutoAdvance = false;
    PlayTimer->stop();
    const QString Failed = CurrentVideo;
    const int FailedEntry = CurrentPlace();
    Application::ShowException(tr("%1 cannot be played: %2").arg(Failed, Why));
    // The user may have moved on meanwhile; then that stands.
    if (CurrentVideo != Failed || CurrentPlace() != FailedEntry || PlayTimer->isActive() || Failed.isEmpty())
        return;
    if (const std::optional<int> Next = VideoIds.NextAfter(FailedEntry))
        OpenEntry(*Next);
}
