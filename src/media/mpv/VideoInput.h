#pragma once
// VideoInput: turns mouse and key events on the video widget into the media
// control's click, double-click and key events. A single click is held back for
// the double-click interval, so one double click reports only the double click.

#include <QObject>
#include <QTimer>

class MediaControl;
class QWidget;

class VideoInput final : public QObject
{
    Q_OBJECT
public:
    VideoInput(QWidget *Surface, MediaControl *Owner);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    MediaControl *Owner;
    QTimer ClickTimer;
};
