/*
 * Connects a unit's events to the hooks of the enemy subclasses. Construct subscribes to health,
 * added attributes and the player; health values pass through OnHealthValue to HealthChanged,
 * activations through Activate to OnActivate, and an added death effect leads to Died. The
 * coroutine FireWhileAiming shares _isAiming with these handlers, so clearing that flag is how
 * they stop the shooting.
 */
#include "game/combat/units/EnemyControllerBase.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/weapons/TransformExtensions.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/RegistryKeys.h"

namespace game::units {

void EnemyControllerBase::Describe(engine::Fields<EnemyControllerBase>& fields) {
    fields.Field("_partnerUnitsController", &EnemyControllerBase::_partnerUnitsController);
    fields.Field("_enemyColliders", &EnemyControllerBase::_enemyColliders);
    fields.Inject(&EnemyControllerBase::Construct);
}

void EnemyControllerBase::Construct(DataManager& dataManager) {
    // A second injection would otherwise subscribe every handler again and run Initialize twice.
    if (_isConstructed) return;
    _isConstructed = true;
    _dataManager = &dataManager;
    // The value known now and any later update both go through SetPlayer, so _player may still be
    // empty after this.
    if (FollowsPlayer())
        SetPlayer(dataManager.GetData<engine::Object>(RegistryKeys::Player, this, &EnemyControllerBase::SetPlayer));
    // An attributable that is not a Unit leaves _unit empty; IsDead() then stays false and effect
    // changes are skipped.
    _unit = Attributable().As<Unit>();
    if (Attributable()) {
        _healthAttribute = Attributable()->GetAttribute<ParametersTag, HealthAttribute>();
        if (_healthAttribute) _healthAttribute->OnValueChanged().Subscribe(this, &EnemyControllerBase::OnHealthValue);
        Attributable()->OnAttributeAdded().Subscribe(this, &EnemyControllerBase::OnAttributeAddedHandler);
    }
    // Comes last so that a subclass finds the unit, the health and the subscriptions in place.
    Initialize();
}

void EnemyControllerBase::SetPlayer(DataManager::Value value) { _player = value.As<Player>(); }

bool EnemyControllerBase::IsDead() const { return _unit && _unit->CheckEffectsAttribute<DeathEffectAttribute>(); }

void EnemyControllerBase::Activate() {
    if (!IsDead()) OnActivate();
}

void EnemyControllerBase::OnHealthValue(const float& value) {
    // The lethal change still counts (a one-shot kill wakes the partners); changes after the death do not.
    if (IsDead()) return;
    HealthChanged(value);
}

void EnemyControllerBase::OnAttributeAddedHandler(const std::shared_ptr<ITag>&,
                                                  const std::shared_ptr<IAttribute>& attribute) {
    // This handler hears each added attribute, the move and aiming effects among them; only the
    // death effect goes further.
    if (!std::dynamic_pointer_cast<DeathEffectAttribute>(attribute)) return;
    for (const engine::Ref<engine::Collider>& collider : _enemyColliders)
        if (collider) collider->SetEnabled(false);
    // Cleared before Died() runs, so the subclass already sees an enemy that neither aims nor
    // fights, and the shoot loop stops after its current pause.
    _isAiming = false;
    _isFighting = false;
    // Keeps a second death effect from running this reaction again.
    if (Attributable())
        Attributable()->OnAttributeAdded().Unsubscribe(this, &EnemyControllerBase::OnAttributeAddedHandler);
    Died();
}

void EnemyControllerBase::OnDisable() {
    // A disable may come before the container has wired the controller: there is then nothing to withdraw.
    if (_healthAttribute) _healthAttribute->OnValueChanged().Unsubscribe(this, &EnemyControllerBase::OnHealthValue);
    // Uses the same FollowsPlayer() condition as Construct, so only an enemy that subscribed to
    // the player unsubscribes.
    if (_dataManager && FollowsPlayer())
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::Player, this,
                                                               &EnemyControllerBase::SetPlayer);
}

void EnemyControllerBase::ActivatePartners() {
    // A copy: a partner's activation may reach back into this controller.
    const std::vector<engine::Ref<UnitController>> partners = _partnerUnitsController;
    for (const engine::Ref<UnitController>& partner : partners)
        if (partner) partner->Activate();
}

int EnemyControllerBase::ShotPauseMilliseconds(const SpeedAttribute* interval) {
    if (!interval) return 0;
    const float seconds = GetWorld().GetRandom().Range(interval->MinValue(), interval->MaxValue());
    // The cast cuts off the fraction: 0.2567 s becomes 256 ms.
    return static_cast<int>(seconds * 1000.0f);
}

// The interval is taken as a shared pointer by value, which keeps it alive across the pauses.
engine::Task<> EnemyControllerBase::FireWhileAiming(std::shared_ptr<SpeedAttribute> interval) {
    // Tested again after each pause, so an enemy that dies or stops aiming while waiting does not
    // fire once more.
    while (_isAiming && !IsDead()) {
        Fire();
        co_await engine::Delay(ShotPauseMilliseconds(interval.get()));
    }
    if (IsDead()) _isAiming = false;
}

void EnemyControllerBase::TurnTowardsPlayer(engine::Transform& transform) {
    // The share applies to each call: a 90 degree turn has 72 left after one call and 57.6 after
    // two. Without a player nothing turns.
    if (_player) TransformExtensions::LookTargetSmooth(transform, _player->GetTransform().Position(), 0.2f);
}

}  // namespace game::units
