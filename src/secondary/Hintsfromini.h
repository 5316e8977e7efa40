#pragma once
// Fly-by hints read from the settings file: each control's tooltip comes from
// the section prefix + "Hints", keyed by the control's name or by "Tag" + its tag.

#include <QString>

class ProfileFile;
class QWidget;

// Assigns the hints of Control and, recursively, of its child widgets: the
// properties "Hint" (the text as FormatHint gives it) and "ShowHint", and the
// tooltip, which shows the hint as plain text whatever it holds.
void LoadHints(QWidget *Control, const ProfileFile &Settings, const QString &Prefix);

// A stored hint as shown: "|" breaks the line, and texts longer than 60
// characters are wrapped at spaces.
QString FormatHint(const QString &Value);
