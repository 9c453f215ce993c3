/*
 * Sets the world clock's time scale together with its physics step.
 */
#include "game/flow/devtools/SetTimeScale.h"

#include <cmath>

#include "engine/scene/World.h"

namespace game {

void SetTimeScale::Set(float time) {
    engine::Time& clock = engine::World::Current().GetTime();
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(time > 0) || !std::isfinite(time)) {
        clock.timeScale = 0;
        return;
    }
    clock.timeScale = time;
    // Half speed gives a step of 0.01 s.
    clock.fixedDeltaTime = time * FixedStep;
}

void SetTimeScale::ResetTime() {
    engine::Time& clock = engine::World::Current().GetTime();
    clock.timeScale = 1;
    clock.fixedDeltaTime = FixedStep;
}

}  // namespace game
