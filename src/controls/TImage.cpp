/*
 * Shows a picture held in device pixels and passes mouse events on as signals in the control's
 * logical coordinates. SetPictureSize fits the buffer to the control's place and ratio, and
 * paintEvent draws it from the top left. Accessible value and text are stored first, then
 * announced if accessibility is active.
 */
#include "controls/TImage.h"

#include "controls/Lumoaccessible.h"
#include "controls/Picdraw.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *Parent) : QWidget(Parent)
{
    // The bitmap covers the whole control: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallLumoAccessibility();
}

void TImage::SetAccessibleValue(const TImageValue &Value)
{
    if (FAccessibleValue == Value)
        return;
    // Must be worked out before the assignment below; a difference outside Value is stored without
    // an event.
    const bool Moved = !FAccessibleValue || FAccessibleValue->Value != Value.Value;
    FAccessibleValue = Value;
    if (Moved && QAccessible::isActive()) {
        QAccessibleValueChangeEvent Event(this, Value.Value);
        QAccessible::updateAccessibility(&Event);
    }
}

void TImage::SetAccessibleText(const QString &Text)
{
    if (FAccessibleText == Text)
        return;
    FAccessibleText = Text;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent Event(this, Text);
        QAccessible::updateAccessibility(&Event);
    }
}

void TImage::SetPictureSize(int Width, int Height)
{
    // The device pixels the control covers where it stands, so that its edges
    // meet the controls around it exactly at any ratio.
    const qreal Ratio = devicePixelRatioF();
    // The place matters: at ratio 1.5 a width of 1 covers two device pixels at x = 0 but one at x
    // = 1.
    const QPoint Origin = mapTo(window(), QPoint(0, 0));
    ResizeBitmapToDevice(Picture, DeviceRect(QRect(Origin, QSize(Width, Height)), Ratio).size(), Ratio);
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    const QSize Shown = LogicalSize(Picture);
    // Qt does not erase an opaque widget, so any part the picture leaves bare must be filled here.
    if (Shown.width() < width() || Shown.height() < height())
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
