#include "player/PlayerServices.h"

#include <QEventLoop>
#include <QProcess>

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
