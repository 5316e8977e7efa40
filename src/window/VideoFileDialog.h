#pragma once
// The dialog that asks the user for video files to play: the platform's own
// where Qt's platform theme gives one (inside a sandbox, the desktop portal's),
// else Qt's, showing video and sound files first.

#include <QStringList>

class QWidget;

// The files chosen, as absolute paths in the order given; none when cancelled.
QStringList ChooseVideoFiles(QWidget *Over);

// The dialog's filters: every type the desktop entry declares (video and
// sound files), then videos, sound files, and every file.
QStringList VideoFileFilters();
// The media types the player offers to open, as the desktop entry names them.
QStringList PlayedFileTypes();
