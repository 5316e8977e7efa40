/*
 * Writes one-colour pictures into a test's package, and polls with a zero timer for a modal window
 * to act on.
 */
#include "SecondaryTestSupport.h"

#include "support/PackageFixture.h"

#include <QApplication>
#include <QImage>

void WritePicture(PackageFixture &Package, const QString &Relative, int Width, int Height, QColor Colour)
{
    QImage Picture(Width, Height, QImage::Format_RGB32);
    Picture.fill(Colour);
    Package.WriteFile(Relative, {});
    Picture.save(Package.PathOf(Relative));
}

WhenModal::WhenModal(std::function<void(QWidget *Modal)> Run) : Act(std::move(Run))
{
    // A zero timer fires only where an event loop runs: inside the modal window.
    Poll.setInterval(0);
    QObject::connect(&Poll, &QTimer::timeout, this, [this] {
        if (QWidget *Modal = QApplication::activeModalWidget()) {
            // Stopped before Act runs, so an event loop entered by Act cannot lead to a second
            // call.
            Poll.stop();
            ++Count;
            Act(Modal);
        }
    });
    Poll.start();
}
