#pragma once

#include <memory>
#include <vector>

#include "engine/base/Maths.h"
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

// An aircraft. The first activation sets it flying its loop of points: it turns to each point, flies to within 2
// units of it and hovers 1.5 s. The second activation, or its first hit, makes it aggressive: it breaks off its
// move, turns to the player and, half a second later, fires every weapon together, each aimed 1.5 units above the
// player, at random intervals until it dies. Its own SpeedAttribute is its flight and turning speed.
class AirEnemyController : public units::EnemyControllerBase {
public:
    static constexpr float ArrivalDistance = 2;
    static constexpr float TurnedDegrees = 3;
    static constexpr float AimAbovePlayer = 1.5f;

    static void Describe(engine::Fields<AirEnemyController>& fields);

    void EnemyAgro();

    bool IsPatrolling() const { return _isPatrol; }
    bool IsMoving() const { return _isMotion; }
    bool IsTurning() const { return _isRotate; }

    // For aircraft put together in code.
    void Set(std::vector<engine::Ref<EnemyWeapon>> weapons, std::vector<engine::Ref<engine::Transform>> points) {
        _weapons = std::move(weapons);
        _patrolPoints = std::move(points);
    }

protected:
    void Initialize() override;
    void OnActivate() override;
    void HealthChanged(float value) override;
    void OnFrame() override;
    void Fire() override;

private:
    engine::Task<> Patrol();
    engine::Task<> Agro();
    engine::Task<> Rotate(engine::Vector3 target);
    engine::Task<> Move(engine::Vector3 target);
    engine::Task<> StartAttack();
    float FlightSpeed() const;

    std::vector<engine::Ref<EnemyWeapon>> _weapons;
    std::vector<engine::Ref<engine::Transform>> _patrolPoints;
    std::shared_ptr<SpeedAttribute> _shotSpeedAttribute;
    std::shared_ptr<SpeedAttribute> _speedAttribute;
    bool _isPatrol = false;
    bool _isMotion = false;
    bool _isRotate = false;
    int _nextPoint = 0;
};

}  // namespace game
