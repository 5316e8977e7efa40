#pragma once
// Helpers of the secondary windows' tests: pictures
// written into a package, and a hook that acts on a modal window from inside
// the event loop that runs it.

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>

#include "support/RowName.h"

#include <functional>

class PackageFixture;
class QWidget;

// Writes a picture of one colour, in the format of the name's suffix.
void WritePicture(PackageFixture &Package, const QString &Relative, int Width, int Height,
                  QColor Colour = Qt::darkCyan);

// While it lives, calls Act once with the first modal window that comes up,
// from within that window's own event loop; Act must close it. Without a modal
// window it never acts.
class WhenModal : public QObject
{
public:
    explicit WhenModal(std::function<void(QWidget *Modal)> Run);
    int Count = 0;

private:
    QTimer Poll;
    std::function<void(QWidget *)> Act;
};
