/*
 * Enters the start-up classes in the class registry, each under a fixed name and, where one is
 * given, with the base type it is known by.
 */
#include "engine/content/Fields.h"
#include "engine/injection/LifetimeScope.h"
#include "game/Registration.h"
#include "game/core/app/AppInstallers.h"
#include "game/core/app/ApplicationEvents.h"
#include "game/core/app/BootstrapController.h"
#include "game/core/app/GameManager.h"
#include "game/core/app/GameScope.h"
#include "game/core/app/QualitySetting.h"

namespace game {

void RegisterStartupClasses(engine::ClassRegistry& registry) {
    engine::Register<QualitySetting, engine::Component>(registry, "Implementations.App.QualitySetting");
    engine::Register<BootstrapController, engine::Component>(registry, "Implementations.App.BootstrapController");
    // The base is LifetimeScope, the type through which BootstrapController holds its scope.
    engine::Register<GameScope, engine::LifetimeScope>(registry, "Implementations.App.GameScope");
    // No base is named for the two managers, as they are neither components nor installers.
    engine::Register<GameManager>(registry, "Implementations.App.GameManager");
    engine::Register<ApplicationEventsProvider, engine::Component>(registry,
                                                                   "Implementations.App.ApplicationEventsProvider");
    engine::Register<ApplicationEventsManager>(registry, "Implementations.App.ApplicationEventsManager");
    // Installers are registered as engine::IInstaller, the element type of GameScope's two lists,
    // which hold them by that interface.
    engine::Register<GameManagerInstaller, engine::IInstaller>(registry, "Implementations.App.GameManagerInstaller");
    engine::Register<ApplicationEventsManagerInstaller, engine::IInstaller>(
        registry, "Implementations.App.ApplicationEventsManagerInstaller");
}

}  // namespace game
