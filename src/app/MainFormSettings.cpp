// TMainForm: the settings file and the command line.

#include "app/TMainForm.h"

#include "app/Application.h"
#include "settings/CommandLine.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"

QString TMainForm::SettingsFileName() const
{
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes no arguments.
    return ::SettingsFileName(AppDir, Environment.ExeFileName);
}

// The order matters: the file gives AutoPlay first and the command line is parsed over it, so with
// AutoPlay=1 in the file the words start from true.
void TMainForm::LoadSettings(QStringList &Ids)
{
    Ids.clear();
    const ProfileFile Settings(SettingsFileName());
    Ids = Settings.ReadSection(QStringLiteral("Video"));
    AutoPlay = Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("AutoPlay"), false);
    FullScreenEnabled = Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("FullScreenEnabled"), true);
    Application::SetTitle(
        Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("MainCaption"), Environment.ExeFileName));
    setWindowTitle(Application::Title());
    if (Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("ShowFlyByHints"), true))
        if (Environment.LoadHints)
            Environment.LoadHints(this, Settings);

    CommandLineWords Words;
    Words.CmdLineVideo = CmdLineVideo;
    Words.CmdLineIsId = CmdLineIsId;
    Words.ClipMode = ClipMode;
    Words.StartTime = StartTime;
    Words.EndTime = EndTime;
    Words.AutoPlay = AutoPlay;
    ParseCommandLine(Environment.Parameters, Words);
    TakeClipWords(Words);
    // TakeClipWords leaves AutoPlay out, so it is copied back apart.
    AutoPlay = Words.AutoPlay;
}

void TMainForm::TakeClipWords(const CommandLineWords &Words)
{
    CmdLineVideo = Words.CmdLineVideo;
    CmdLineIsId = Words.CmdLineIsId;
    ClipMode = Words.ClipMode;
    StartTime = Words.StartTime;
    EndTime = Words.EndTime;
}

// The settings file is read anew on each call, so an edit made while the player runs takes effect
// here. An ID without a key gives an empty file name.
QString TMainForm::VideoFileOf(const QString &Id)
{
    const ProfileFile Settings(SettingsFileName());
    return JoinPackagePath(AppDir + QStringLiteral("Video/"),
                           Settings.ReadString(QStringLiteral("Video"), Id, QString()));
}
