/*
 * Shows one bitmap unscaled at the widget's top left corner and passes mouse events on as signals
 * with whole-pixel positions. SetPictureSize prepares the bitmap and paintEvent copies it;
 * resizing the bitmap asks for no repaint.
 */
#include "Imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *Parent) : QWidget(Parent)
{
    // The bitmap covers the whole control: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPictureSize(int Width, int Height)
{
    Width = qMax(0, Width);
    Height = qMax(0, Height);
    if (Picture.width() == Width && Picture.height() == Height)
        return;
    QImage Sized(Width, Height, QImage::Format_RGB32);
    Sized.fill(Qt::black);
    // The old pixels stay at the top left: growing from 100 to 150 columns leaves 50 black ones on
    // the right, and shrinking crops.
    if (!Picture.isNull()) {
        QPainter Painter(&Sized);
        Painter.setCompositionMode(QPainter::CompositionMode_Source);
        Painter.drawImage(0, 0, Picture);
    }
    Picture = std::move(Sized);
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    // Qt clears nothing behind an opaque widget, so the part the bitmap leaves uncovered is filled
    // here.
    if (Picture.width() < width() || Picture.height() < height())
        Painter.fillRect(rect(), palette().window());
    Painter.drawImage(0, 0, Picture);
}

void TImage::mousePressEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    emit MouseDown(Event->button(), P.x(), P.y());
}

void TImage::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    emit MouseMove(P.x(), P.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    emit MouseUp(Event->button(), P.x(), P.y());
}
