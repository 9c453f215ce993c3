#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/combat/units/EnemyControllerBase.h"

namespace engine {
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class EnemyWeapon;
class SpeedAttribute;

// A field cannon. Its first activation or hit sets the turret following the player; the next one starts the attack:
// 1.25 s later the first shot, then shots at random intervals until it is destroyed. Each hit before the attack
// also activates the partners.
class CannonController : public units::EnemyControllerBase {
public:
    static void Describe(engine::Fields<CannonController>& fields);

    // For cannons put together in code.
    void Set(engine::Ref<engine::Transform> rotateObject, engine::Ref<EnemyWeapon> weapon) {
        _rotateObject = std::move(rotateObject);
        _weapon = std::move(weapon);
    }

protected:
    void Initialize() override;
    void OnActivate() override { StartAttack(); }
    void HealthChanged(float value) override;
    void OnLateFrame() override;
    void Fire() override;

private:
    engine::Task<> StartAttack();

    engine::Ref<engine::Transform> _rotateObject;
    engine::Ref<EnemyWeapon> _weapon;
    std::shared_ptr<SpeedAttribute> _speedAttribute;
};

}  // namespace game
