/*
 * Derives frame lengths and sleeps from two stored times: when the current frame began and when
 * the next is due. Start comes before the first BeginFrame, and SleepTime builds on the begin time
 * that BeginFrame stored.
 */
#include "engine/host/FramePacer.h"

#include <algorithm>

namespace engine {

using std::chrono::nanoseconds;

void FramePacer::Start(nanoseconds now) {
    _frameBegin = now;
    _hasDeadline = false;
}

float FramePacer::BeginFrame(nanoseconds now) {
    const double seconds = std::chrono::duration<double>(now - _frameBegin).count();
    _frameBegin = now;
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(MaxFrameSeconds)));
}

nanoseconds FramePacer::SleepTime(nanoseconds now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        _hasDeadline = false;
        return nanoseconds::zero();
    }
    const nanoseconds period = std::chrono::duration_cast<nanoseconds>(std::chrono::seconds(1)) / targetFrameRate;
    // At 50 frames per second, a previous deadline of 100 ms gives 120, so work finished at 113
    // sleeps 7.
    nanoseconds next = (_hasDeadline ? _nextDeadline : _frameBegin) + period;
    // Too far behind to catch up, or (after a change of rate) further ahead than one period.
    if (now - next >= period || next - now > period) next = std::max(now, _frameBegin + period);
    _nextDeadline = next;
    _hasDeadline = true;
    return std::max(next - now, nanoseconds::zero());
}

}  // namespace engine
