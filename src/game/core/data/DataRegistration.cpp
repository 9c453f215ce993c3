/*
 * Enters the data classes into the class registry, each under a fixed text name and some with the
 * base they are used through. The two managers are registered without a base, their installers as
 * engine::IInstaller. Providers form a chain of two links: the concrete class names its
 * DataProvider bucket as base, and the bucket names engine::Component.
 */
#include "game/Registration.h"

#include "engine/content/Fields.h"
#include "game/core/data/DataInstallers.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/DataProvider.h"
#include "game/core/data/DatabaseManager.h"

namespace game {

void RegisterDataClasses(engine::ClassRegistry& registry) {
    engine::Register<DataManager>(registry, "Implementations.Data.DataManager");
    engine::Register<DatabaseManager>(registry, "Implementations.Data.DatabaseManager");
    // The second template argument names the base, so the installer is registered as an IInstaller
    // as well as under its own type.
    engine::Register<DataManagerInstaller, engine::IInstaller>(registry, "Implementations.Data.DataManagerInstaller");
    engine::Register<DatabaseManagerInstaller, engine::IInstaller>(registry,
                                                                   "Implementations.Data.DatabaseManagerInstaller");

    // Each provider's bucket is a base of its own that carries the two authored fields and the injected method.
    engine::Register<DataProvider<engine::Object>, engine::Component>(registry,
                                                                      "Implementations.Data.DataProvider<Object>");
    engine::Register<DataProvider<engine::Transform>, engine::Component>(
        registry, "Implementations.Data.DataProvider<Transform>");
    engine::Register<DataProvider<engine::Camera>, engine::Component>(registry,
                                                                      "Implementations.Data.DataProvider<Camera>");
    // ObjectProvider has no Describe of its own; the inherited one takes the fields of
    // DataProvider<engine::Object>, so naming that bucket as base ties it to "_id", "_object" and
    // Construct. The two below work alike.
    engine::Register<ObjectProvider, DataProvider<engine::Object>>(registry, "Implementations.Data.ObjectProvider");
    engine::Register<TransformProvider, DataProvider<engine::Transform>>(registry,
                                                                         "Implementations.Data.TransformProvider");
    engine::Register<CameraProvider, DataProvider<engine::Camera>>(registry, "Implementations.Data.CameraProvider");
}

}  // namespace game
