/*
 * Backs the frame loop's time with the standard steady clock, and returns at once from sleeps that
 * are not positive.
 */
#include "engine/host/Clock.h"

#include <thread>

namespace engine {

std::chrono::nanoseconds SteadyClock::Now() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyClock::SleepFor(std::chrono::nanoseconds duration) {
    if (duration > std::chrono::nanoseconds::zero()) std::this_thread::sleep_for(duration);
}

}  // namespace engine
