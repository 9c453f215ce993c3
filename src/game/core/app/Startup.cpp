/*
 * Takes the program from its first frame to a built root scope. BootstrapController asks the
 * authored scope to build, Configure fills the container builder, and Construct, declared as the
 * injected method, passes the resolver on to the installers.
 */
#include <exception>

#include "engine/base/Log.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"
#include "engine/scene/ProgramSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/app/BootstrapController.h"
#include "game/core/app/GameManager.h"
#include "game/core/app/GameScope.h"
#include "game/core/app/QualitySetting.h"

namespace game {

void QualitySetting::OnWake() {
    engine::Time& time = GetWorld().GetTime();
    time.vSyncCount = 0;
    time.targetFrameRate = TargetFrameRate;
}

void BootstrapController::Describe(engine::Fields<BootstrapController>& fields) {
    fields.Field("_gameScope", &BootstrapController::_gameScope);
}

void BootstrapController::OnFirstFrame() {
    // An unset scope is reported apart from a failed build, since the message below needs the
    // scope's object for its name.
    if (!_gameScope) {
        engine::Log::Error("cannot start: the bootstrap '{}' has no scope to build", Object().Name());
        GetWorld().RequestQuit(1);
        return;
    }
    // Installers run as part of the build, so a std::exception thrown by one of them ends here and
    // becomes exit code 1.
    try {
        _gameScope->Build();
    } catch (const std::exception& e) {
        engine::Log::Error("cannot start: the scope '{}' could not be built: {}", _gameScope->Object().Name(),
                           e.what());
        GetWorld().RequestQuit(1);
    }
}

void GameScope::Describe(engine::Fields<GameScope>& fields) {
    fields.Field("_servicesInstallers", &GameScope::_servicesInstallers);
    fields.Field("_managersInstallers", &GameScope::_managersInstallers);
    fields.Inject(&GameScope::Construct);
}

void GameScope::OnWake() { GetWorld().KeepAcrossLoads(Object()); }

void GameScope::Configure(engine::ContainerBuilder& builder) {
    engine::World& world = GetWorld();
    // A service the world does not have is left out of the container, and the build goes on
    // without it.
    if (auto* settings = world.FindService<engine::ProgramSettings>()) builder.RegisterInstance(*settings);
    if (auto* catalogue = engine::AssetCatalogue::Of(world)) builder.RegisterInstance(*catalogue);
    for (const auto& installer : _servicesInstallers)
        if (installer) installer->Install(builder);
    for (const auto& installer : _managersInstallers)
        if (installer) installer->Install(builder);
}

void GameScope::Construct(engine::Resolver& resolver) {
    // Installers come from the authored lists, so their own dependencies are filled in here.
    // Install has already run by then and cannot rely on them.
    for (const auto& installer : _servicesInstallers) resolver.Inject(installer);
    for (const auto& installer : _managersInstallers) resolver.Inject(installer);
}

void GameManager::Initialize() { engine::Log::Info("Game Manager Installed"); }

}  // namespace game
