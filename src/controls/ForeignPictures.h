#pragma once
// Pictures in the formats Qt lacks (metafiles, PCX, run-length TGA) come from
// packages nobody checked, and GraphicsMagick cannot be stopped once it draws
// one: they are decoded in a child process, the program itself started with
// a hidden option, under limits of CPU time, memory and wall-clock time. A
// child that runs out, fails or says anything unexpected gives no picture, as
// a damaged file does.

#include <QImage>
#include <QString>

namespace ForeignPictures {

// The hidden option: "<program> --decode-picture FILE".
inline constexpr char Option[] = "--decode-picture";
// What a child may take: seconds of CPU and of the clock, and bytes of memory.
inline constexpr int Seconds = 2;
inline constexpr qint64 MemoryBytes = qint64(2) << 30;

// In the child: decodes FileName here and writes it to standard output; the
// process's exit code.
int DecodeToStandardOutput(const QString &FileName);

// In the parent: the picture Program gives for FileName, or a null one.
QImage DecodeInChild(const QString &Program, const QString &FileName);

// Every picture Qt cannot read is decoded by Program from now on.
void UseChildProcess(const QString &Program);

} // namespace ForeignPictures
