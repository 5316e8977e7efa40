#pragma once
// The application object: its title, the exceptions the player raises, and the
// standard error report that every entry from Qt (event, timer, signal) runs its
// handler under, so that no exception crosses Qt's event loop.

#include <QString>

#include <stdexcept>
#include <utility>

// An error with a message for the user.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &Message) : std::runtime_error(Message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

// An error raised on the user's answer to a question box; carries its result code.
class EOleException : public Exception
{
public:
    EOleException(const QString &Message, long Code) : Exception(Message), ErrorCode(Code) {}
    long ErrorCode;
};

// Stops the operation under way without a report: the user has already been
// asked and chose to stop.
class EAbort : public Exception
{
public:
    EAbort();
};

namespace Application {

QString Title();
void SetTitle(const QString &Value);

// The text of the standard error report: the message with a full stop appended
// when its last character sorts above the full stop.
QString ErrorReportText(const QString &Message);

// One line on the standard error, for whoever started the player from a
// terminal or reads its log: every error shown in a box is also told there.
void LogError(const QString &Message);

// The standard error report: a message box with an error icon and an OK button,
// captioned with the title.
void ShowException(const QString &Message);

// Reports the exception being handled; call it only inside a catch block.
void HandleException();

template <typename Handler>
void Guarded(Handler &&Run) noexcept
{
    try {
        std::forward<Handler>(Run)();
    } catch (...) {
        HandleException();
    }
}

} // namespace Application
