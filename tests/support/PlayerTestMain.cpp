// The main of the player's tests: as every test's, and a message box that no test
// asked for fails the test instead of waiting for a user (tests that expect one
// install ScriptedDialogs).

#include "app/Dialogs.h"
#include "support/TestRunner.h"

#include <gtest/gtest.h>

namespace {

class UnexpectedDialogs final : public Dialogs
{
public:
    Answer Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon) override
    {
        ADD_FAILURE() << "unexpected message box \"" << Caption.toStdString() << "\": " << Text.toStdString();
        return Choice == Buttons::Ok ? Answer::Ok : Answer::No;
    }
};

} // namespace

int main(int argc, char **argv)
{
    UnexpectedDialogs NoUser;
    Dialogs::SetCurrent(&NoUser);
    return RunAllTests(argc, argv);
}
