#pragma once
// The dialog that asks the user for video files to play: the platform's own
// where Qt's platform theme gives one (inside a sandbox, the desktop portal's),
// else Qt's, showing video files first.

#include <QStringList>

class QWidget;

// The files chosen, as absolute paths in the order given; none when cancelled.
QStringList ChooseVideoFiles(QWidget *Over);

// The dialog's filters: every video type the desktop entry declares, then
// every file.
QStringList VideoFileFilters();
