// TMainForm: the codec check at start-up, the web-site and About buttons, and the
// splash.

#include "app/MainFormServices.h"

#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/TMainForm.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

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

QUrl WebSiteUrl(const QString &Value)
{
    // Packages made on Windows often give the site as a browser's address bar
    // takes it, without a scheme. Only a host of its own counts: in
    // "www.a@b" the host would be b.
    const QString Www = QStringLiteral("www.");
    if (Value.startsWith(Www, Qt::CaseInsensitive)) {
        const QUrl Address(QStringLiteral("https://") + Value, QUrl::StrictMode);
        const QString Host = Address.host();
        return Address.isValid() && Host.startsWith(Www, Qt::CaseInsensitive) && Host.size() > Www.size() ? Address
                                                                                                          : QUrl();
    }
    const QUrl Address(Value, QUrl::StrictMode);
    if (!Address.isValid() || Address.isRelative())
        return {};
    const QString Scheme = Address.scheme().toLower();
    if ((Scheme == u"http" || Scheme == u"https") && !Address.host().isEmpty())
        return Address;
    if (Scheme == u"mailto" && !Address.path().isEmpty())
        return Address;
    return {};
}

int RunAndWait(const QString &Program, const QString &Argument)
{
    QProcess Process;
    Process.setProgram(Program);
    Process.setArguments({Argument});
    // The installer talks to no one through pipes: its output goes where ours
    // goes, and its input is empty rather than a pipe that never closes.
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
    Process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop Wait;
    QObject::connect(&Process, &QProcess::finished, &Wait, &QEventLoop::quit);
    Process.start();
    if (!Process.waitForStarted(-1))
        return -1;
    if (Process.state() != QProcess::NotRunning)
        Wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (Process.exitStatus() != QProcess::NormalExit)
        return -1;
    return Process.exitCode();
}

int TMainForm::CheckCodec()
{
    // Without an engine no decoder can be found, and installing one would not
    // help: the user is told what is really missing.
    if (const QString Error = WMP->EngineError(); !Error.isEmpty()) {
        Application::ShowException(QStringLiteral("The video engine could not start, so no video can be played: ")
                                   + Error);
        return 0;
    }
    if (WMP->HasVideoDecoder(CaptureCodec))
        return 0;
    const QString Installer = JoinPackagePath(AppDir, QStringLiteral("Data/tscc") + ExecutableSuffix);
    const auto Answer =
        Dialogs::Current().Ask(QStringLiteral("Warning"),
                               QStringLiteral("A required video codec is not installed on your computer.")
                                   + QStringLiteral("\n") + QStringLiteral("Would you like to install this now?"),
                               Dialogs::Buttons::YesNo, Dialogs::Icon::None);
    if (Answer != Dialogs::Answer::Yes)
        return 0;
    return RunAndWait(Installer, WMP->LibraryFolder());
}

void TMainForm::WebButtonClick()
{
    const ProfileFile Settings(SettingsFileName());
    const QUrl Address = WebSiteUrl(Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("WebSite"),
                                                        QString::fromLatin1(PublisherWebSite)));
    // What the desktop makes of the address is not examined.
    if (!Address.isEmpty() && Environment.OpenWebAddress)
        Environment.OpenWebAddress(Address);
}

void TMainForm::AboutButtonClick()
{
    if (Environment.ShowAbout)
        Environment.ShowAbout(this);
}

void TMainForm::ShowSplash()
{
    if (Environment.ShowSplash)
        Environment.ShowSplash(AppDir, SettingsFileName());
}
