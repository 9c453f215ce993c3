#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Slows the game down or speeds it up from a developer control. The physics step follows the scale, so that the
// number of physics steps per frame stays the same.
class SetTimeScale : public engine::Component {
public:
    // The default physics step, in seconds at a scale of 1.
    static constexpr float FixedStep = 0.02f;

    static void Describe(engine::Fields<SetTimeScale>& fields);

    // Time scale = time and physics step = time x 0.02 s. A scale of 0 or below (or not a number) pauses the game:
    // the scale becomes 0 and the physics step keeps its last value, since a step of 0 never advances.
    void Set(float time);
    // Time scale 1 and a physics step of 0.02 s.
    void ResetTime();
};

}  // namespace game
