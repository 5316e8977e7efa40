#pragma once
// TerminationSignals: SIGTERM, SIGINT and SIGHUP (a service manager's stop,
// Ctrl+C in a terminal, the end of a session) end the player as its close
// button does, so that it stops the engine and gives back what it holds on the
// desktop. The handler only writes the signal's number to a pipe; the event
// loop reads it and asks for the close. A second signal while closing ends the
// process at once, as the signal does by default.

#include <QObject>

#include <functional>

class QSocketNotifier;

class TerminationSignals : public QObject
{
public:
    // Close is called on the event loop once a signal has come.
    explicit TerminationSignals(std::function<void(int Signal)> Close, QObject *Parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // Whether the handlers are in place (false when the pipe could not be made).
    bool Listening() const { return Notifier != nullptr; }

private:
    void Read();

    std::function<void(int)> Close;
    QSocketNotifier *Notifier = nullptr;
};
