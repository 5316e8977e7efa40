/*
 * Builds a player on a scripted engine and steers it into a wanted state by emitting what an
 * engine would report. Start makes a fresh pair, and Playing and Reach then work on it, so Start
 * has to come first.
 */
#include "support/CoreFixture.h"

#include <QFileInfo>

void CoreFixture::Start(const QStringList &Parameters, const QStringList &Ids, const QByteArray &More)
{
    Package.WriteCatalogue(Ids, More);
    // The old player was given a raw pointer to the old engine, so it goes before that engine is
    // replaced.
    Core.reset();
    Engine = std::make_unique<ScriptedMediaControl>();
    Media = Engine.get();
    Core = std::make_unique<Player>(
        Player::Package{Package.AppDir(), QStringLiteral("tovi"), Parameters, {}, MemoryFolder}, Media);
    Core->LoadSettings();
    Core->Begin();
    Media->TakeCalls();
}

void CoreFixture::Playing(double Length, double At)
{
    Core->Play();
    // Set before the state is emitted, so whatever reacts to Playing already finds them.
    Media->SetDuration(Length);
    Media->SetPosition(At);
    Media->EmitPlayState(PlayStates::Playing);
    Media->TakeCalls();
}

void CoreFixture::Reach(Player &Core, ScriptedMediaControl &Media, const QString &Video, PlayStates State)
{
    Core.OpenVideo(Video, 0, true);
    if (State == PlayStates::Stopped) {
        Media.EmitPlayState(PlayStates::Playing);
        Core.Stop();
    } else if (State != PlayStates::Undefined) {
        Media.EmitPlayState(State);
    }
    Media.TakeCalls();
}

QStringList CoreFixture::Shortened(const QStringList &Calls)
{
    // The prefix "setURL " is seven characters, so "setURL /v/Intro.mp4" becomes "open Intro";
    // other calls pass unchanged.
    QStringList Short;
    for (const QString &Call : Calls)
        Short << (Call.startsWith(QStringLiteral("setURL "))
                      ? QStringLiteral("open ") + QFileInfo(Call.mid(7)).baseName()
                      : Call);
    return Short;
}
