#pragma once
// Lets GoogleTest print Qt strings in failure messages.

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
