#pragma once
// Dialogs: every message box and question of the player goes through this one
// interface, so that tests can answer them. The window installs message boxes
// as the default; without a window nobody is asked (see Dialogs.cpp).

#include <QString>

class Dialogs
{
public:
    enum class Buttons
    {
        Ok,
        YesNo,
        YesNoCancel
    };
    enum class Icon
    {
        None,
        Error,
        Warning,
        Question
    };
    enum class Answer
    {
        Ok,
        Yes,
        No,
        Cancel
    };

    virtual ~Dialogs() = default;

    // Shows a modal box (application-modal, with a nested event loop) and gives
    // the button the user chose.
    virtual Answer Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon Kind) = 0;

    // The dialogs in use; SetCurrent(nullptr) returns to the default.
    static Dialogs &Current();
    static void SetCurrent(Dialogs *Replacement);
    // What answers when nothing else is set: message boxes once the program
    // has a window; nullptr returns to answering nobody.
    static void SetDefault(Dialogs *Replacement);
};
