/*
 * Enters the level flow's classes in the engine's class registry, each under a full dotted name
 * and, where it has one, with its base. The names are plain strings, so renaming a C++ class
 * leaves its registered name as it was.
 */
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/Registration.h"
#include "game/flow/level/EventTrigger.h"
#include "game/flow/level/GameplayController.h"
#include "game/flow/level/LevelBehaviors.h"
#include "game/flow/level/TutorialController.h"

namespace game {

void RegisterLevelFlowClasses(engine::ClassRegistry& registry) {
    // The interface is entered before the four behaviours that name it as their base.
    engine::Register<ILevelBehavior>(registry, "Implementations.Game.ILevelBehavior");
    engine::Register<CombatBehavior, ILevelBehavior>(registry, "Implementations.Game.CombatBehavior");
    engine::Register<WaitBehavior, ILevelBehavior>(registry, "Implementations.Game.WaitBehavior");
    engine::Register<MissionComplete, ILevelBehavior>(registry, "Implementations.Game.MissionComplete");
    engine::Register<InvokeEventBehavior, ILevelBehavior>(registry, "Implementations.Game.InvokeEventBehavior");
    engine::Register<GameplayController, engine::Component>(registry, "Implementations.Game.GameplayController");
    engine::Register<TutorialController, engine::Component>(registry, "Implementations.Game.TutorialController");
    // This one sits under Implementations.Gameplay, unlike the Implementations.Game names above.
    engine::Register<EventTrigger, engine::Component>(registry, "Implementations.Gameplay.EventTrigger");
}

}  // namespace game
