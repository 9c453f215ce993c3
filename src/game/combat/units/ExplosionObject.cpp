/*
 * Makes an object explode when its own death effect is added. Explosion switches on a sphere
 * collider for a moment, the physics reports what lies inside through OnTriggerEnter, and each
 * receiver found there takes lethal damage. The death is heard only after OnFirstFrame has
 * subscribed.
 */
#include "game/combat/units/ExplosionObject.h"

#include "engine/content/Fields.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/core/attributes/EffectMarkers.h"

namespace game {

void ExplosionObject::Describe(engine::Fields<ExplosionObject>& fields) {
    fields.Field("_attributable", &ExplosionObject::_attributable);
    fields.Field("_sphereCollider", &ExplosionObject::_sphereCollider);
    fields.Field("_layerMask", &ExplosionObject::_layerMask);
    fields.Field("_radius", &ExplosionObject::_radius);
}

void ExplosionObject::OnFirstFrame() {
    if (_attributable) _attributable->OnAttributeAdded().Subscribe(this, &ExplosionObject::OnAttributeAddedHandler);
}

void ExplosionObject::OnAttributeAddedHandler(const std::shared_ptr<ITag>&,
                                              const std::shared_ptr<IAttribute>& attribute) {
    if (std::dynamic_pointer_cast<DeathEffectAttribute>(attribute)) Explosion();
}

void ExplosionObject::Explosion() {
    if (!_sphereCollider) return;
    _sphereCollider->SetEnabled(true);
    _sphereCollider->SetRadius(_radius);
    // Not awaited: the handler returns at once and the timing runs on its own.
    DisableObject();
}

engine::Task<> ExplosionObject::DisableObject() {
    // The sphere deals damage only during these 100 ms; the object itself goes inactive after 100
    // + 1900 = 2000 ms.
    co_await engine::Delay(100);
    if (_sphereCollider) _sphereCollider->SetEnabled(false);
    co_await engine::Delay(1900);
    Object().SetActive(false);
}

void ExplosionObject::OnTriggerEnter(engine::Collider& other) {
    if (!_layerMask.Contains(other.Object().Layer())) return;
    auto* receiver = other.Object().GetComponent<DamageReceiver>();
    if (!receiver) return;
    // The direction points outwards from the explosion, and the virtual call lets a
    // ForceDamageReceiver throw its body that way.
    receiver->ReceiveDamage(LethalDamage,
                            receiver->Object().GetTransform().Position() - Object().GetTransform().Position());
}

}  // namespace game
