/*
 * Enters the data services into the injection container: DataManager directly as an entry point,
 * DatabaseManager through a factory, because its constructor needs the saves folder from the
 * resolved program settings.
 */
#include "game/core/data/DataInstallers.h"

#include <memory>

#include "engine/scene/ProgramSettings.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/DatabaseManager.h"

namespace game {

void DataManagerInstaller::Install(engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<DataManager>(); }

void DatabaseManagerInstaller::Install(engine::ContainerBuilder& builder) {
    builder.Register<DatabaseManager>([](engine::Resolver& resolver) {
        return std::make_shared<DatabaseManager>(resolver.Resolve<engine::ProgramSettings>().savesFolder);
    });
}

}  // namespace game
