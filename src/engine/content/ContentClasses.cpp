/*
 * Adds three engine classes to a registry, looking each up by C++ type first, so a second call
 * adds nothing.
 */
#include "engine/content/ContentClasses.h"

#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

void RegisterContentClasses(ClassRegistry& registry) {
    if (!registry.Find<Component>()) Register<Component>(registry, "Engine.Component");
    // Comes after Component, which it names as its base.
    if (!registry.Find<Transform>()) Register<Transform, Component>(registry, "Engine.Transform");
    if (!registry.Find<DataAsset>()) Register<DataAsset>(registry, "Engine.DataAsset");
}

}  // namespace engine
