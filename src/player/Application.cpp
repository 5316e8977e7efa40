/*
 * Turns the exception in flight into one line on standard error and then an error box, both headed
 * by a title shared through a file-local string. HandleException picks the message and
 * ShowException passes it on; an EAbort ends silently.
 */
#include "player/Application.h"

#include "player/Dialogs.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
QString CurrentTitle = QStringLiteral("Tovi");
}

EAbort::EAbort() : Exception(QCoreApplication::translate("Application", "Operation aborted")) {}

namespace Application {

QString Title()
{
    return CurrentTitle;
}

void SetTitle(const QString &Value)
{
    CurrentTitle = Value;
}

QString ErrorReportText(const QString &Message)
{
    // "Disk full" becomes "Disk full.", while a message ending in "." or "!" stays as it is.
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

void LogError(const QString &Message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(Title()), qPrintable(QString(Message).replace(u'\n', u' ')));
}

void ShowException(const QString &Message)
{
    LogError(ErrorReportText(Message));
    Dialogs::Current().Ask(Title(), ErrorReportText(Message), Dialogs::Buttons::Ok, Dialogs::Icon::Error);
}

void HandleException()
{
    try {
        // Rethrows the current exception to sort it by type; with none active this would terminate
        // the program. EAbort must be caught before its base std::exception, or it would be
        // reported.
        throw;
    } catch (const EAbort &) {
        // The user chose to stop; there is nothing more to say.
    } catch (const std::exception &Error) {
        ShowException(QString::fromUtf8(Error.what()));
    } catch (...) {
        ShowException(QCoreApplication::translate("Application", "Unknown error"));
    }
}

} // namespace Application
