#pragma once
// DesktopWindow: what the desktop services ask of the window that shows the
// player, and nothing more; playback itself they ask of the Player.

#include <QString>

#include <functional>

struct DesktopWindow
{
    // Brings the window to the front, out of any minimised state.
    std::function<void()> Raise;
    // Closes the window, which ends the program; called after the request's
    // answer has gone.
    std::function<void()> Quit;
    // How the desktop portal knows the window ("x11:<id>"); empty where it
    // takes windows without one.
    std::function<QString()> PortalHandle;
};
