#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/DataAsset.h"

namespace engine {

template <class T>
class Fields;

// One animated value of a clip: a property of the object at `path` (slash-separated child names below the animated
// object; empty for the object itself), keyed over the clip's time in seconds.
//
// Properties: "localPosition.x" (also y, z), "localEulerAngles.x" (y, z; degrees, turned into one rotation with
// the components a clip leaves out taken from the rest pose), "localScale.x" (y, z), and "Class.property" for a
// float property that a component class exposes (AnimatedProperties).
struct ClipCurve {
    std::string path;
    std::string property;
    Curve curve;

    static void Describe(Fields<ClipCurve>& fields);
};

// A point of a clip that calls the operation of that name on every component of the animated object that has it,
// with the text or the number as its argument when it takes one.
struct ClipEvent {
    float time = 0;
    std::string operation;
    std::string text;
    float number = 0;

    static void Describe(Fields<ClipEvent>& fields);
};

// Keyframed values and events over time. Shared: animators and players bind it to their own objects and never
// change it. A data asset, so that a clip is authored once under content/ and named wherever it is played; it can
// still be written inline.
class AnimationClip : public DataAsset {
public:
    std::string name;
    // Seconds; 0 takes the time of the last key or event.
    float length = 0;
    // A looping clip repeats; one that does not holds its last frame.
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;

    float Length() const;
    // The clip's time at `time` seconds since it began: repeated when it loops, else held at its end.
    float LocalTime(float time) const;
    // Appends the events passed while playing from `from` to `to` seconds since the clip began (`from` itself
    // counted only with includeFrom), in the order played; a looping clip passes its events once per loop.
    void EventsBetween(float from, float to, bool includeFrom, std::vector<const ClipEvent*>& out) const;

    static void Describe(Fields<AnimationClip>& fields);
};

}  // namespace engine
