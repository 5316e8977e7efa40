#pragma once
// UnexpectedDialogs: a message box that no test asked for fails the test
// instead of waiting for a user (tests that expect one install ScriptedDialogs).

#include "player/Dialogs.h"

#include <gtest/gtest.h>

class UnexpectedDialogs final : public Dialogs
{
public:
    Answer Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon) override
    {
        ADD_FAILURE() << "unexpected message box \"" << Caption.toStdString() << "\": " << Text.toStdString();
        return Choice == Buttons::Ok ? Answer::Ok : Answer::No;
    }
};
