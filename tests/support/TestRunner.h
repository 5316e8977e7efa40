#pragma once
// Runs every GoogleTest test inside a QApplication on Qt's offscreen platform
// (unless QT_QPA_PLATFORM says otherwise); the test programs' main calls it.
int RunAllTests(int argc, char **argv);
