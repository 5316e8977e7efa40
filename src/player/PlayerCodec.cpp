// Player: the codec check at start-up and the web site's address.

#include "player/Player.h"

#include "player/Application.h"
#include "player/Dialogs.h"
#include "player/PlayerServices.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"

namespace {

// The screen-capture codec the publisher's videos are recorded in, as the
// engine names its decoder.
const QString CaptureCodec = QStringLiteral("tscc");

#ifdef Q_OS_WIN
const QString ExecutableSuffix = QStringLiteral(".exe");
#else
const QString ExecutableSuffix;
#endif

} // namespace

int Player::CheckCodec()
{
    // Without an engine no decoder can be found, and installing one would not
    // help: the user is told what is really missing.
    if (!WMP)
        return 0;
    if (const QString Error = WMP->EngineError(); !Error.isEmpty()) {
        Application::ShowException(tr("The video engine could not start, so no video can be played: %1").arg(Error));
        return 0;
    }
    if (WMP->HasVideoDecoder(CaptureCodec))
        return 0;
    const QString Installer = JoinPackagePath(Given.AppDir, QStringLiteral("Data/tscc") + ExecutableSuffix);
    const auto Answer = Dialogs::Current().Ask(tr("Warning"),
                                               tr("A required video codec is not installed on your computer.")
                                                   + QStringLiteral("\n") + tr("Would you like to install this now?"),
                                               Dialogs::Buttons::YesNo, Dialogs::Icon::None);
    if (Answer != Dialogs::Answer::Yes)
        return 0;
    return RunAndWait(Installer, WMP->LibraryFolder());
}

QUrl Player::WebSiteAddress() const
{
    const ProfileFile Settings(SettingsFileName());
    return WebSiteUrl(Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("WebSite"),
                                          QString::fromLatin1(PublisherWebSite)));
}
