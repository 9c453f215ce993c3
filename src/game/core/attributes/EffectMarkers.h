#pragma once

#include <memory>

#include "game/core/attributes/IAttribute.h"

namespace game {

// A valueless marker: its presence under EffectsTag is a state, its addition and removal are the commands that
// handlers react to. Markers compare by identity, have no value to take over, and are their own copy, so adding
// one whose class is present changes nothing. OnChanged is never raised.
class EffectAttribute : public Attribute {
public:
    void SetInstance(const IAttribute*) override {}
    std::shared_ptr<IAttribute> CopyInstance() override { return shared_from_this(); }
};

// The player asked to aim.
class StartAimEffectAttribute : public EffectAttribute {};
// The unit is aiming.
class AimingEffectAttribute : public EffectAttribute {};
// The unit is moving.
class MoveEffectAttribute : public EffectAttribute {};
// The unit is dead.
class DeathEffectAttribute : public EffectAttribute {};

}  // namespace game
