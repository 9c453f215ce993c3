#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/combat/units/EnemyControllerBase.h"

namespace engine {
class NavMeshAgent;
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class EnemyWeapon;
class SpeedAttribute;
class UnitAnimationsController;

// A foot soldier. The first activation sets him walking his patrol loop at a third of his speed, pausing 1.5 s at
// each point; the second activation, or his first hit, makes him aggressive: he runs at full speed to his attack
// point, stands, aims at the player and fires his weapon at random intervals until he dies. His first hit also
// activates his partners. A rider in a car never walks: he fights from his seat once a hit or his car makes him
// aggressive.
class EnemyController : public units::EnemyControllerBase {
public:
    static void Describe(engine::Fields<EnemyController>& fields);

    // The aggression: at most once in the soldier's life.
    void EnemyAgro();

    bool IsPatrolling() const { return _isPatrol; }
    int NextPoint() const { return _nextPoint; }

    // For soldiers put together in code.
    void Set(engine::Ref<engine::NavMeshAgent> agent, engine::Ref<EnemyWeapon> weapon,
             std::vector<engine::Ref<engine::Transform>> patrolPoints, engine::Ref<engine::Transform> attackPoint,
             bool enemyInCar = false) {
        _navigationAgent = std::move(agent);
        _weapon = std::move(weapon);
        _patrolPoints = std::move(patrolPoints);
        _attackPoint = std::move(attackPoint);
        _enemyInCar = enemyInCar;
    }
    void SetAnimations(engine::Ref<UnitAnimationsController> animations) {
        _unitAnimationsController = std::move(animations);
    }

protected:
    void Initialize() override;
    void OnActivate() override;
    void HealthChanged(float value) override;
    void OnDisable() override;
    void OnFrame() override;
    void Fire() override;

private:
    engine::Task<> Patrol();
    engine::Task<> Agro();
    engine::Task<> StartAttack();
    void SetMotionType(int type);
    bool HasPath() const;

    bool _enemyInCar = false;
    engine::Ref<engine::NavMeshAgent> _navigationAgent;
    engine::Ref<EnemyWeapon> _weapon;
    std::vector<engine::Ref<engine::Transform>> _patrolPoints;
    engine::Ref<engine::Transform> _attackPoint;
    engine::Ref<UnitAnimationsController> _unitAnimationsController;
    std::shared_ptr<SpeedAttribute> _speedAttribute;
    bool _isPatrol = false;
    int _nextPoint = 0;
    float _motionSpeed = 0;
};

}  // namespace game
