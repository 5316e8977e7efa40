#include "player/Dialogs.h"

namespace {

// Without a window nobody can answer: every box is taken as closed by its
// last way out that goes on (OK, or No), and the message has been logged by
// whoever asked.
class UnansweredDialogs final : public Dialogs
{
public:
    Answer Ask(const QString &, const QString &, Buttons Choice, Icon) override
    {
        return Choice == Buttons::Ok ? Answer::Ok : Answer::No;
    }
};

UnansweredDialogs Unanswered;
Dialogs *DefaultDialogs = &Unanswered;
Dialogs *CurrentDialogs = nullptr;

} // namespace

Dialogs &Dialogs::Current()
{
    return CurrentDialogs ? *CurrentDialogs : *DefaultDialogs;
}

void Dialogs::SetCurrent(Dialogs *Replacement)
{
    CurrentDialogs = Replacement;
}

void Dialogs::SetDefault(Dialogs *Replacement)
{
    DefaultDialogs = Replacement ? Replacement : &Unanswered;
}
