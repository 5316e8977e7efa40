// The main of the window's tests: as every test's, and a message box that no
// test asked for fails the test instead of waiting for a user.

#include "support/TestRunner.h"
#include "support/UnexpectedDialogs.h"

int main(int argc, char **argv)
{
    UnexpectedDialogs NoUser;
    Dialogs::SetCurrent(&NoUser);
    return RunAllTests(argc, argv);
}
