/*
 * Turns the raw events of one watched widget into signals through an event filter. A left press
 * starts a single-shot timer whose timeout is the click; a double click that comes first stops the
 * timer and is told instead. Key events are consumed here, told or not, except Tab and Backtab,
 * which go on to the widget.
 */
#include "controls/VideoInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

int PlainKeyOf(const QKeyEvent &Event)
{
    // Only the Ctrl bit is tested, so Shift+F still gives Key_F, while Ctrl+F gives 0.
    return Event.modifiers() & Qt::ControlModifier ? 0 : Event.key();
}

VideoInput::VideoInput(QWidget *Surface) : QObject(Surface)
{
    ClickTimer.setSingleShot(true);
    connect(&ClickTimer, &QTimer::timeout, this, &VideoInput::click);
    Surface->setFocusPolicy(Qt::StrongFocus);
    Surface->installEventFilter(this);
}

bool VideoInput::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            ClickTimer.setInterval(QApplication::doubleClickInterval());
            ClickTimer.start();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            // Qt sends the second press as a double click, not as another press, so the timer of
            // the first press is the one to stop.
            ClickTimer.stop();
            emit doubleClick();
            return true;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *Key = static_cast<QKeyEvent *>(Event);
        // Tab moves the keyboard's focus on to the window's other parts.
        if (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab)
            break;
        // A held key repeats presses and releases; it counts once.
        if (Key->isAutoRepeat())
            return true;
        if (PlainKeyOf(*Key) == 0)
            return true;
        if (Event->type() == QEvent::KeyPress)
            emit keyDown(Key->key());
        else
            emit keyUp(Key->key());
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(Watched, Event);
}
