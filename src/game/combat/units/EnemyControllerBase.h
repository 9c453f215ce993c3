#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/combat/units/Unit.h"
#include "game/core/data/DataManager.h"

namespace engine {
class Collider;
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class HealthAttribute;
class IAttribute;
class ITag;
class SpeedAttribute;

namespace units {

// What every enemy controller shares: the wiring made when the container injects it (the player looked up under
// "Player", the unit's health and death watched), waking the partners, the reaction to death, the random pause of a
// shoot loop and the turn towards the player.
//
// The subscriptions are made at injection and withdrawn only by a disable that follows an enable: a spot hides its
// enemies before any of their components is first enabled, and a hidden enemy still hears its first hit.
//
// A dead enemy stays dead: activations and health changes reach no subclass once the unit holds the death effect,
// so neither a later hit nor a partner wakes a body or a wreck.
class EnemyControllerBase : public UnitController {
public:
    static void Describe(engine::Fields<EnemyControllerBase>& fields);

    // Activate() of a living enemy; a dead one ignores it.
    void Activate() final;

    void SetPlayer(DataManager::Value value);

    bool IsFighting() const { return _isFighting; }
    bool IsAiming() const { return _isAiming; }
    bool IsDead() const;
    const engine::Ref<Player>& Target() const { return _player; }

    // For enemies put together in code.
    void SetPartners(std::vector<engine::Ref<UnitController>> partners) {
        _partnerUnitsController = std::move(partners);
    }
    void SetColliders(std::vector<engine::Ref<engine::Collider>> colliders) { _enemyColliders = std::move(colliders); }

protected:
    EnemyControllerBase() = default;

    // False for an enemy that never looks at the player (a destructible target).
    virtual bool FollowsPlayer() const { return true; }
    // The subclass's own wiring, after the shared one; runs once, at injection.
    virtual void Initialize() {}
    // What Activate() does for a living enemy.
    virtual void OnActivate() {}
    // Each new health value while the enemy is not yet dead, the lethal one included.
    virtual void HealthChanged(float value) = 0;
    // After the shared reaction to death (colliders off, flags cleared).
    virtual void Died() {}
    void OnDisable() override;

    // Activate() on every partner, in order.
    void ActivatePartners();
    const std::vector<engine::Ref<UnitController>>& Partners() const { return _partnerUnitsController; }
    // A pause drawn uniformly between the interval's bounds (seconds), in whole milliseconds; none without one.
    int ShotPauseMilliseconds(const SpeedAttribute* interval);
    // The shoot loop: Fire, then a pause drawn from `interval`, for as long as the enemy aims and lives. A death ends
    // the aim.
    engine::Task<> FireWhileAiming(std::shared_ptr<SpeedAttribute> interval);
    // One shot (or volley) of the shoot loop.
    virtual void Fire() {}
    // Turns `transform` a fifth of the way towards the player's position, about the vertical only.
    void TurnTowardsPlayer(engine::Transform& transform);
    // The unit's add and remove of effect markers.
    template <class T>
    void AddEffect() {
        if (_unit) _unit->AddAttribute<EffectsTag, T>();
    }
    template <class T>
    void RemoveEffect() {
        if (_unit) _unit->RemoveAttribute<EffectsTag, T>();
    }

    DataManager* _dataManager = nullptr;
    engine::Ref<Player> _player;
    engine::Ref<Unit> _unit;
    std::shared_ptr<HealthAttribute> _healthAttribute;
    bool _isFighting = false;
    bool _isAiming = false;

private:
    void Construct(DataManager& dataManager);
    void OnHealthValue(const float& value);
    void OnAttributeAddedHandler(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);

    std::vector<engine::Ref<UnitController>> _partnerUnitsController;
    std::vector<engine::Ref<engine::Collider>> _enemyColliders;
    bool _isConstructed = false;
};

}  // namespace units
}  // namespace game
