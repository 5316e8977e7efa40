#pragma once
// ScriptedDialogs: answers the player's message boxes from a queue and records
// what was asked. Installed for its lifetime.

#include "player/Dialogs.h"
#include "support/QtPrinters.h"

#include <QList>
#include <QStringList>

class ScriptedDialogs final : public Dialogs
{
public:
    struct Question
    {
        QString Caption;
        QString Text;
        Buttons Choice;
        Icon Kind;
    };

    ScriptedDialogs() : Previous(&Current()) { SetCurrent(this); }
    ~ScriptedDialogs() override { SetCurrent(Previous); }

    QList<Answer> Answers; // given in order; when empty: Ok, or No for questions
    QList<Question> Asked;

    Answer Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon Kind) override;

private:
    Dialogs *Previous;
};
