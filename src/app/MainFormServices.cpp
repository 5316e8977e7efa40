// TMainForm: the codec check at start-up, the web-site and About buttons, and the
// splash.

#include "MainFormServices.h"

#include "Application.h"
#include "Dialogs.h"
#include "Paths.h"
#include "ProfileFile.h"
#include "TAboutForm.h"
#include "TMainForm.h"
#include "TSplashForm.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QWindow>

#include <dlfcn.h>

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

std::function<bool(const QUrl &)> OpenWebAddress = [](const QUrl &Address) {
    return QDesktopServices::openUrl(Address);
};

QUrl WebSiteUrl(const QString &Value)
{
    // Packages made on Windows often give the site as a browser's address bar
    // takes it, without a scheme. Only a host of its own counts: in
    // "www.a@b" the host would be b.
    const QString Www = QStringLiteral("www.");
    if (Value.startsWith(Www, Qt::CaseInsensitive)) {
        const QUrl Address(QStringLiteral("https://") + Value, QUrl::StrictMode);
        const QString Host = Address.host();
        return Address.isValid() && Host.startsWith(Www, Qt::CaseInsensitive) && Host.size() > Www.size()
                   ? Address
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

QString EngineLibraryFolder()
{
    // The address of one of libmpv's functions tells which file it came from.
    Dl_info Info{};
    if (void *Symbol = dlsym(RTLD_DEFAULT, "mpv_create"); Symbol && dladdr(Symbol, &Info) && Info.dli_fname) {
        const QFileInfo Library(QString::fromLocal8Bit(Info.dli_fname));
        const QString Folder = Library.canonicalPath();
        if (!Folder.isEmpty())
            return Folder;
    }
    // Not loaded dynamically: the system's library folder is the best guess.
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath);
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
    const auto Answer = Dialogs::Current().Ask(QStringLiteral("Warning"),
                                               QStringLiteral("A required video codec is not installed on your computer.")
                                                   + QStringLiteral("\n")
                                                   + QStringLiteral("Would you like to install this now?"),
                                               Dialogs::Buttons::YesNo, Dialogs::Icon::None);
    if (Answer != Dialogs::Answer::Yes)
        return 0;
    return RunAndWait(Installer, EngineLibraryFolder());
}

void TMainForm::WebButtonClick()
{
    const ProfileFile Settings(SettingsFileName());
    const QUrl Address = WebSiteUrl(Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("WebSite"),
                                                        QString::fromLatin1(PublisherWebSite)));
    // What the desktop makes of the address is not examined.
    if (!Address.isEmpty() && OpenWebAddress)
        OpenWebAddress(Address);
}

void TMainForm::AboutButtonClick()
{
    if (!AboutForm)
        return;
    // Kept above the main window, though it is centred on the screen.
    AboutForm->winId();
    if (QWindow *Window = AboutForm->windowHandle())
        Window->setTransientParent(window()->windowHandle());
    AboutForm->exec();
}

void TMainForm::ShowSplash()
{
    const std::unique_ptr<TSplashForm> Splash = TSplashForm::FromSettings(AppDir, SettingsFileName());
    if (Splash && Splash->ShouldShow())
        Splash->exec();
}
