#pragma once
// AppStart: what the program finds around it at start, the application's
// settings, and the main window's start-up environment as the plan says.

#include "player/StartPlan.h"
#include "window/TMainForm.h"

#include <functional>

// What the program started as Argv0 finds around it; the running players only
// when AskDesktop, since counting them takes the session bus.
StartFacts FactsOf(const char *Argv0, bool AskDesktop);

// The C locale for numbers (libmpv needs it), the title of messages, and the
// desktop entry and icon the windows are grouped under.
void SetUpApplication();

// The main window's start: the plan's package and words, libmpv on the surface
// that suits the display, the user's browser and file dialog. EndProcess ends
// the process at once with an exit code.
StartupEnvironment EnvironmentOf(const StartPlan &Plan, std::function<void(int ExitCode)> EndProcess);
