#pragma once
// BusyCores: keeps every core busy while it lives, as another program would;
// its busy processes end with the test process, or after ten minutes.
// Quick input on a loaded machine is where races between the player and its
// engine show, so the race tests run under it.

#include <QList>

class QProcess;

class BusyCores
{
public:
    BusyCores();
    ~BusyCores();
    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;

private:
    QList<QProcess *> Spinners;
};
