/*
 * Finds running players by listing the names on the session bus, asking each one for its package
 * folder and comparing that with the wanted folder. A link is then offered to the matches in turn
 * until one accepts it, and that one is raised. The calls block with timeouts, so the caller waits
 * for the answers.
 */
#include "desktop/LinkHandoff.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>

namespace LinkHandoff {

namespace {

const QString ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString PlayerName = QStringLiteral("org.mpris.MediaPlayer2.tovi");

// A player that hangs must not hold the new start for long.
constexpr int AskTimeoutMs = 2000;
constexpr int OpenTimeoutMs = 5000;

bool IsPlayerName(const QString &Name)
{
    // The suffix is matched from its dot on: a name ending in "tovi.instance4711" counts, one
    // ending in "tovix" does not.
    return Name == PlayerName || Name.startsWith(PlayerName + QStringLiteral(".instance"));
}

QString PackageOf(QDBusConnection &Bus, const QString &Name)
{
    QDBusMessage Get = QDBusMessage::createMethodCall(
        Name, ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    Get << QStringLiteral("org.example.tovi.Instance") << QStringLiteral("PackageFolder");
    const QDBusMessage Reply = Bus.call(Get, QDBus::Block, AskTimeoutMs);
    // A player that has gone, answers with an error or exceeds the timeout gives an empty folder
    // instead of ending the search.
    if (Reply.type() != QDBusMessage::ReplyMessage || Reply.arguments().isEmpty())
        return {};
    return qvariant_cast<QDBusVariant>(Reply.arguments().first()).variant().toString();
}

} // namespace

bool SamePackage(const QString &Folder, const QString &Other)
{
    const QString One = QDir(Folder).canonicalPath();
    // canonicalPath() is empty for a folder that does not exist; without the first test, two
    // different missing folders would compare equal. Symbolic links and ".." are resolved before
    // comparing.
    return !One.isEmpty() && One == QDir(Other).canonicalPath();
}

namespace {

// The players of PackageFolder on the session bus, by their bus names.
QStringList PlayersOf(QDBusConnection &Bus, const QString &PackageFolder)
{
    if (!Bus.isConnected() || !Bus.interface())
        return {};
    const auto Names = Bus.interface()->registeredServiceNames();
    if (!Names.isValid())
        return {};
    QStringList Players;
    for (const QString &Name : Names.value()) {
        if (IsPlayerName(Name) && SamePackage(PackageOf(Bus, Name), PackageFolder))
            Players << Name;
    }
    return Players;
}

void Raise(QDBusConnection &Bus, const QString &Name)
{
    Bus.call(QDBusMessage::createMethodCall(Name, ObjectPath, QStringLiteral("org.mpris.MediaPlayer2"),
                                            QStringLiteral("Raise")),
             QDBus::Block, AskTimeoutMs);
}

} // namespace

bool HandOver(const QString &Link, const QString &PackageFolder)
{
    QDBusConnection Bus = QDBusConnection::sessionBus();
    for (const QString &Name : PlayersOf(Bus, PackageFolder)) {
        QDBusMessage Open = QDBusMessage::createMethodCall(
            Name, ObjectPath, QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("OpenUri"));
        Open << Link;
        // OpenUri answers with an error when the player cannot open the link, so only a normal
        // reply counts as taken; an error or a timeout moves on to the next player.
        if (Bus.call(Open, QDBus::Block, OpenTimeoutMs).type() != QDBusMessage::ReplyMessage)
            continue;
        // The link is already taken here, so the outcome of raising does not change the result.
        Raise(Bus, Name);
        return true;
    }
    return false;
}

bool RaiseRunning(const QString &PackageFolder)
{
    QDBusConnection Bus = QDBusConnection::sessionBus();
    const QStringList Players = PlayersOf(Bus, PackageFolder);
    if (Players.isEmpty())
        return false;
    Raise(Bus, Players.first());
    return true;
}

} // namespace LinkHandoff
