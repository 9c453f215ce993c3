#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/content/DataAsset.h"
#include "engine/content/Pending.h"
#include "game/core/assets/IAssetsProvider.h"

namespace engine {
class AssetCatalogue;
class Resolver;
template <class T>
class Fields;
}  // namespace engine

namespace game {

// Loads the catalogue assets of AddressableLoadContracts (audio clips), once per asset identifier: requests for an
// asset while its load is pending share that load. Counts nothing.
class AddressableLoadProvider final : public AssetsProvider<AddressableLoadContract> {
public:
    static void Describe(engine::Fields<AddressableLoadProvider>& fields);

    using IAssetsProvider::ProvideAsset;
    AssetResult ProvideAsset(std::shared_ptr<IAssetsContract> contract, const AssetType& type,
                             engine::Ref<engine::Transform> container, AssetProgress progress) override;
    void ReleaseAsset(const std::shared_ptr<IAssetsContract>& contract) override;

    // Injected: the container, through which the catalogue is reached.
    void Construct(engine::Resolver& resolver) { _resolver = &resolver; }

    // The loads recorded so far, one per asset identifier.
    std::size_t Loads() const { return _assetsOperationHandles.size(); }

private:
    using Load = engine::Pending<std::shared_ptr<engine::DataAsset>>;

    AssetResult Provide(std::shared_ptr<AddressableLoadContract> contract, AssetProgress progress);
    engine::AssetCatalogue& Catalogue() const;

    engine::Resolver* _resolver = nullptr;
    std::unordered_map<std::string, Load> _assetsOperationHandles;
};

}  // namespace game
