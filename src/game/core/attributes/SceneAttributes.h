/*
 * Two attributes that carry scene references and differ in how the reference travels. A scene
 * object reference passes on through SetInstance and CopyInstance, while a transform reference
 * stays with the attribute it was authored in or constructed with.
 */
#pragma once

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ReferenceAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class SceneObjectAttribute : public SharedReferenceAttribute<SceneObjectAttribute, engine::Ref<engine::SceneObject>> {
    GAME_CLASS_EQUALITY(SceneObjectAttribute, IAttribute)
public:
    static void Describe(engine::Fields<SceneObjectAttribute>& fields);

    SceneObjectAttribute() = default;
    // Public because CopyInstance in the base builds the copy with std::make_shared, which cannot
    // reach a private constructor.
    explicit SceneObjectAttribute(engine::Ref<engine::SceneObject> value)
        : SharedReferenceAttribute(std::move(value)) {}
};

class TransformAttribute : public AuthoredReferenceAttribute<TransformAttribute, engine::Ref<engine::Transform>> {
    GAME_CLASS_EQUALITY(TransformAttribute, IAttribute)
public:
    static void Describe(engine::Fields<TransformAttribute>& fields);

    // CopyInstance in the base uses this one, so a copy starts without a transform.
    TransformAttribute() = default;
    explicit TransformAttribute(engine::Ref<engine::Transform> value) : AuthoredReferenceAttribute(std::move(value)) {}
};

}  // namespace game
