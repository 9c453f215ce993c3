#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/combat/units/EnemyControllerBase.h"

namespace engine {
class NavMeshAgent;
class RigSwitch;
class SceneObject;
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class EnemyWeapon;
class SpeedAttribute;

// A car. The first activation drives it to its one point, raising dust; an unarmed car then releases its riders
// (the foot-soldier partners turn aggressive in their seats). An armed car fights on a later activation or its
// first hit: it stops where it is, switches its gun rig on, turns its turret to the player and fires at random
// intervals. The first hit also activates the partners.
class CarController : public units::EnemyControllerBase {
public:
    static void Describe(engine::Fields<CarController>& fields);

    bool IsDriving() const { return _isMotion; }

    // For cars put together in code.
    void Set(engine::Ref<engine::NavMeshAgent> agent, engine::Ref<engine::Transform> movePoint, bool haveWeapon,
             engine::Ref<EnemyWeapon> weapon, engine::Ref<engine::Transform> rotateObject) {
        _navigationAgent = std::move(agent);
        _movePoint = std::move(movePoint);
        _haveWeapon = haveWeapon;
        _weapon = std::move(weapon);
        _rotateObject = std::move(rotateObject);
    }
    void SetDustAndRig(engine::Ref<engine::SceneObject> dust, engine::Ref<engine::RigSwitch> rig) {
        _dustTrails = std::move(dust);
        _rigSwitch = std::move(rig);
    }

protected:
    void Initialize() override;
    void OnActivate() override;
    void HealthChanged(float value) override;
    void Died() override;
    void OnLateFrame() override;
    void Fire() override;

private:
    engine::Task<> Drive();
    engine::Task<> StartAttack();
    void Fight();
    bool HasPath() const;

    bool _haveWeapon = false;
    engine::Ref<EnemyWeapon> _weapon;
    engine::Ref<engine::Transform> _rotateObject;
    engine::Ref<engine::RigSwitch> _rigSwitch;
    engine::Ref<engine::NavMeshAgent> _navigationAgent;
    engine::Ref<engine::SceneObject> _dustTrails;
    engine::Ref<engine::Transform> _movePoint;
    std::shared_ptr<SpeedAttribute> _speedAttribute;
    bool _isMotion = false;
};

}  // namespace game
