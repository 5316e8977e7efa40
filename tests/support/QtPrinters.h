#pragma once
// Lets GoogleTest print Qt strings in failure messages.

#include "media/MediaControl.h"

#include <QDebug>
#include <QString>
#include <QStringList>

#include <ostream>

inline std::ostream &operator<<(std::ostream &Out, PlayStates Value)
{
    return Out << "PlayStates(" << StateNumber(Value) << ')';
}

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

inline QDebug operator<<(QDebug Debug, PlayStates State)
{
    return Debug << "PlayStates(" << StateNumber(State) << ')';
}

// Any value QDebug can print, as text for a failure message.
template <typename Value>
std::string DebugText(const Value &Printed)
{
    QString Text;
    QDebug(&Text).nospace() << Printed;
    return Text.toStdString();
}
