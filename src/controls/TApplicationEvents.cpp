/*
 * Passes the application's events through OnMessage from construction to destruction; if no
 * application object exists at construction, the filter is not installed later.
 */
#include "controls/TApplicationEvents.h"

#include <QCoreApplication>

TApplicationEvents::TApplicationEvents(QObject *Parent) : QObject(Parent)
{
    if (QCoreApplication *App = QCoreApplication::instance())
        App->installEventFilter(this);
}

TApplicationEvents::~TApplicationEvents()
{
    if (QCoreApplication *App = QCoreApplication::instance())
        App->removeEventFilter(this);
}

bool TApplicationEvents::eventFilter(QObject *Watched, QEvent *Event)
{
    // With OnMessage unset, events go through.
    if (OnMessage && OnMessage(Watched, Event))
        return true;
    return QObject::eventFilter(Watched, Event);
}
