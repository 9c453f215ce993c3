#pragma once

#include "engine/scene/Component.h"
#include "game/core/attributes/AttributeSet.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// An attribute container that lives as a scene component: units, devices, weapons, explosions. Its attributes
// are authored on templates and scene objects. Every container operation is virtual, and calls between them go
// through the virtual forms, so a subclass's override takes effect everywhere.
class AttributableComponent : public engine::Component, public AttributeSet {
public:
    static void Describe(engine::Fields<AttributableComponent>& fields);

protected:
    AttributableComponent() = default;
};

}  // namespace game
