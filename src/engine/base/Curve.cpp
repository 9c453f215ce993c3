/*
 * Stores keys and reads a value at any time, sorting the keys by time on use. Each reader calls
 * Order first, since the binary searches and the front and back lookups need sorted keys. Evaluate
 * brings the time into the keys' range by the wrap modes, finds the two keys around it and lets
 * Segment blend them.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Segment(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // One infinite slope is enough for a step; blended, it would give infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second while s runs from 0 to 1, so each is scaled by the span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

Curve::Curve(std::vector<Keyframe> keys, CurveWrap preWrap, CurveWrap postWrap)
    : _keys(std::move(keys)), _preWrap(preWrap), _postWrap(postWrap) {}

Curve Curve::Constant(float value) { return Curve({Keyframe{0, value, 0, 0}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // The same slope at both keys makes the cubic a straight line: (0, 0) to (2, 10) has slope 5
    // and gives 5 at time 1. Equal times give slope 0 instead of a division by zero.
    const float slope = span != 0 ? (endValue - startValue) / span : 0;
    return Curve({Keyframe{startTime, startValue, slope, slope}, Keyframe{endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Keyframe{startTime, startValue, 0, 0}, Keyframe{endTime, endValue, 0, 0}});
}

void Curve::Order() const {
    if (std::is_sorted(_keys.begin(), _keys.end(), EarlierKey)) return;
    // Insertion sort: stable, and curves are short.
    for (std::size_t i = 1; i < _keys.size(); ++i)
        for (std::size_t j = i; j > 0 && EarlierKey(_keys[j], _keys[j - 1]); --j) std::swap(_keys[j], _keys[j - 1]);
}

const std::vector<Keyframe>& Curve::Keys() const {
    Order();
    return _keys;
}

void Curve::AddKey(const Keyframe& key) {
    Order();
    // Finds the first key not earlier than the new one, which is either the key to replace or the
    // place to insert.
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (it != _keys.end() && it->time == key.time)
        *it = key;
    else
        _keys.insert(it, key);
}

float Curve::StartTime() const {
    Order();
    return _keys.empty() ? 0 : _keys.front().time;
}

float Curve::EndTime() const {
    Order();
    return _keys.empty() ? 0 : _keys.back().time;
}

float Curve::Evaluate(float time) const {
    Order();
    if (_keys.empty()) return 0;
    if (_keys.size() == 1 || !std::isfinite(time)) return _keys.front().value;
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    const float span = end - start;
    if (time < start) {
        if (_preWrap == CurveWrap::Clamp || span <= 0) return _keys.front().value;
        // Counts back from the end: with keys from 0 to 2, time -0.5 becomes 1.5.
        time = end - std::fmod(start - time, span);
    } else if (time > end) {
        if (_postWrap == CurveWrap::Clamp || span <= 0) return _keys.back().value;
        // With keys from 0 to 2, time 5 becomes 1. Time 2 itself is not wrapped and gives the last
        // value, but time 4 wraps to 0 and gives the first.
        time = start + std::fmod(time - start, span);
    }
    // Finds the first key strictly later than the time, so where keys share a time the last of
    // them starts the segment.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;
    return Segment(*(next - 1), *next, time);
}

}  // namespace engine
