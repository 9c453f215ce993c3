#include "engine/animation/StateBehaviour.h"
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/combat/units/AnimationBehaviour.h"
#include "game/combat/units/AnimationsController.h"

namespace game {

void RegisterUnitAnimationClasses(engine::ClassRegistry& registry) {
    engine::Register<AnimationBehaviour, engine::StateBehaviour>(registry, "Implementations.Units.AnimationBehaviour");
    engine::Register<AnimationsController, engine::Component>(registry, "Implementations.Units.AnimationsController");
}

}  // namespace game
