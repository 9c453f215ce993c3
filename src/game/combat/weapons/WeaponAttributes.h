#pragma once

#include "engine/scene/Component.h"
#include "game/core/attributes/NumberAttributes.h"

namespace game {

// The tunable numbers of a weapon, held under ParametersTag on weapons, item records, upgrade steps and enemy
// weapons. Each is a class of its own so that a reader finds the one it needs by its class; none declares an
// equality, so each compares as its base.

// Value: rounds left in the magazine; MaxValue: the magazine size; MinValue: the lowest count.
class AmmoCountAttribute : public IntAttribute {
public:
    using IntAttribute::IntAttribute;
};

// Value: damage per hit, in health points.
class DamageAttribute : public FloatAttribute {
public:
    using FloatAttribute::FloatAttribute;
};

// Value: the flight speed of the weapon's shots, in distance units per second.
class ForceAttribute : public FloatAttribute {
public:
    using FloatAttribute::FloatAttribute;
};

// Value: the reload duration, in seconds.
class ReloadTimeAttribute : public FloatAttribute {
public:
    using FloatAttribute::FloatAttribute;
};

// A hold-to-fire weapon: Value is the pause between shots in milliseconds (whole). An enemy weapon: MinValue and
// MaxValue bound its random pause between shots in seconds. An aircraft: its flight speed.
class SpeedAttribute : public FloatAttribute {
public:
    using FloatAttribute::FloatAttribute;
};

// MinValue and MaxValue bound the random angle, in degrees, added to the muzzle's pitch and (drawn apart) its yaw for
// each shot; Value is not used.
class SpreadAttribute : public FloatAttribute {
public:
    using FloatAttribute::FloatAttribute;
};

// Marks the muzzle of a player weapon: shots leave from its position along its forward direction.
class ShootPoint : public engine::Component {};

}  // namespace game
