#include "support/PrivateBus.h"

#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QTest>

PrivateBus::PrivateBus()
{
    // The configuration of the tests' bus: no services started on demand,
    // nothing of the user's session.
    Daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=" TOVI_TEST_BUS_CONFIG),
                                                 QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!Daemon.waitForStarted(10000))
        return;
    if (QTest::qWaitFor([this] { return Daemon.canReadLine() || Daemon.state() == QProcess::NotRunning; }, 10000))
        BusAddress = QString::fromLocal8Bit(Daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString &Name : Connections)
        QDBusConnection::disconnectFromBus(Name);
    Daemon.terminate();
    Daemon.waitForFinished(5000);
}

QDBusConnection PrivateBus::Connect(const QString &Role)
{
    const QString Name = Role + QStringLiteral("@") + BusAddress;
    Connections << Name;
    return QDBusConnection::connectToBus(BusAddress, Name);
}

QProcessEnvironment PrivateBus::Environment() const
{
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), BusAddress);
    return Environment;
}

PrivateBus::Output PrivateBus::Run(const QString &Program, const QStringList &Arguments) const
{
    QProcess Client;
    Client.setProcessEnvironment(Environment());
    Client.start(Program, Arguments);
    Output Result;
    if (!Client.waitForStarted(10000))
        return Result;
    if (!QTest::qWaitFor([&] { return Client.state() == QProcess::NotRunning; }, 30000)) {
        Client.kill();
        Client.waitForFinished(5000);
        return Result;
    }
    Result.ExitCode = Client.exitStatus() == QProcess::NormalExit ? Client.exitCode() : -1;
    Result.Out = QString::fromLocal8Bit(Client.readAllStandardOutput()).trimmed();
    Result.Error = QString::fromLocal8Bit(Client.readAllStandardError()).trimmed();
    return Result;
}

QDBusMessage PrivateBus::Call(const QDBusConnection &From, const QDBusMessage &Message)
{
    QDBusPendingCallWatcher Watcher(From.asyncCall(Message));
    // Heard through the event loop, after what came before the reply: the
    // call itself may count as finished as soon as the bus's thread has it.
    bool Answered = false;
    QObject::connect(&Watcher, &QDBusPendingCallWatcher::finished, [&] { Answered = true; });
    // A call still unanswered then gives an invalid message.
    (void)QTest::qWaitFor([&] { return Answered; }, 30000);
    return Watcher.reply();
}
