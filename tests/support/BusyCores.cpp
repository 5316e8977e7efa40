#include "support/BusyCores.h"

#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

// A spinner ends by itself: with the test process (even one killed by a
// timeout, whose destructors never run) and after ten minutes at the latest.
constexpr int MostSeconds = 600;

} // namespace

BusyCores::BusyCores()
{
    for (int Core = 0; Core < QThread::idealThreadCount(); ++Core) {
        auto *Spinner = new QProcess;
        Spinner->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        Spinner->start(
            QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("while [ $SECONDS -lt %1 ]; do :; done").arg(MostSeconds)});
        Spinners << Spinner;
    }
}

BusyCores::~BusyCores()
{
    for (QProcess *Spinner : Spinners) {
        Spinner->kill();
        Spinner->waitForFinished(5000);
        delete Spinner;
    }
}
