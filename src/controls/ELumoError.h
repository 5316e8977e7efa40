#pragma once
// ELumoError: what the picture loaders and the skinned controls throw. The
// message is the text a user may see; what() gives it in UTF-8.

#include <QString>

#include <stdexcept>

class ELumoError : public std::runtime_error
{
public:
    explicit ELumoError(const QString &Message) : std::runtime_error(Message.toStdString()), FMessage(Message) {}

    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};
