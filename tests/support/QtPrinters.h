#pragma once
// Lets GoogleTest print Qt strings in failure messages.

#include <QDebug>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &Value, std::ostream *Out)
{
    *Out << '"' << Value.toStdString() << '"';
}

inline void PrintTo(const QStringList &Value, std::ostream *Out)
{
    *Out << '{';
    for (qsizetype Index = 0; Index < Value.size(); ++Index)
        *Out << (Index ? ", \"" : "\"") << Value[Index].toStdString() << '"';
    *Out << '}';
}

// Any value QDebug can print, as text for a failure message.
template <typename Value>
std::string DebugText(const Value &Printed)
{
    QString Text;
    QDebug(&Text).nospace() << Printed;
    return Text.toStdString();
}
