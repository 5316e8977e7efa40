/*
 * Puts a message or question to the user and waits for the answer. Ask builds a fresh QMessageBox
 * for each call, runs it until it is closed, and translates Qt's button into an Answer, so callers
 * never handle QMessageBox values.
 */
#include "window/MessageBoxDialogs.h"

#include <QMessageBox>

Dialogs::Answer MessageBoxDialogs::Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon Kind)
{
    QMessageBox Box;
    Box.setWindowTitle(Caption);
    Box.setText(Text);
    switch (Kind) {
    case Icon::None: Box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Error: Box.setIcon(QMessageBox::Critical); break;
    case Icon::Warning: Box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: Box.setIcon(QMessageBox::Question); break;
    }
    switch (Choice) {
    case Buttons::Ok: Box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: Box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: Box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    }
    switch (Box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    // Closing a box without Cancel by its title bar counts as its last button.
    if (Choice == Buttons::YesNo)
        return Answer::No;
    if (Choice == Buttons::YesNoCancel)
        return Answer::Cancel;
    // The Ok button has no case of its own above: it takes the default and ends here, as does any
    // other way of closing an Ok box.
    return Answer::Ok;
}
