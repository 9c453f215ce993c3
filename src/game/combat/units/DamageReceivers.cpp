/*
 * Turns hits into health loss, hit effects and ragdoll pushes. DamageReceiver finds the health
 * attribute when enabled and lowers it in ReceiveDamage, while Contact loads the effect
 * separately. ForceDamageReceiver overrides the overload with a direction and sends player touches
 * through it as well, using the bodies gathered on its first frame.
 */
#include "game/combat/units/DamageReceivers.h"

#include "engine/content/Fields.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RagdollController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"

namespace game {

void DamageReceiver::Describe(engine::Fields<DamageReceiver>& fields) {
    fields.Field("_attributable", &DamageReceiver::_attributable);
    fields.Field("_contact", &DamageReceiver::_contact);
    fields.Field("_damageMultiplier", &DamageReceiver::_damageMultiplier);
    fields.Field("_dontSpawn", &DamageReceiver::_dontSpawn);
    fields.Field("_isTutorial", &DamageReceiver::_isTutorial);
    fields.Inject(&DamageReceiver::Construct);
}

void DamageReceiver::OnEnable() {
    // A failed lookup is tried again at the next enable; a found attribute is kept.
    if (!_healthAttribute && _attributable)
        _healthAttribute = _attributable->GetAttribute<ParametersTag, HealthAttribute>();
}

void DamageReceiver::OnDisable() {
    if (_assetsManager && _contact) _assetsManager->RevokeAsset(_contact);
}

void DamageReceiver::ReceiveDamage(float damage) {
    if (!IsActiveAndEnabled() || !_healthAttribute) return;
    _healthAttribute->DecreaseValue(_damageMultiplier * damage);
    // The multiplier shrinks after the hit is applied: starting from 1, three hits of 10 take 10,
    // 8.5 and 7.225.
    if (_isTutorial) _damageMultiplier *= 0.85f;
}

void DamageReceiver::ReceiveDamage(float damage, engine::Vector3) { ReceiveDamage(damage); }

void DamageReceiver::Contact(engine::Vector3 hitPoint) {
    if (_dontSpawn || !_contact || !_assetsManager) return;
    SpawnContact(hitPoint);
}

engine::Task<> DamageReceiver::SpawnContact(engine::Vector3 hitPoint) {
    // hitPoint is a by-value parameter, so the coroutine keeps its own copy while the asset loads.
    const engine::Ref<SpawnObject> effect = co_await _assetsManager->GetAsset(_contact, &Object().GetTransform());
    if (effect) effect->Object().GetTransform().SetPosition(hitPoint);
}

void ForceDamageReceiver::Describe(engine::Fields<ForceDamageReceiver>& fields) {
    fields.Field("_ragdollController", &ForceDamageReceiver::_ragdollController);
    fields.Field("_force", &ForceDamageReceiver::_force);
    fields.Field("_playerLayerMask", &ForceDamageReceiver::_playerLayerMask);
}

void ForceDamageReceiver::OnFirstFrame() {
    // Without a ragdoll the list stays empty, and a hit then only lowers the health.
    _rigidbodies.clear();
    if (!_ragdollController) return;
    for (engine::Rigidbody* body : _ragdollController->Object().GetComponentsInChildren<engine::Rigidbody>())
        _rigidbodies.emplace_back(*body);
}

void ForceDamageReceiver::ReceiveDamage(float damage, engine::Vector3 direction) { ApplyForce(damage, direction); }

engine::Task<> ForceDamageReceiver::ApplyForce(float damage, engine::Vector3 direction) {
    // The health drops before the first suspension, so a reaction to death can already be under
    // way when the bodies are pushed a frame later.
    if (IsActiveAndEnabled() && Health()) Health()->DecreaseValue(DamageMultiplier() * damage);
    co_await engine::NextFrame{};
    for (const engine::Ref<engine::Rigidbody>& body : _rigidbodies)
        if (body) body->AddForce(_force * body->Mass() * direction);
}

void ForceDamageReceiver::OnTriggerEnter(engine::Collider& other) {
    if (!_playerLayerMask.Contains(other.Object().Layer()) || !Health()) return;
    // Passes all the remaining health as damage, which empties it at a multiplier of 1. The
    // direction runs from the touching collider to this object, so the body is pushed away from
    // it.
    ReceiveDamage(Health()->Value(), Object().GetTransform().Position() - other.Object().GetTransform().Position());
}

}  // namespace game
