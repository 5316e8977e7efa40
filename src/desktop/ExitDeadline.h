#pragma once
// ExitDeadline: a closing player ends in time, whatever holds it. Once armed,
// a thread of its own ends the process with the given exit code after the
// deadline, unless the process has ended by then; a wedged engine that never
// returns from its teardown cannot keep the window's close from ending the
// player.

#include <chrono>
#include <functional>

namespace ExitDeadline {

// How long the teardown after a close may take.
inline constexpr std::chrono::milliseconds Teardown{1500};

// Starts the countdown; End is called on the countdown's thread, and must end
// the process. Arming again starts another countdown beside the first.
void Arm(std::chrono::milliseconds After, int ExitCode, std::function<void(int ExitCode)> End);

} // namespace ExitDeadline
