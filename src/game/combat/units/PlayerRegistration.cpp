/*
 * Adds the player's movement, aiming and animation classes to the class registry, pairing each
 * with its base type and a name string.
 */
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/combat/units/AimRotationAttributeHandler.h"
#include "game/combat/units/MoveDirectionAttributeHandler.h"
#include "game/combat/units/PlayerAnimationsController.h"
#include "game/combat/units/PlayerController.h"
#include "game/combat/units/TransformController.h"

namespace game {

// The name strings are independent of the C++ namespaces: PlayerAnimationsController sits directly
// in game, yet its name carries the Units segment like the others.
void RegisterPlayerClasses(engine::ClassRegistry& registry) {
    engine::Register<units::PlayerController, units::UnitController>(registry,
                                                                     "Implementations.Units.PlayerController");
    engine::Register<units::MoveDirectionAttributeHandler, AttributeHandler>(
        registry, "Implementations.Units.Handlers.MoveDirectionAttributeHandler");
    engine::Register<units::AimRotationAttributeHandler, AttributeHandler>(
        registry, "Implementations.Units.Handlers.AimRotationAttributeHandler");
    engine::Register<units::TransformController, engine::Component>(registry,
                                                                    "Implementations.Units.TransformController");
    // Its base, AnimationsController, is entered by RegisterUnitAnimationClasses, as
    // UnitController is by RegisterUnitClasses.
    engine::Register<PlayerAnimationsController, AnimationsController>(
        registry, "Implementations.Units.PlayerAnimationsController");
}

}  // namespace game
