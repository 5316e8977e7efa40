/*
 * Serves two inhibition interfaces over D-Bus, with the bookkeeping shared in a base class. Each
 * Inhibit is logged, then refused or entered under a key that maps to the caller's unique bus
 * name. Releasing it removes the key, and so does the caller leaving the bus. The cookie service
 * uses the cookie's digits as the key, the portal the path of a request object it exports for each
 * inhibition.
 */
#include "support/ScriptedScreenSaver.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

#include <algorithm>

ScriptedInhibitions::ScriptedInhibitions(const QDBusConnection &Connection)
    : Bus(Connection),
      Leaving(new QDBusServiceWatcher(QString(), Bus, QDBusServiceWatcher::WatchForUnregistration, this))
{
    // A client may hold several inhibitions, so the whole table is searched. erase() already gives
    // the next entry, which is why only the other branch steps on.
    connect(Leaving, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &Client) {
        for (auto It = Holders.begin(); It != Holders.end();) {
            if (It.value() == Client) {
                Calls << QStringLiteral("Dropped ") + It.key();
                It = Holders.erase(It);
            } else {
                ++It;
            }
        }
        Leaving->removeWatchedService(Client);
    });
}

void ScriptedInhibitions::Hold(const QString &Key)
{
    // message() is valid only while a D-Bus call is being handled, so Hold must be reached from an
    // exported slot.
    const QString Client = message().service();
    Holders.insert(Key, Client);
    Leaving->addWatchedService(Client);
    MostHeld = std::max(MostHeld, Held());
}

bool ScriptedInhibitions::Free(const QString &Key)
{
    return Holders.remove(Key) > 0;
}

ScriptedScreenSaver::ScriptedScreenSaver(const QDBusConnection &Connection) : ScriptedInhibitions(Connection)
{
    // The object is exported before the name is claimed, so a client that sees the name finds the
    // object ready.
    Bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportAllSlots);
    Bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
}

uint ScriptedScreenSaver::Inhibit(const QString &ApplicationName, const QString &Reason)
{
    Calls << QStringLiteral("Inhibit ") + ApplicationName + u'|' + Reason;
    if (Refuse) {
        // The error is the reply: once it is sent, the 0 returned below does not go out.
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Inhibiting is not allowed here"));
        return 0;
    }
    const uint Cookie = NextCookie++;
    Hold(QString::number(Cookie));
    return Cookie;
}

void ScriptedScreenSaver::UnInhibit(uint Cookie)
{
    Calls << QStringLiteral("UnInhibit ") + QString::number(Cookie);
    if (!Free(QString::number(Cookie)))
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such inhibition"));
}

// The request object of one inhibition: closing it ends the inhibition.
class ScriptedPortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    ScriptedPortalRequest(ScriptedPortal *Portal, const QString &Path) : QObject(Portal), Portal(Portal), Path(Path) {}

public slots:
    void Close()
    {
        Portal->Calls << QStringLiteral("Close ") + Path;
        Portal->Free(Path);
        Portal->Bus.unregisterObject(Path);
        // Deleted later, since the object is still running its own slot.
        deleteLater();
    }

private:
    ScriptedPortal *Portal;
    QString Path;
};

ScriptedPortal::ScriptedPortal(const QDBusConnection &Connection) : ScriptedInhibitions(Connection)
{
    Bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this, QDBusConnection::ExportAllSlots);
    Bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

QDBusObjectPath ScriptedPortal::Inhibit(const QString &Window, uint Flags, const QVariantMap &Options)
{
    Calls << QStringLiteral("Inhibit %1|%2|%3")
                 .arg(Window)
                 .arg(Flags)
                 .arg(Options.value(QStringLiteral("reason")).toString());
    if (Refuse) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Inhibiting is not allowed here"));
        return {};
    }
    // As the portal names requests: by the caller's unique name and a token.
    QString Sender = message().service().mid(1);
    // Object paths allow no dots or colons: the caller :1.42 becomes 1_42, and its path ends in
    // request/1_42/t1 for the first request.
    Sender.replace(u'.', u'_');
    const QString Path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/t%2").arg(Sender).arg(NextRequest++);
    Bus.registerObject(Path, new ScriptedPortalRequest(this, Path), QDBusConnection::ExportAllSlots);
    Hold(Path);
    return QDBusObjectPath(Path);
}

#include "ScriptedScreenSaver.moc"
