#pragma once
// PrivateBus: a session bus of the test's own (dbus-daemon, started by the
// test and stopped with it), never the user's, and the clients that talk on
// it: connections of the test process, and command-line tools (playerctl,
// dbus-send) run as real clients would be.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool Running() const { return !BusAddress.isEmpty(); }
    QString Address() const { return BusAddress; }
    // A connection of this process of its own, under a name unique to this bus.
    QDBusConnection Connect(const QString &Role);
    // The environment of a program that is to use this bus as its session bus.
    QProcessEnvironment Environment() const;

    // What a command-line client printed and how it ended.
    struct Output
    {
        int ExitCode = -1;
        QString Out;
        QString Error;
    };
    // Runs a client on this bus while the event loop goes on, so that it may
    // talk to objects of this process.
    Output Run(const QString &Program, const QStringList &Arguments) const;
    // A method call from a connection of this process, waited for while the
    // event loop goes on; the reply, or an error message.
    static QDBusMessage Call(const QDBusConnection &From, const QDBusMessage &Call);

private:
    QProcess Daemon;
    QString BusAddress;
    QStringList Connections;
};
