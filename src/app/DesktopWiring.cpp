#include "app/DesktopWiring.h"

#include "desktop/LinkHandoff.h"
#include "player/Application.h"
#include "settings/DeepLink.h"
#include "window/TMainForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

namespace {

// A link, against the package Playing and those installed under the data folders.
std::optional<LinkRequest> ResolveLink(const QString &Link, const PlayedPackage &Playing, QString &Error)
{
    return ResolveDeepLink(Link, Playing.AppDir, Playing.ExeFileName,
                           QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation), Error);
}

// How the desktop raises, closes and names Form.
DesktopWindow ShownWindow(TMainForm &Form)
{
    DesktopWindow Shown;
    Shown.Raise = [&Form] {
        // Until the splash has gone the window is not shown; it comes up by itself.
        if (!Form.isVisible() && !Form.isMinimized())
            return;
        Form.setWindowState(Form.windowState() & ~Qt::WindowMinimized);
        Form.show();
        Form.raise();
        Form.activateWindow();
    };
    Shown.Quit = [&Form] { Form.close(); };
    Shown.PortalHandle = [&Form] {
        // The portal knows X11 windows by their id; other windows it takes
        // without one.
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !Form.windowHandle())
            return QString();
        return QStringLiteral("x11:") + QString::number(Form.windowHandle()->winId(), 16);
    };
    return Shown;
}

} // namespace

bool TakeLink(TMainForm &Form, const PlayedPackage &Playing, const QString &Uri, QString *Why)
{
    const auto Request = ResolveLink(Uri, Playing, *Why);
    if (!Request)
        return false;
    if (Form.Core().PlaysFiles())
        *Why = QCoreApplication::translate("DesktopWiring", "this player plays files, not a package");
    else if (!LinkHandoff::SamePackage(Request->PackageDir, Playing.AppDir))
        *Why = QCoreApplication::translate("DesktopWiring", "the link is for another package");
    else
        Form.Core().OpenLink(Request->Words);
    return Why->isEmpty();
}

void OpenDroppedLink(TMainForm &Form, const PlayedPackage &Playing, const QString &Link)
{
    QString Why;
    if (TakeLink(Form, Playing, Link, &Why))
        return;
    if (!ResolveLink(Link, Playing, Why))
        Application::ShowException(
            QCoreApplication::translate("DesktopWiring", "This link cannot be opened: %1").arg(Why));
    else
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {Link});
}

std::unique_ptr<DesktopServices> OfferToDesktop(TMainForm &Form, const PlayedPackage &Playing)
{
    DesktopServices::Options Desktop;
    Desktop.Bus = QDBusConnection::sessionBus();
    Desktop.Sandboxed = DesktopServices::RunsSandboxed();
    Desktop.Mpris.DesktopEntry = QStringLiteral(TOVI_DESKTOP_ID);
    // No package's links are handed to a player of files.
    if (!Form.Core().PlaysFiles())
        Desktop.Mpris.PackageFolder = QDir::cleanPath(QFileInfo(Playing.AppDir).absoluteFilePath());
    // A link to another package is refused, and its own start then plays it.
    Desktop.Mpris.OpenUri = [&Form, &Playing](const QString &Uri, QString *Why) {
        return TakeLink(Form, Playing, Uri, Why);
    };
    return std::make_unique<DesktopServices>(Form.Core(), ShownWindow(Form), Desktop);
}
