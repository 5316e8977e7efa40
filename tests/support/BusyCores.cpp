#include "support/BusyCores.h"

#include <QProcess>
#include <QThread>

BusyCores::BusyCores()
{
    for (int Core = 0; Core < QThread::idealThreadCount(); ++Core) {
        auto *Spinner = new QProcess;
        Spinner->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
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
