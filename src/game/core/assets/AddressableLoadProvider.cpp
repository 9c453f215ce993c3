/*
 * Loads catalogue assets for contracts, with one recorded load per asset identifier. ProvideAsset
 * checks the contract's class and hands over to Provide, a coroutine that polls the load once a
 * frame and stores the result in the contract. ReleaseAsset removes the record.
 */
#include "game/core/assets/AddressableLoadProvider.h"

#include <stdexcept>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"
#include "engine/injection/Resolver.h"

namespace game {

void AddressableLoadProvider::Describe(engine::Fields<AddressableLoadProvider>& fields) {
    fields.Inject(&AddressableLoadProvider::Construct);
}

engine::AssetCatalogue& AddressableLoadProvider::Catalogue() const {
    if (!_resolver) throw std::logic_error("the addressable load provider has not been injected");
    return _resolver->Resolve<engine::AssetCatalogue>();
}

AssetResult AddressableLoadProvider::ProvideAsset(std::shared_ptr<IAssetsContract> contract, const AssetType&,
                                                  engine::Ref<engine::Transform>, AssetProgress progress) {
    auto typed = std::dynamic_pointer_cast<AddressableLoadContract>(std::move(contract));
    // A contract of another class gets a finished, empty result, not an error.
    if (!typed) return AssetResult::FromResult({});
    return Provide(std::move(typed), std::move(progress));
}

AssetResult AddressableLoadProvider::Provide(std::shared_ptr<AddressableLoadContract> contract,
                                             AssetProgress progress) {
    const std::string key = contract->Reference().Guid();
    if (const auto recorded = _assetsOperationHandles.find(key); recorded != _assetsOperationHandles.end()) {
        // A load of this asset is under way or done: share it (a task has one awaiter, so each request polls).
        const Load load = recorded->second;
        while (!load.IsDone()) co_await engine::NextFrame();
        contract->SetAssetObject(load.Result());
        co_return engine::Ref<engine::Object>(contract->AssetObject().get());
    }
    // With no load recorded, an asset the contract already holds is returned without asking the
    // catalogue.
    if (contract->AssetObject()) co_return engine::Ref<engine::Object>(contract->AssetObject().get());

    const Load load = Catalogue().LoadAsset(contract->Reference().name);
    // Recorded before the first suspension, so a second request made while this one waits joins
    // the load and does not start another.
    _assetsOperationHandles.emplace(key, load);
    while (!load.IsDone()) {
        // Only the request that began the load reports progress.
        if (progress) progress(load.Progress());
        co_await engine::NextFrame();
    }
    contract->SetAssetObject(load.Result());
    co_return engine::Ref<engine::Object>(contract->AssetObject().get());
}

void AddressableLoadProvider::ReleaseAsset(const std::shared_ptr<IAssetsContract>& contract) {
    auto* typed = dynamic_cast<AddressableLoadContract*>(contract.get());
    if (!typed) return;
    typed->SetAssetObject(nullptr);
    _assetsOperationHandles.erase(typed->Reference().Guid());
    Catalogue().ReleaseAsset(typed->Reference().name);
}

}  // namespace game
