// Player: the playback speed, and the settings of the learner's controls.
// The speed is the player's, held from video to video (the engine keeps it
// for every file it opens) and never written anywhere.

#include "player/Player.h"

#include "player/Captions.h"
#include "player/Speeds.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"

void Player::LoadLearnerSettings(const ProfileFile &Settings)
{
    // Missing, the standard speeds; present but empty, normal speed only.
    const QString Unset(QChar(0));
    const QString SpeedText = Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("Speeds"), Unset);
    SpeedList = SpeedText == Unset ? Speeds::Standard() : Speeds::Parse(SpeedText).Values;
    QStringList Files;
    for (const QString &Id : VideoIds.Ids)
        Files << JoinPackagePath(Given.AppDir + QStringLiteral("Video/"),
                                 Settings.ReadString(QStringLiteral("Video"), Id, QString()));
    ShowCaptions = Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("Captions"), AnyCaptionFile(Files));
    RememberWanted = Settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("Remember"), false);
    RecallCourse();
}

void Player::TakeLearnerDefaults(const QStringList &Files)
{
    // As a package that sets none of them: every speed, and the captions on
    // when any file has its own caption file.
    SpeedList = Speeds::Standard();
    ShowCaptions = AnyCaptionFile(Files);
}

void Player::SetSpeed(double Asked)
{
    const double New = Speeds::Nearest(SpeedList, Asked);
    if (New == Rate)
        return;
    Rate = New;
    if (WMP)
        WMP->setRate(Rate);
    Notice(Speeds::Name(Rate));
    RememberCourse();
    emit Changed();
}

void Player::StepSpeed(int Steps)
{
    // With one speed there is nothing to step through.
    if (SpeedList.size() < 2)
        return;
    const double New = Speeds::Step(SpeedList, Rate, Steps);
    if (New != Rate)
        SetSpeed(New);
    else
        Notice(Speeds::Name(Rate));
}

void Player::ResetSpeed()
{
    if (SpeedList.size() < 2)
        return;
    if (Rate != 1.0)
        SetSpeed(1.0);
    else
        Notice(Speeds::Name(Rate));
}
