#pragma once
// VideoInput: the mouse and keys on the video surface, as clicks, double clicks
// and keys for the window to handle. A single click is held back for the
// double-click interval, so one double click reports only the double click.

#include <QObject>
#include <QTimer>

class QKeyEvent;
class QWidget;

// The key of Event as the player's keys take it: 0 while Ctrl is held, for a
// key with Ctrl is a shortcut of the window's, never the plain key too.
int PlainKeyOf(const QKeyEvent &Event);

class VideoInput final : public QObject
{
    Q_OBJECT
public:
    // Watches Surface, which owns the watcher; Surface takes the keyboard focus
    // on a click.
    explicit VideoInput(QWidget *Surface);

signals:
    void click();
    void doubleClick();
    // Qt key codes, without modifiers; a held key counts once; keys held with
    // Ctrl are not told (PlainKeyOf). Tab is not one of them: it moves the
    // focus.
    void keyDown(int Key);
    void keyUp(int Key);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QTimer ClickTimer;
};
