#pragma once
// MessageBoxDialogs: the player's boxes and questions as Qt message boxes,
// application-modal, each with its own event loop.

#include "player/Dialogs.h"

class MessageBoxDialogs final : public Dialogs
{
public:
    Answer Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon Kind) override;
};
