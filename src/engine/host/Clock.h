#pragma once

#include <chrono>

namespace engine {

// The host's view of real time. The frame loop reads and sleeps through it, so that a test can run the loop on a
// clock it moves by hand.
class IClock {
public:
    virtual ~IClock() = default;
    // Time since an arbitrary fixed point; never goes backwards.
    virtual std::chrono::nanoseconds Now() const = 0;
    // Blocks the thread for about this long (not at all for zero or less), without spinning.
    virtual void SleepFor(std::chrono::nanoseconds duration) = 0;
};

// The machine's monotonic clock, to the nanosecond.
class SteadyClock : public IClock {
public:
    std::chrono::nanoseconds Now() const override;
    void SleepFor(std::chrono::nanoseconds duration) override;
};

}  // namespace engine
