#pragma once
// The package paths: where the executable lives, where its settings file is, and how
// paths written on Windows (backslashes, any letter case) are found on this system.

#include <QString>

// The folder of the running executable, with a trailing '/'.
QString ExecutableAppDir();

// AppDir + "Data/" + the executable's file name with its extension replaced by
// ".ini" (or ".ini" appended), found without regard to letter case. A renamed
// program whose own settings file is missing reads Data/tovi.ini when that
// exists.
QString SettingsFileName(const QString &AppDir, const QString &ExeFileName);

// Where a package to play may be, each a folder with a trailing '/' or empty.
struct PackagePlaces
{
    QString InvokedDir;    // the program's folder as it was started (a symlink's own)
    QString ExecutableDir; // the folder of the program file itself
    QString Option;        // --package
    QString Environment;   // TOVI_PACKAGE
    QString InstalledDemo; // the demo installed with the program
};

// The package to play: the program's folder when it holds Data/ (as started,
// then as a file, so a publisher may copy or link the program into a package),
// else the one --package names, else TOVI_PACKAGE's, else the installed demo
// when it exists, else the program's folder. With a trailing '/'.
QString ChoosePackageDir(const PackagePlaces &Places);

// The folder of the program as it was started from main's argv[0]: its own
// folder when it names one, else the first folder of PATH that holds it.
// Symbolic links are not followed. Empty when it cannot be told.
QString InvokedProgramDir(const QString &Argv0);

// The demo package installed with the program whose folder is ExecutableDir.
QString InstalledDemoDir(const QString &ExecutableDir);

// The folder (with a trailing '/') of the package a link names: one installed
// as tovi/<Name>/ under one of DataFolders (the desktop's data folders, in
// order), or one that a publisher's desktop entry registers, the entry named
// <Name>.desktop or holding X-Tovi-Package=<Name> under applications/ of a data
// folder, its Exec giving --package=DIR. Empty when there is none; only a
// folder holding Data/ counts.
QString FindInstalledPackage(const QString &Name, const QStringList &DataFolders);

// Base + Value joined as they stand, a backslash in Value being a folder separator,
// then found without regard to letter case.
QString JoinPackagePath(const QString &Base, const QString &Value);

// The path as written if it exists; otherwise the path whose components match it
// without regard to letter case, taking the first match of each; otherwise the path
// unchanged.
QString ResolveCaseInsensitive(const QString &Path);

// Whether Path names something inside Folder (at any depth), both taken as the
// files they name after links are followed; false when either does not exist.
bool LiesInFolder(const QString &Path, const QString &Folder);

// What follows the last '\', '/' or ':'.
QString FileNamePart(const QString &Path);
