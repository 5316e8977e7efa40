#pragma once
// The package paths: where the executable lives, where its settings file is, and how
// paths written on Windows (backslashes, any letter case) are found on this system.

#include <QString>

// The folder of the running executable, with a trailing '/'.
QString ExecutableAppDir();

// AppDir + "Data/" + the executable's file name with its extension replaced by
// ".ini" (or ".ini" appended), found without regard to letter case.
QString SettingsFileName(const QString &AppDir, const QString &ExeFileName);

// Base + Value joined as they stand, a backslash in Value being a folder separator,
// then found without regard to letter case.
QString JoinPackagePath(const QString &Base, const QString &Value);

// The path as written if it exists; otherwise the path whose components match it
// without regard to letter case, taking the first match of each; otherwise the path
// unchanged.
QString ResolveCaseInsensitive(const QString &Path);

// What follows the last '\', '/' or ':'.
QString FileNamePart(const QString &Path);
