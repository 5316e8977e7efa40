#pragma once
// Scripted screen-saver services for the desktop tests, each on a connection
// of its own to a private bus: org.freedesktop.ScreenSaver as the desktops
// offer it, and the desktop portal's Inhibit. Each records the calls it gets
// and keeps the real service's promises: a cookie or request for each
// inhibition, released by UnInhibit or Close, and every inhibition of a client
// dropped when that client leaves the bus.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusServiceWatcher;

// What both services share: the inhibitions held, by client.
class ScriptedInhibitions : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    explicit ScriptedInhibitions(const QDBusConnection &Bus);

    QStringList Calls;   // "Inhibit Tovi|Course One", "UnInhibit 1", ...
    int MostHeld = 0;    // the most inhibitions held at one time
    bool Refuse = false; // answer Inhibit with an error
    int Held() const { return int(Holders.size()); }

protected:
    // Records an inhibition of the calling client under Key.
    void Hold(const QString &Key);
    // Releases it; false when there was none.
    bool Free(const QString &Key);

    QDBusConnection Bus;

private:
    QHash<QString, QString> Holders; // inhibition -> client's unique name
    QDBusServiceWatcher *Leaving;
};

class ScriptedScreenSaver : public ScriptedInhibitions
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Registers the service and its object on Bus.
    explicit ScriptedScreenSaver(const QDBusConnection &Bus);

public slots:
    uint Inhibit(const QString &ApplicationName, const QString &Reason);
    void UnInhibit(uint Cookie);

private:
    uint NextCookie = 1;
};

class ScriptedPortal : public ScriptedInhibitions
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    explicit ScriptedPortal(const QDBusConnection &Bus);

public slots:
    QDBusObjectPath Inhibit(const QString &Window, uint Flags, const QVariantMap &Options);

private:
    friend class ScriptedPortalRequest;
    int NextRequest = 1;
};
