#pragma once
// VideoInput: the mouse and keys on the video surface, as clicks, double clicks
// and keys for the window to handle. A single click is held back for the
// double-click interval, so one double click reports only the double click.

#include <QObject>
#include <QTimer>

class QWidget;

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
    // Qt key codes, without modifiers; a held key counts once. Tab is not
    // one of them: it moves the focus.
    void keyDown(int Key);
    void keyUp(int Key);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QTimer ClickTimer;
};
