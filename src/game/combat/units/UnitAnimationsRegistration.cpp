/*
 * Adds the animation classes shared by units to the class registry, from the state behaviour to
 * the attribute-driven controller.
 */
#include "engine/animation/StateBehaviour.h"
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/combat/units/AnimationBehaviour.h"
#include "game/combat/units/AnimationsController.h"
#include "game/combat/units/UnitAnimationsController.h"

namespace game {

void RegisterUnitAnimationClasses(engine::ClassRegistry& registry) {
    engine::Register<AnimationBehaviour, engine::StateBehaviour>(registry, "Implementations.Units.AnimationBehaviour");
    // This class is itself registered and also serves as a base, for UnitAnimationsController
    // below and for PlayerAnimationsController in RegisterPlayerClasses.
    engine::Register<AnimationsController, engine::Component>(registry, "Implementations.Units.AnimationsController");
    engine::Register<UnitAnimationsController, AnimationsController>(registry,
                                                                     "Implementations.Units.UnitAnimationsController");
}

}  // namespace game
