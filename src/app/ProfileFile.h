#pragma once
// ProfileFile: read-only access to a settings (INI) file with the semantics of the
// Windows profile functions.
class ProfileFile;
