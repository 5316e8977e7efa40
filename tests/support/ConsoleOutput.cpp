/*
 * Points descriptors 1 and 2 at one temporary file while the callback runs, then puts them back
 * and returns the file's bytes.
 */
#include "support/ConsoleOutput.h"

#include <cstdio>

#include <unistd.h>

QByteArray ConsoleOutputOf(const std::function<void()> &Run)
{
    // Text buffered before the run would otherwise be flushed into the capture.
    std::fflush(stdout);
    std::fflush(stderr);
    FILE *Capture = std::tmpfile();
    if (!Capture)
        return "cannot capture the console";
    const int Saved[] = {dup(STDOUT_FILENO), dup(STDERR_FILENO)};
    dup2(fileno(Capture), STDOUT_FILENO);
    dup2(fileno(Capture), STDERR_FILENO);
    Run();
    // Flushed while the descriptors still point at the file, or the run's last buffered text would
    // miss it.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(Saved[0], STDOUT_FILENO);
    dup2(Saved[1], STDERR_FILENO);
    close(Saved[0]);
    close(Saved[1]);
    QByteArray Output;
    std::rewind(Capture);
    char Buffer[4096];
    for (size_t Read; (Read = std::fread(Buffer, 1, sizeof Buffer, Capture)) > 0;)
        Output.append(Buffer, qsizetype(Read));
    std::fclose(Capture);
    return Output;
}
