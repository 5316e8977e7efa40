#pragma once
// The X server straight through Xlib, for benchmarks that time what a user
// sees: input through the XTest extension with no helper process between the
// request and the server, and pixels read back from the screen in one request.
// Include it after every Qt header: Xlib defines names that Qt's use.

#include <QPoint>
#include <QRgb>

#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

class XDirect
{
public:
    XDirect() : Connection(XOpenDisplay(nullptr)) {}
    ~XDirect()
    {
        if (Connection)
            XCloseDisplay(Connection);
    }
    XDirect(const XDirect &) = delete;
    XDirect &operator=(const XDirect &) = delete;

    bool Open() const { return Connection != nullptr; }
    void MoveTo(const QPoint &Where)
    {
        XTestFakeMotionEvent(Connection, -1, Where.x(), Where.y(), CurrentTime);
        XSync(Connection, False);
    }
    void Button(bool Down)
    {
        XTestFakeButtonEvent(Connection, 1, Down, CurrentTime);
        XFlush(Connection);
    }
    void Click()
    {
        XTestFakeButtonEvent(Connection, 1, True, CurrentTime);
        XTestFakeButtonEvent(Connection, 1, False, CurrentTime);
        XFlush(Connection);
    }
    void Press(KeySym Key)
    {
        const KeyCode Code = XKeysymToKeycode(Connection, Key);
        XTestFakeKeyEvent(Connection, Code, True, CurrentTime);
        XTestFakeKeyEvent(Connection, Code, False, CurrentTime);
        XFlush(Connection);
    }
    // The screen's pixels of the column at X from Top, Height high.
    std::vector<QRgb> Column(int X, int Top, int Height)
    {
        std::vector<QRgb> Pixels;
        XImage *Image = XGetImage(Connection, DefaultRootWindow(Connection), X, Top, 1, Height, AllPlanes, ZPixmap);
        if (!Image)
            return Pixels;
        for (int Y = 0; Y < Height; ++Y) {
            const unsigned long Value = XGetPixel(Image, 0, Y);
            Pixels.push_back(qRgb(int((Value >> 16) & 0xff), int((Value >> 8) & 0xff), int(Value & 0xff)));
        }
        XDestroyImage(Image);
        return Pixels;
    }

private:
    Display *Connection;
};
