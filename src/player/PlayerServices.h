#pragma once
// What the main window's services reach outside the player: the desktop's
// opener of web addresses, the media engine's library folder and the codec
// installer's process, with the rules that keep outside input from making the
// player open or run local things.

#include <QString>
#include <QUrl>

#include <functional>

// The publisher's web site, for a package whose settings name none.
inline constexpr char PublisherWebSite[] = "https://tovi.example.org/";

// The address the web-site button may hand to the desktop for the settings
// value Value: an absolute http or https address with a host, a bare "www."
// host without a scheme (taken as https), or a mailto address. Anything else
// (a file: address, a path, a command line, text that is no address) gives an
// empty QUrl, and nothing is opened.
QUrl WebSiteUrl(const QString &Value);

// Starts Program with Argument as its one argument, directly and never through
// a shell, and waits until it ends while the event loop keeps the process
// responsive (user input waits). Gives its exit code; -1 when it could not be
// started or did not end normally.
int RunAndWait(const QString &Program, const QString &Argument);
