#include "desktop/ExitDeadline.h"

#include <thread>

void ExitDeadline::Arm(std::chrono::milliseconds After, int ExitCode, std::function<void(int ExitCode)> End)
{
    // Detached: nothing waits for it, and the process's end takes it along.
    std::thread([After, ExitCode, End = std::move(End)] {
        std::this_thread::sleep_for(After);
        End(ExitCode);
    }).detach();
}
