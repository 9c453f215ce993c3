#pragma once

#include <chrono>

namespace engine {

// Paces a frame loop to a target frame rate. Each frame has a deadline one period after the previous one, so a
// sleep that wakes a little late is made up by the next frame instead of lowering the average rate.
class FramePacer {
public:
    // The longest frame time handed to the world: a stall (a breakpoint, a slow load) counts as one long frame.
    static constexpr float MaxFrameSeconds = 0.1f;

    // Starts timing; the first frame's time is measured from here.
    void Start(std::chrono::nanoseconds now);
    // Begins a frame at `now`: the seconds since the previous frame began, at most MaxFrameSeconds.
    float BeginFrame(std::chrono::nanoseconds now);
    // How long to sleep after the frame's work, finished at `now`, so that the next frame begins on its deadline.
    // A rate of zero or less means no pacing. A frame late by a whole period or more gives up the lost time: the
    // next frame begins at once and the deadlines restart from it.
    std::chrono::nanoseconds SleepTime(std::chrono::nanoseconds now, int targetFrameRate);

private:
    std::chrono::nanoseconds _frameBegin{};
    std::chrono::nanoseconds _nextDeadline{};
    bool _hasDeadline = false;
};

}  // namespace engine
