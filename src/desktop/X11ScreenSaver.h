#pragma once
// The screen saver of the X server the application shows on, through the X
// screen-saver extension: for a bare X11 session, where no desktop service
// on the session bus keeps the screen awake.

namespace X11ScreenSaver {

// Whether the application shows on an X server that can suspend its saver.
bool Available();

// Suspends the server's screen saver and display power saving, or lets them
// run again. The server lifts a suspension by itself when the application's
// connection closes. False without such a server.
bool Suspend(bool On);

} // namespace X11ScreenSaver
