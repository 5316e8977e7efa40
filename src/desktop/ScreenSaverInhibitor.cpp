/*
 * Turns the wish to keep the screen awake into one request at a time over D-Bus or the X server,
 * and undoes it later. SetInhibited records the wish and Sync compares it with what is held, then
 * starts a request, releases the one held, or does nothing. D-Bus requests are asynchronous:
 * Answered stores the handle or drops the method, then runs Sync again. The front of Methods is
 * the way in use, and Handle must be released by that same way.
 */
#include "desktop/ScreenSaverInhibitor.h"

#include "desktop/X11ScreenSaver.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>

namespace {

const QString ScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString ScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
// The portal's flag for inhibiting the session's going idle (the screen saver).
constexpr uint PortalIdle = 8;

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(Options Settings, QObject *Parent)
    : QObject(Parent), Settings(std::move(Settings))
{}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    if (Asking) {
        // The answer outlives this object: whatever it grants is given back.
        QDBusPendingCallWatcher *Watcher = Asking;
        // Answered must not run on a destroyed object, and a watcher left as a child would be
        // deleted with it before the reply came.
        Watcher->disconnect(this);
        Watcher->setParent(nullptr);
        // The lambda captures copies of the bus and method and calls a static function, so it
        // needs nothing of this object.
        connect(Watcher, &QDBusPendingCallWatcher::finished, Watcher,
                [Bus = Settings.Bus, Way = MethodInUse(), Watcher] {
                    const QDBusMessage Reply = Watcher->reply();
                    if (Reply.type() == QDBusMessage::ReplyMessage && !Reply.arguments().isEmpty())
                        Release(Bus, Way, Reply.arguments().first());
                    Watcher->deleteLater();
                });
    } else if (Holds()) {
        Release(Settings.Bus, MethodInUse(), Handle);
    }
}

void ScreenSaverInhibitor::SetInhibited(bool On, const QString &Why)
{
    // While an inhibition is held, a new reason alone sends nothing; it goes out with the next
    // request.
    Wanted = On;
    Reason = Why;
    Sync();
}

ScreenSaverInhibitor::Method ScreenSaverInhibitor::MethodInUse() const
{
    return Methods.isEmpty() ? Method::None : Methods.first();
}

void ScreenSaverInhibitor::Sync()
{
    // Answered calls Sync again, so a wish changed in the meantime is not lost.
    if (Asking)
        return;
    if (Wanted && !Holds()) {
        Start();
    } else if (!Wanted && Holds()) {
        Release(Settings.Bus, MethodInUse(), Handle);
        Handle = QVariant();
    }
}

void ScreenSaverInhibitor::Start()
{
    // The list is built once, so a method that failed is not tried again by this object.
    if (!Chosen)
        ChooseMethods();
    while (!Methods.isEmpty()) {
        switch (Methods.first()) {
        case Method::ScreenSaverService: {
            QDBusMessage Call = QDBusMessage::createMethodCall(ScreenSaverService, ScreenSaverPath, ScreenSaverService,
                                                               QStringLiteral("Inhibit"));
            Call << Settings.ApplicationName << Reason;
            Ask(Call, QStringLiteral("u"));
            return;
        }
        case Method::Portal: {
            QDBusMessage Call = QDBusMessage::createMethodCall(
                PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
            // ParentWindow may be unset, and calling an empty std::function would throw.
            const QString Window = Settings.ParentWindow ? Settings.ParentWindow() : QString();
            Call << Window << PortalIdle << QVariantMap{{QStringLiteral("reason"), Reason}};
            Ask(Call, QStringLiteral("o"));
            return;
        }
        case Method::X11Extension:
            if (X11ScreenSaver::Suspend(true)) {
                // The X server answers at once and gives no handle; any valid value makes Holds()
                // true.
                Handle = true;
                return;
            }
            break;
        case Method::None: break;
        }
        // Reached only when the front method failed on the spot; the D-Bus cases return and wait
        // for their answer.
        Methods.removeFirst();
    }
}

void ScreenSaverInhibitor::Ask(const QDBusMessage &Call, const QString &Signature)
{
    Asking = new QDBusPendingCallWatcher(Settings.Bus.asyncCall(Call), this);
    connect(Asking, &QDBusPendingCallWatcher::finished, this, [this, Signature](QDBusPendingCallWatcher *Watcher) {
        Watcher->deleteLater();
        Answered(Watcher->reply(), Signature);
    });
}

void ScreenSaverInhibitor::Answered(const QDBusMessage &Reply, const QString &Signature)
{
    // Cleared first, since Sync returns early while a request is pending.
    Asking = nullptr;
    // The matching signature guarantees one argument of the type Release later reads.
    if (Reply.type() == QDBusMessage::ReplyMessage && Reply.signature() == Signature)
        Handle = Reply.arguments().first();
    else if (!Methods.isEmpty())
        // A service that refuses, or answers what it should not, is passed
        // over for the next means.
        Methods.removeFirst();
    // If the wish was withdrawn while waiting, a granted cookie 7 is stored above and given back
    // here with UnInhibit(7).
    Sync();
}

void ScreenSaverInhibitor::ChooseMethods()
{
    Chosen = true;
    QStringList Names;
    if (Settings.Bus.isConnected()) {
        // Activatable names count too: such a service is started by the bus when first called.
        if (QDBusConnectionInterface *Daemon = Settings.Bus.interface())
            Names = Daemon->registeredServiceNames().value() + Daemon->activatableServiceNames().value();
    }
    const bool HasPortal = Names.contains(PortalService);
    // With everything on offer, a sandboxed player tries portal, service, X11; any other tries
    // service, X11, portal.
    if (Settings.Sandboxed && HasPortal)
        Methods << Method::Portal;
    if (Names.contains(ScreenSaverService))
        Methods << Method::ScreenSaverService;
    if (X11ScreenSaver::Available())
        Methods << Method::X11Extension;
    // Outside a sandbox, for a session whose desktop offers only the portal.
    if (!Settings.Sandboxed && HasPortal)
        Methods << Method::Portal;
}

void ScreenSaverInhibitor::Release(const QDBusConnection &Bus, Method Way, const QVariant &Handle)
{
    switch (Way) {
    case Method::ScreenSaverService: {
        QDBusMessage Call = QDBusMessage::createMethodCall(ScreenSaverService, ScreenSaverPath, ScreenSaverService,
                                                           QStringLiteral("UnInhibit"));
        Call << Handle.toUInt();
        Bus.send(Call);
        break;
    }
    case Method::Portal:
        // The handle is the path of the request object that Inhibit returned; closing that object
        // ends the inhibition.
        Bus.send(QDBusMessage::createMethodCall(PortalService, Handle.value<QDBusObjectPath>().path(),
                                                QStringLiteral("org.freedesktop.portal.Request"),
                                                QStringLiteral("Close")));
        break;
    case Method::X11Extension: X11ScreenSaver::Suspend(false); break;
    case Method::None: break;
    }
}
