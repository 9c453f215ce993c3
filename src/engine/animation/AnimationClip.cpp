/*
 * Answers the timing questions about a clip: how long it lasts, where a running clock falls inside
 * it, and which events a step of that clock has passed.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const ClipCurve& c : curves) last = std::max(last, c.curve.EndTime());
    for (const ClipEvent& e : events) last = std::max(last, e.time);
    return last;
}

float AnimationClip::LocalTime(float time) const {
    const float span = Length();
    if (span <= 0) return 0;
    if (!loop) return std::clamp(time, 0.0f, span);
    const float local = std::fmod(time, span);
    // fmod keeps the sign of the time: with a span of 2, a time of -0.5 gives -0.5 and becomes
    // 1.5.
    return local < 0 ? local + span : local;
}

void AnimationClip::EventsBetween(float from, float to, bool includeFrom, std::vector<const ClipEvent*>& out) const {
    if (events.empty() || !(to >= from)) return;
    // The lower end is normally left out so that steps that follow each other share no event: one
    // at 1.0 is passed from 0.9 to 1.0, not again from 1.0 to 1.1.
    auto passed = [&](float t, float lo, float hi, bool inclusive) {
        return (inclusive ? t >= lo : t > lo) && t <= hi;
    };
    const float span = Length();
    if (!loop || span <= 0) {
        for (const ClipEvent& e : events)
            if (passed(e.time, from, to, includeFrom)) out.push_back(&e);
        return;
    }
    // Loop by loop; one frame passes the events of a thousand loops at most.
    const double first = std::floor(from / span);
    const double last = std::min<double>(std::floor(to / span), first + 1000);
    for (double k = first; k <= last; ++k) {
        const float offset = static_cast<float>(k * span);
        for (const ClipEvent& e : events) {
            if (e.time < 0 || e.time > span) continue;
            if (passed(e.time + offset, from, to, includeFrom)) out.push_back(&e);
        }
    }
}

}  // namespace engine
