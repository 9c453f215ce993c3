#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ReferenceAttribute.h"

namespace game {

class SceneObjectAttribute : public SharedReferenceAttribute<SceneObjectAttribute, engine::Ref<engine::SceneObject>> {
    GAME_CLASS_EQUALITY(SceneObjectAttribute, IAttribute)
public:
    using SharedReferenceAttribute::SharedReferenceAttribute;
};

class TransformAttribute : public AuthoredReferenceAttribute<TransformAttribute, engine::Ref<engine::Transform>> {
    GAME_CLASS_EQUALITY(TransformAttribute, IAttribute)
public:
    using AuthoredReferenceAttribute::AuthoredReferenceAttribute;
};

}  // namespace game
