#pragma once
// tovi --check: the package in AppDir checked as the player would read it,
// with the video engine opening every catalogue video; one line a problem on
// standard output. Needs no display.

#include "settings/LaunchOptions.h"

#include <QString>

// The exit code: 0 when the package has no problem, else 1.
int PrintPackageCheck(const QString &AppDir, const QString &ExeFileName);

// tovi --check with the application it needs: the folder Options name for the
// check, else the package that would play.
int CheckPackageFolder(int argc, char **argv, const LaunchOptions &Options);
