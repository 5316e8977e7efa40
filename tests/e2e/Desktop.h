#pragma once
// The X desktop as a user meets it: screenshots of the root window, and real
// input through the XTest extension (xdotool). Plus the player as a separate
// process in a package folder of its own.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include "support/ColourName.h"

#include <functional>

namespace Desktop {

QImage Screenshot();
QRgb PixelAt(const QPoint &Point);
// Runs xdotool (or another tool) and waits for it; gives its standard output.
QString Run(const QString &Program, const QStringList &Arguments);
void Click(const QPoint &Point, int Button = 1);
void DoubleClick(const QPoint &Point);
// Presses at From, moves in steps to To, releases there; with the keys held.
void Drag(const QPoint &From, const QPoint &To, int Button = 1, const QString &HeldKey = QString());
void Key(const QString &Name);
// A window's client area on the screen. xwininfo gives its true place inside
// the window manager's frame (xdotool's geometry counts the frame offset twice).
QRect WindowRect(const QString &Window);
bool WaitUntil(const std::function<bool()> &Condition, int TimeoutMs = 15000);
void Pause(int Milliseconds);

} // namespace Desktop

class PlayerProcess
{
public:
    // A package with the demo skin and settings (no splash), and these
    // Video/ files copied from the generated clips; Ini adds to [Settings].
    PlayerProcess(const QList<QPair<QString, QString>> &IdsAndClips, const QByteArray &Settings = {});
    ~PlayerProcess();

    // Extra is added to the player's environment. Waits for the main window.
    bool Start(const QStringList &Arguments, const QProcessEnvironment &Extra = {});
    // Waits for the main window of the started player and activates it.
    bool WaitForWindow();
    // The main window's client area on the screen.
    QRect Client() const;
    QPoint At(int X, int Y) const { return Client().topLeft() + QPoint(X, Y); }
    QPoint VideoCentre() const;
    QRgb Pixel(int X, int Y) const { return Desktop::PixelAt(At(X, Y)); }
    QImage Grab(const QRect &ClientRect) const;
    qulonglong Window() const { return MainWindow; }
    // Closes the window the way its close button does; gives the exit code, or
    // -1 when it did not end.
    int Close();
    QString PackagePath() const { return Package.path(); }
    QProcess Process;

private:
    QTemporaryDir Package;
    QTemporaryDir Log;
    qulonglong MainWindow = 0;
};
