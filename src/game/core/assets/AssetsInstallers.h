#pragma once

#include <memory>
#include <vector>

#include "engine/injection/Container.h"
#include "game/core/assets/IAssetsProvider.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Registers AssetsManager as a plain singleton.
class AssetsManagerInstaller final : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

// Builds the assets service over its authored providers (one of each provider class) and registers it as
// IAssetsService. Once the container stands, its injected method injects every provider, in list order, which gives
// each the resolver that injects what it spawns.
class AssetsServiceInstaller final : public engine::IInstaller {
public:
    static void Describe(engine::Fields<AssetsServiceInstaller>& fields);

    void Install(engine::ContainerBuilder& builder) override;

    // For installers put together in code.
    std::vector<std::shared_ptr<IAssetsProvider>>& Providers() { return _assetsProviders; }

private:
    void Construct(engine::Resolver& resolver);

    std::vector<std::shared_ptr<IAssetsProvider>> _assetsProviders;
};

}  // namespace game
