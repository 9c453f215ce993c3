#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Flow.h"
#include "game/core/attributes/AttributableComponent.h"

namespace engine {
class SphereCollider;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class IAttributable;

// Watches one unit and, when it dies, opens a lethal sphere around itself for 100 ms, then hides itself 2 s after
// it went off.
class ExplosionObject : public AttributableComponent {
public:
    static void Describe(engine::Fields<ExplosionObject>& fields);

    static constexpr float LethalDamage = 100000;

    // For explosions put together in code.
    void Set(engine::Ref<IAttributable> attributable, engine::Ref<engine::SphereCollider> sphere,
             engine::LayerMask layers, float radius) {
        _attributable = std::move(attributable);
        _sphereCollider = std::move(sphere);
        _layerMask = layers;
        _radius = radius;
    }

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnAttributeAddedHandler(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void Explosion();
    engine::Task<> DisableObject();

    engine::Ref<IAttributable> _attributable;
    engine::Ref<engine::SphereCollider> _sphereCollider;
    engine::LayerMask _layerMask;
    float _radius = 0;
};

}  // namespace game
