/*
 * Wires the asset system into the container in two phases: Install registers the manager and a
 * service built over the authored providers, and the injected Construct methods later supply what
 * exists only once the container stands.
 */
#include "game/core/assets/AssetsInstallers.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/AssetsService.h"

namespace game {

void AssetsManager::Describe(engine::Fields<AssetsManager>& fields) { fields.Inject(&AssetsManager::Construct); }

IAssetsService& AssetsManager::Service() const {
    // The pointer is null until Construct has run, so a request made before injection throws here
    // instead of dereferencing null.
    if (!_assetsService) throw std::logic_error("the assets manager has not been injected");
    return *_assetsService;
}

void AssetsManagerInstaller::Install(engine::ContainerBuilder& builder) { builder.Register<AssetsManager>(); }

void AssetsServiceInstaller::Describe(engine::Fields<AssetsServiceInstaller>& fields) {
    fields.Field("_assetsProviders", &AssetsServiceInstaller::_assetsProviders);
    fields.Inject(&AssetsServiceInstaller::Construct);
}

void AssetsServiceInstaller::Install(engine::ContainerBuilder& builder) {
    // The service gets a copy of the list, but both lists point to the same providers, so those
    // injected in Construct are the ones it uses.
    builder.RegisterInstance(std::make_shared<AssetsService>(builder.Registry(), _assetsProviders))
        .As<IAssetsService>();
}

void AssetsServiceInstaller::Construct(engine::Resolver& resolver) {
    for (const std::shared_ptr<IAssetsProvider>& provider : _assetsProviders) resolver.Inject(provider);
}

}  // namespace game
