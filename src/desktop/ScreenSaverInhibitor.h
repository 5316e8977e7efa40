#pragma once
// ScreenSaverInhibitor: keeps the screen awake while the player wants it, by
// the first means the session offers: the desktop portal when the player runs
// in a sandbox, the org.freedesktop.ScreenSaver service of the desktop (GNOME,
// KDE, Xfce, on X11 and Wayland), and on a bare X11 session the X server's
// screen-saver extension. At most one inhibition is held or asked for at any
// time; what is wanted meanwhile is caught up with when the answer comes.

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QDBusMessage;
class QDBusPendingCallWatcher;

class ScreenSaverInhibitor : public QObject
{
    Q_OBJECT
public:
    enum class Method
    {
        None,
        Portal,
        ScreenSaverService,
        X11Extension
    };

    struct Options
    {
        // The session bus; a bus that is not connected offers nothing.
        QDBusConnection Bus{QString()};
        // Inside a sandbox (Flatpak, Snap) the portal is the way out.
        bool Sandboxed = false;
        // Who inhibits, as the desktop lists it.
        QString ApplicationName;
        // The portal's identifier of the window it may show a question over
        // ("x11:<window id>", or empty).
        std::function<QString()> ParentWindow;
    };

    explicit ScreenSaverInhibitor(Options Settings, QObject *Parent = nullptr);
    // Lets the screen saver run again; an inhibition still being asked for is
    // released when its answer comes.
    ~ScreenSaverInhibitor() override;

    // Wants the screen kept awake, with Reason shown where the desktop shows
    // one, or lets the screen saver run.
    void SetInhibited(bool On, const QString &Reason);

    // The means chosen at the first need; None before it, and when the
    // session offers none.
    Method MethodInUse() const;
    // Whether an inhibition is held now (granted, not still asked for).
    bool Holds() const { return Handle.isValid(); }

private:
    void Sync();
    void Start();
    void Ask(const QDBusMessage &Call, const QString &Signature);
    void Answered(const QDBusMessage &Reply, const QString &Signature);
    void ChooseMethods();
    static void Release(const QDBusConnection &Bus, Method Way, const QVariant &Handle);

    Options Settings;
    bool Wanted = false;
    QString Reason;
    bool Chosen = false;
    QList<Method> Methods; // those left to try, the one in use first
    QPointer<QDBusPendingCallWatcher> Asking;
    // What releases the inhibition held: the service's cookie, the portal's
    // request path, or true for the X server.
    QVariant Handle;
};
