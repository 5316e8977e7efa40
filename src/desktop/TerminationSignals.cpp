#include "desktop/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// One pipe for the process: its write end is all the handler touches.
int Pipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int Signal)
{
    const int Saved = errno;
    const auto Byte = static_cast<unsigned char>(Signal);
    // A full pipe already holds a signal that will be read.
    [[maybe_unused]] const ssize_t Written = write(Pipe[1], &Byte, 1);
    errno = Saved;
}

void Handle(void (*Handler)(int), int Flags)
{
    struct sigaction Action = {};
    Action.sa_handler = Handler;
    Action.sa_flags = Flags;
    sigemptyset(&Action.sa_mask);
    for (const int Signal : Handled)
        sigaction(Signal, &Action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int Signal)> OnClose, QObject *Parent)
    : QObject(Parent), Close(std::move(OnClose))
{
    if (Pipe[0] < 0 && pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    Notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, [this] { Read(); });
    // Each handler is reset as it runs: the second signal takes its default course.
    Handle(OnTerminationSignal, SA_RESTART | SA_RESETHAND);
}

TerminationSignals::~TerminationSignals()
{
    if (Notifier)
        Handle(SIG_DFL, 0);
}

void TerminationSignals::Read()
{
    unsigned char Byte = 0;
    int Signal = 0;
    while (read(Pipe[0], &Byte, 1) == 1)
        Signal = Byte;
    if (Signal == 0)
        return;
    // Any further signal of the three ends the process at once.
    Handle(SIG_DFL, 0);
    if (Close)
        Close(Signal);
}
