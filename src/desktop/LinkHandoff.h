#pragma once
// A link given to a later start of the program goes to the player already
// playing the same package, over the session bus, instead of opening a second
// window: the running player's MPRIS service takes it with OpenUri.

#include <QString>

namespace LinkHandoff {

// Whether a running player of PackageFolder took Link (and was raised). False
// when there is no session bus, no player of that package, or each one refused.
bool HandOver(const QString &Link, const QString &PackageFolder);

// Whether a running player of PackageFolder was raised: a link to it that
// cannot be opened sends the learner back to it, not to a second window.
bool RaiseRunning(const QString &PackageFolder);

// Whether two package folders are the same folder, however they are written.
bool SamePackage(const QString &Folder, const QString &Other);

} // namespace LinkHandoff
