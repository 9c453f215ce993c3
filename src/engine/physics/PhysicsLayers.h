#pragma once

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace engine {

// Hands its authored layer table (names, ignored pairs, layers outside the default casts) to the world's physics
// when it wakes. The boot scene carries one, before any collider exists; a table naming an unknown layer is an
// error and the physics keeps the table it had.
class PhysicsLayers final : public Component {
public:
    const LayerTable& Table() const { return _layers; }

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_layers", &PhysicsLayers::_layers);
    }

protected:
    void OnWake() override;

private:
    LayerTable _layers;
};

}  // namespace engine
