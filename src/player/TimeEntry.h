#pragma once
// TimeEntry: a time the learner types to go to: seconds ("75"), minutes and
// seconds ("1:15") or hours, minutes and seconds ("0:01:15"), the last part
// with a fraction after '.' or ','.

#include <QString>

#include <optional>

namespace TimeEntry {

// The seconds Text says; nothing when it is no such time.
std::optional<double> Parse(const QString &Text);
// What Parse takes, for a learner whose entry it could not read.
QString Expected();
// Seconds as a notice shows them, whole: "0:05", "12:34", "1:02:03".
QString Format(double Seconds);

} // namespace TimeEntry
