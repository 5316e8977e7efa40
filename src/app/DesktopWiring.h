#pragma once
// DesktopWiring: the main window offered to the desktop (MPRIS, links from
// later starts, the screen kept awake), and the links that reach a running
// player: from the desktop, from later starts and dropped on the window.

#include "desktop/DesktopServices.h"

#include <QString>

#include <memory>

class TMainForm;

// The package a window plays, as links are resolved against it.
struct PlayedPackage
{
    QString AppDir;      // with a trailing '/'
    QString ExeFileName; // the program's name, which names the settings file
};

// Takes a link for Form: only a clip of the package it plays. False, with Why
// saying what stands in the way, for any other.
bool TakeLink(TMainForm &Form, const PlayedPackage &Playing, const QString &Uri, QString *Why);

// A link dropped on Form: its own is taken; one of another package opens as
// the desktop would open it, in a program started on it; one that cannot be
// opened is said.
void OpenDroppedLink(TMainForm &Form, const PlayedPackage &Playing, const QString &Link);

// What the player offers the desktop for Form, which plays Playing. Both must
// outlive the services.
std::unique_ptr<DesktopServices> OfferToDesktop(TMainForm &Form, const PlayedPackage &Playing);
