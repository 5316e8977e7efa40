/*
 * Turns a failed result code or a missing interface into a log entry and a question, then acts on
 * the answer. Both checks log before they ask, Yes throws an EOleException, and Cancel goes
 * through BreakAndStop, which leaves by an EAbort. They differ on No: CheckHResult hands back the
 * failed code and the caller goes on, while CheckIntf throws, so code after it can count on the
 * pointer.
 */
#include "player/HResultCheck.h"

#include "player/Application.h"
#include "player/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace {

// An empty text makes HResultMessage use its form with the bare code.
QString SystemText(HResult Result)
{
    switch (Result) {
    case HResults::Fail: return QCoreApplication::translate("HResultCheck", "Unspecified error");
    default: return {};
    }
}

QString SourceName(const char *File)
{
    return QFileInfo(QString::fromUtf8(File)).fileName();
}

bool DebuggerAttached()
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &Line : Status.readAll().split('\n')) {
        // "TracerPid:" is ten characters long; the number after it is 0 while no process traces
        // this one.
        if (Line.startsWith("TracerPid:"))
            return Line.mid(10).trimmed().toInt() != 0;
    }
    return false;
}

// "Debug": stop in the debugger when there is one. Without one the operation
// stops all the same instead of ending the process.
[[noreturn]] void BreakAndStop()
{
    // If the debugger lets the program go on, the throw still follows, so this never returns.
    if (DebuggerAttached())
        std::raise(SIGTRAP);
    throw EAbort();
}

} // namespace

QString HResultMessage(HResult Result, const char *Operation, const char *File, int Line)
{
    const QString Text = SystemText(Result);
    if (!Text.isEmpty())
        return QStringLiteral("'%1': %2 @ %3/%4").arg(QString::fromUtf8(Operation), Text, SourceName(File)).arg(Line);
    // Unsigned for the hex and signed for the decimal: -1 reads "FFFFFFFF (-1)".
    return QStringLiteral("(%1) Error: %2 (%3) @ %4/%5")
        .arg(QString::fromUtf8(Operation), QString::number(static_cast<quint32>(Result), 16).toUpper())
        .arg(static_cast<qint32>(Result))
        .arg(SourceName(File))
        .arg(Line);
}

HResult CheckHResult(HResult Result, const char *Operation, const char *File, int Line)
{
    // Zero and positive codes are successes and pass through unchanged.
    if (Result >= 0)
        return Result;
    const QString Message = HResultMessage(Result, Operation, File, Line);
    Application::LogError(Message);
    const auto Answer = Dialogs::Current().Ask(
        QStringLiteral("HRCHECK: "),
        Message
            + QCoreApplication::translate("HResultCheck",
                                          "\nPress [Y]es to terminate, [N]o to continue and [C]ancel to Debug"),
        Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question);
    switch (Answer) {
    case Dialogs::Answer::Yes: throw EOleException(Message, Result);
    case Dialogs::Answer::Cancel: BreakAndStop();
    // No is also what the dialogs answer without a window, so a failed read then goes on with its
    // code.
    default: return Result;
    }
}

void CheckIntf(bool Present, const char *Expression, const char *File, int Line)
{
    if (Present)
        return;
    const QString Where = QStringLiteral("%1/%2").arg(SourceName(File)).arg(Line);
    Application::LogError(QStringLiteral("%1 @ %2").arg(QString::fromUtf8(Expression), Where));
    const auto Answer = Dialogs::Current().Ask(QStringLiteral("_ASSERTE: "),
                                               QStringLiteral("%1 @ %2").arg(QString::fromUtf8(Expression), Where),
                                               Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Error);
    switch (Answer) {
    case Dialogs::Answer::Yes:
        throw EOleException(QStringLiteral("%1 failed - %2").arg(QString::fromUtf8(Expression), Where), HResults::Fail);
    case Dialogs::Answer::Cancel: BreakAndStop();
    default:
        // Going on without the control would only fail further on: stop here.
        throw EAbort();
    }
}
