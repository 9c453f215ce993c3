#pragma once

#include <vector>

namespace engine {

// One key of a curve: its value at a time and the slopes on either side of it (value per second). An infinite
// slope on either side makes the segment a step: it holds its first key's value up to the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class F>
    static void Describe(F& fields) {
        fields.Field("time", &Keyframe::time);
        fields.Field("value", &Keyframe::value);
        fields.Field("inTangent", &Keyframe::inTangent);
        fields.Field("outTangent", &Keyframe::outTangent);
    }
};

// What a curve gives outside its keys: the nearest key's value, or the keys repeated.
enum class CurveWrap { Clamp, Loop };

// A keyframed function of one float, cubic Hermite between keys. Animation clips, sound fades and input response
// curves read it. A curve without keys is 0 everywhere; with one key it is that key's value.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, CurveWrap preWrap = CurveWrap::Clamp,
                   CurveWrap postWrap = CurveWrap::Clamp);

    static Curve Constant(float value);
    // A straight line between two keys.
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat at both ends: starts and stops smoothly.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const;
    // Adds a key in time order; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    bool Empty() const { return _keys.empty(); }
    float StartTime() const;
    float EndTime() const;

    CurveWrap PreWrap() const { return _preWrap; }
    CurveWrap PostWrap() const { return _postWrap; }
    void SetWrap(CurveWrap preWrap, CurveWrap postWrap) {
        _preWrap = preWrap;
        _postWrap = postWrap;
    }

    template <class F>
    static void Describe(F& fields) {
        fields.Field("keys", &Curve::_keys);
        fields.Field("preWrap", &Curve::_preWrap);
        fields.Field("postWrap", &Curve::_postWrap);
    }

private:
    // Authored keys may come in any order (a loader writes them as they are); they are put in time order on use.
    void Order() const;

    mutable std::vector<Keyframe> _keys;
    CurveWrap _preWrap = CurveWrap::Clamp;
    CurveWrap _postWrap = CurveWrap::Clamp;
};

}  // namespace engine
