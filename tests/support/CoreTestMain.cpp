// The main of the player's core tests: GoogleTest inside a QCoreApplication (no
// window can exist), and a message box that no test asked for fails the test.

#include "support/UnexpectedDialogs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication App(argc, argv);
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    UnexpectedDialogs NoUser;
    Dialogs::SetCurrent(&NoUser);
    return RUN_ALL_TESTS();
}
