/*
 * Registers the application's entry points with the container being built. The events manager
 * needs a scene object to listen to, so its installer first copies a template, takes the provider
 * from the copy and passes it on as a named parameter.
 */
#include "game/core/app/AppInstallers.h"

#include <stdexcept>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/core/app/GameManager.h"

namespace game {

void GameManagerInstaller::Install(engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<GameManager>(); }

void ApplicationEventsManagerInstaller::Describe(engine::Fields<ApplicationEventsManagerInstaller>& fields) {
    fields.Field("_providerTemplate", &ApplicationEventsManagerInstaller::_providerTemplate);
}

void ApplicationEventsManagerInstaller::Install(engine::ContainerBuilder& builder) {
    engine::AssetCatalogue* catalogue = builder.GetWorld() ? engine::AssetCatalogue::Of(*builder.GetWorld()) : nullptr;
    if (!catalogue)
        throw std::logic_error(
            "the application events provider is made from a template, but there is no asset catalogue");
    engine::SceneObject& copy = catalogue->InstantiateNow(_providerTemplate.name);
    auto* provider = copy.GetComponent<ApplicationEventsProvider>();
    if (!provider) {
        // The copy is already in the world, so it is destroyed before the throw, or a failed
        // install would leave it behind.
        copy.Destroy();
        throw std::runtime_error("the template " + _providerTemplate.name +
                                 " has no ApplicationEventsProvider on its root");
    }
    // The parameter name must match the one ApplicationEventsManager lists when it declares its
    // Construct injection.
    builder.RegisterEntryPoint<ApplicationEventsManager>().WithParameter("applicationEventsProvider",
                                                                         engine::Ref(*provider));
}

}  // namespace game
