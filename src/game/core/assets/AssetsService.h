#pragma once

#include <memory>
#include <vector>

#include "game/core/app/HandlerLookup.h"
#include "game/core/assets/IAssetsService.h"

namespace engine {
class ClassRegistry;
}

namespace game {

// Chooses the provider of a contract by the contract's registered class: the provider of exactly that class, else
// the first listed provider of a class it derives from, which is then remembered for the contract's class.
class AssetsService final : public IAssetsService {
public:
    // Maps each provider under its contract class, in list order. Throws when two serve the same class, or when a
    // provider is missing or serves an unregistered class.
    AssetsService(engine::ClassRegistry& registry, std::vector<std::shared_ptr<IAssetsProvider>> providers);

    using IAssetsService::GetAsset;
    AssetResult GetAsset(std::shared_ptr<IAssetsContract> contract, const AssetType& type,
                         engine::Ref<engine::Transform> container, AssetProgress progress) override;
    void RevokeAsset(const std::shared_ptr<IAssetsContract>& contract) override;

    // The provider chosen for a contract, or null.
    IAssetsProvider* ProviderFor(const IAssetsContract& contract);

private:
    engine::ClassRegistry& _registry;
    HandlerLookup<std::shared_ptr<IAssetsProvider>> _assetsProviders;
};

}  // namespace game
