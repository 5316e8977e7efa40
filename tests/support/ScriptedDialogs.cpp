/*
 * Records each question, then answers from the queue, or by the buttons offered when it is empty.
 */
#include "support/ScriptedDialogs.h"

Dialogs::Answer ScriptedDialogs::Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon Kind)
{
    Asked.append({Caption, Text, Choice, Kind});
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    return Choice == Buttons::Ok ? Answer::Ok : Answer::No;
}
