#pragma once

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

    using SharedReferenceAttribute::SharedReferenceAttribute;
};

class TransformAttribute : public AuthoredReferenceAttribute<TransformAttribute, engine::Ref<engine::Transform>> {
    GAME_CLASS_EQUALITY(TransformAttribute, IAttribute)
public:
    static void Describe(engine::Fields<TransformAttribute>& fields);

    using AuthoredReferenceAttribute::AuthoredReferenceAttribute;
};

}  // namespace game
