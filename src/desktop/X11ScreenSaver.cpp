#include "desktop/X11ScreenSaver.h"

#include <QGuiApplication>

// Xlib defines macros (Status, None, Bool) that clash with names elsewhere;
// it is included here alone.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

Display *ApplicationDisplay()
{
    // Without a GUI application (the desktop services on a core application)
    // there is no display; qGuiApp would cast whatever application there is.
    auto *Gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!Gui)
        return nullptr;
    const auto *X11 = Gui->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->display() : nullptr;
}

} // namespace

namespace X11ScreenSaver {

bool Available()
{
    Display *Server = ApplicationDisplay();
    int EventBase = 0;
    int ErrorBase = 0;
    int Major = 0;
    int Minor = 0;
    // Suspending came with version 1.1 of the extension.
    return Server && XScreenSaverQueryExtension(Server, &EventBase, &ErrorBase)
           && XScreenSaverQueryVersion(Server, &Major, &Minor) && (Major > 1 || (Major == 1 && Minor >= 1));
}

bool Suspend(bool On)
{
    Display *Server = ApplicationDisplay();
    if (!Server)
        return false;
    XScreenSaverSuspend(Server, On ? True : False);
    // A video that starts while the saver shows (from a timer, or asked by the
    // desktop) is to be seen: suspending alone leaves a saver on as it is.
    if (On)
        XResetScreenSaver(Server);
    XFlush(Server);
    return true;
}

} // namespace X11ScreenSaver
