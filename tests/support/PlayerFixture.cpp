/*
 * Brings the window and its scripted engine to a known point, then empties the call log, so a test
 * sees only what it causes itself.
 */
#include "support/PlayerFixture.h"

void PlayerFixture::Start(const QStringList &Parameters, const QStringList &Ids, const QByteArray &More)
{
    Package.WriteCatalogue(Ids, More);
    Form = Package.MakeForm(Parameters);
    Form->show();
    Media = Package.Media;
    Media->TakeCalls();
}

void PlayerFixture::Playing(double Length, double At)
{
    Form->PlayButtonClick();
    Media->SetDuration(Length);
    Media->SetPosition(At);
    Media->EmitPlayState(PlayStates::Playing);
    Media->TakeCalls();
}
