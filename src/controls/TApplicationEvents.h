#pragma once
// TApplicationEvents: sees every event the application dispatches, before the
// receiver does, and hands it to OnMessage, which may change it. Returning true
// from OnMessage stops the event.

#include <QObject>

#include <functional>

class TApplicationEvents final : public QObject
{
    Q_OBJECT
public:
    explicit TApplicationEvents(QObject *Parent = nullptr);
    ~TApplicationEvents() override;

    std::function<bool(QObject *Receiver, QEvent *Event)> OnMessage;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};
