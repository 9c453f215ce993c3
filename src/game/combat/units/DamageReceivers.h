#pragma once

#include <memory>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/core/attributes/IAttributable.h"

namespace engine {
class RagdollController;
class Rigidbody;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class AssetsManager;
class HealthAttribute;
class IAttributable;
class SpawnObject;

// Where every shot, projectile, tracer and explosion hands its damage to a unit: lowers the unit's health and, on
// request, shows a hit effect where the shot landed. A tutorial receiver gives a little less damage after each hit.
class DamageReceiver : public engine::Component {
public:
    static void Describe(engine::Fields<DamageReceiver>& fields);

    // Lowers the health by damage x the multiplier, unless the receiver is disabled or gone.
    virtual void ReceiveDamage(float damage);
    // The same; the direction serves receivers that push their body.
    virtual void ReceiveDamage(float damage, engine::Vector3 direction);
    // Shows the hit effect at a world point.
    void Contact(engine::Vector3 hitPoint);

    float DamageMultiplier() const { return _damageMultiplier; }
    const engine::Ref<IAttributable>& Attributable() const { return _attributable; }

    // For receivers put together in code.
    void SetAttributable(engine::Ref<IAttributable> attributable) { _attributable = std::move(attributable); }
    void SetDamageMultiplier(float multiplier, bool isTutorial) {
        _damageMultiplier = multiplier;
        _isTutorial = isTutorial;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The unit's health, looked up at the first enable.
    const std::shared_ptr<HealthAttribute>& Health() const { return _healthAttribute; }

private:
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }
    engine::Task<> SpawnContact(engine::Vector3 hitPoint);

    engine::Ref<IAttributable> _attributable;
    std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> _contact;
    float _damageMultiplier = 1;
    bool _dontSpawn = false;
    bool _isTutorial = false;
    std::shared_ptr<HealthAttribute> _healthAttribute;
    AssetsManager* _assetsManager = nullptr;
};

// A receiver on a ragdoll body: it also pushes the body's parts one frame after a hit, and a touch by the player
// (a trigger contact on one of the player's layers) kills its unit.
class ForceDamageReceiver : public DamageReceiver {
public:
    static void Describe(engine::Fields<ForceDamageReceiver>& fields);

    using DamageReceiver::ReceiveDamage;
    void ReceiveDamage(float damage, engine::Vector3 direction) override;

    // For receivers put together in code.
    void SetBody(engine::Ref<engine::RagdollController> ragdoll, float force, engine::LayerMask playerLayers) {
        _ragdollController = std::move(ragdoll);
        _force = force;
        _playerLayerMask = playerLayers;
    }

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Task<> ApplyForce(float damage, engine::Vector3 direction);

    engine::Ref<engine::RagdollController> _ragdollController;
    float _force = 0;
    engine::LayerMask _playerLayerMask;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
};

}  // namespace game
