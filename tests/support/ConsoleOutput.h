#pragma once
// What the process writes on its standard output and error while a piece of
// code runs.

#include <QByteArray>

#include <functional>

// Captured at the level of the file descriptors, so what libraries write
// themselves counts too.
QByteArray ConsoleOutputOf(const std::function<void()> &Run);
