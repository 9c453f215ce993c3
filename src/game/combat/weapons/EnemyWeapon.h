#pragma once

#include "engine/scene/Flow.h"
#include "game/core/attributes/AttributableComponent.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The base of the weapons that enemies carry: an attribute container with no members of its own.
class Weapon : public AttributableComponent {
public:
    static void Describe(engine::Fields<Weapon>&) {}
};

// An enemy's gun, turret or aircraft cannon. Its own attributes hold, under ParametersTag, the damage, the shots'
// flight speed and the SpeedAttribute whose bounds are the random pause between shots, in seconds, that the enemy
// controllers keep. Each Shot fires one shot from the muzzle.
class EnemyWeapon : public Weapon {
public:
    static void Describe(engine::Fields<EnemyWeapon>&) {}

    virtual engine::Task<> Shot();
};

}  // namespace game
