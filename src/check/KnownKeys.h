#pragma once
// KnownKeys: the keys a package's settings file may give, and the known key
// nearest to one the player does not know, so that the check can name a
// misspelt key with the one that was meant.

#include <QString>
#include <QStringList>

// Every key of [Settings] that the player, the splash and the About window
// read. A key read anywhere else is added here too, or the check calls it
// unknown.
const QStringList &SettingsKeys();

// Whether Key of [Hints] names a control by its Tag ("Tag" and a number),
// which the check cannot tell from the names.
bool IsTagHintKey(const QString &Key);

// The number of letters to insert, remove or replace to turn A into B,
// without regard to letter case.
int EditDistance(const QString &A, const QString &B);

// Of Known, the one nearest to Key by EditDistance (the first of equals).
QString NearestKey(const QString &Key, const QStringList &Known);
