#include "game/Registration.h"

// The field list needs the content codecs and the container's resolver; until both are part of the engine the
// classes are not registered.
#if __has_include("engine/content/Codecs.h") && __has_include("engine/injection/Resolver.h")
#include "engine/content/Fields.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/DataProvider.h"
#include "game/core/data/DatabaseManager.h"
#define IRONSTRIDE_HAS_FIELDS 1
#else
#include "engine/base/Type.h"
#endif

namespace game {

void RegisterDataClasses(engine::ClassRegistry& registry) {
#ifdef IRONSTRIDE_HAS_FIELDS
    engine::Register<DataManager>(registry, "Implementations.Data.DataManager");
    engine::Register<DatabaseManager>(registry, "Implementations.Data.DatabaseManager");

    // Each provider's bucket is a base of its own that carries the two authored fields and the injected method.
    engine::Register<DataProvider<engine::Object>, engine::Component>(registry,
                                                                      "Implementations.Data.DataProvider<Object>");
    engine::Register<DataProvider<engine::Transform>, engine::Component>(
        registry, "Implementations.Data.DataProvider<Transform>");
    engine::Register<DataProvider<engine::Camera>, engine::Component>(registry,
                                                                      "Implementations.Data.DataProvider<Camera>");
    engine::Register<ObjectProvider, DataProvider<engine::Object>>(registry, "Implementations.Data.ObjectProvider");
    engine::Register<TransformProvider, DataProvider<engine::Transform>>(registry,
                                                                         "Implementations.Data.TransformProvider");
    engine::Register<CameraProvider, DataProvider<engine::Camera>>(registry, "Implementations.Data.CameraProvider");
#else
    (void)registry;
#endif
}

}  // namespace game
