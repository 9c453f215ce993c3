#pragma once

#include <functional>

namespace game {

// One step of a level: it does its work and calls `done` once when it is finished (a step that never finishes never
// calls it). An empty `done` is allowed.
class ILevelBehavior {
public:
    virtual ~ILevelBehavior() = default;
    virtual void Execute(std::function<void()> done) = 0;
};

}  // namespace game
