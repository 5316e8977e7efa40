#pragma once
// The fuzz input as a file, for readers that take a file name: one file per
// target in a folder in memory (/dev/shm where there is one), written afresh
// for each run and removed when the process ends.

#include <QString>

#include <cstddef>
#include <cstdint>

// Writes Size bytes at Data to the target's file, named Name, and gives its path.
QString WriteFuzzInput(const uint8_t *Data, size_t Size, const QString &Name);

// Stops the run with a message when Condition fails: libFuzzer keeps the input.
void FuzzCheck(bool Condition, const char *What);
