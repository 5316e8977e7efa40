// Player: the settings file, the command line and the links handed over.

#include "player/Player.h"

#include "player/Application.h"
#include "settings/CommandLine.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"

#include <QTimer>

QString Player::SettingsFileName() const
{
    return ::SettingsFileName(Given.AppDir, Given.ExeFileName);
}

void Player::LoadSettings()
{
    if (!Given.Files.isEmpty()) {
        TakeFiles(Given.Files);
        return;
    }
    VideoIds.Ids.clear();
    const ProfileFile Settings(SettingsFileName());
    VideoIds.Ids = Settings.ReadSection(QStringLiteral("Video"));
    AutoPlay = Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("AutoPlay"), false);
    FullScreenEnabled = Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("FullScreenEnabled"), true);
    Application::SetTitle(
        Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("MainCaption"), Given.ExeFileName));
    ShowFlyByHints = Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("ShowFlyByHints"), true);
    LoadLearnerSettings(Settings);

    CommandLineWords Words;
    Words.CmdLineVideo = Clip.CmdLineVideo;
    Words.CmdLineIsId = Clip.CmdLineIsId;
    Words.ClipMode = Clip.ClipMode;
    Words.StartTime = Clip.StartTime;
    Words.EndTime = Clip.EndTime;
    Words.AutoPlay = AutoPlay;
    ParseCommandLine(Given.Parameters, Words);
    Clip.Take(Words);
    AutoPlay = Words.AutoPlay;
}

QString Player::VideoFileOf(const QString &Id) const
{
    if (PlainFiles)
        return Id;
    const ProfileFile Settings(SettingsFileName());
    return JoinPackagePath(Given.AppDir + QStringLiteral("Video/"),
                           Settings.ReadString(QStringLiteral("Video"), Id, QString()));
}

void Player::OpenLink(const QStringList &Words)
{
    // A link comes from outside any handler: its errors are reported here.
    Application::Guarded([&] {
        CommandLineWords Link;
        if (!Begun) {
            // Nothing plays yet (a splash holds the start): the link's words
            // stand for the start's, and Begin opens what they name.
            Link.AutoPlay = AutoPlay;
            ParseCommandLine(Words, Link);
            Clip.Take(Link);
            AutoPlay = Link.AutoPlay;
            return;
        }
        ParseCommandLine(Words, Link);
        // Stopped first, with the auto-advance flag clear: the end of what
        // played must not open the next video over the link's.
        Stop();
        PlayTimer->stop();
        Clip.Take(Link);
        // The time shown is the link's start, not where the last video stood.
        Position = 0;
        const int Index = Clip.ClipMode && Clip.CmdLineIsId ? VideoIds.IndexOf(Clip.CmdLineVideo) : -1;
        // As at start: with nothing current the timer opens the link's video,
        // whichever video played before it (the last of the catalogue has no
        // next one to open).
        SetCurrent({}, -1);
        if (Link.AutoPlay)
            StartPlayTimer();
        else if (Index >= 0)
            SetCurrent(VideoIds.Ids[Index], Index);
        UpdateButtonStates();
        UpdateDisplay();
    });
}
