#pragma once
// MpvSession: a libmpv core as every part of the player starts one, with none
// of the user's configuration, scripts or terminal, and the options of its
// use on top.

#include <QString>

#include <initializer_list>
#include <utility>

struct mpv_handle;

using MpvOption = std::pair<const char *, const char *>;

// Creates and initialises a core with the shared options and then Options;
// nullptr, with the reason in Error, when libmpv does not start.
mpv_handle *StartMpvSession(std::initializer_list<MpvOption> Options, QString &Error);
