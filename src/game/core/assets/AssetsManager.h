#pragma once

#include <memory>

#include "game/core/assets/IAssetsService.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The one way the game spawns and loads what asset contracts describe: GetAsset gives the ready object, RevokeAsset
// with the same contract gives back what the contract obtained. A plain singleton of the root scope.
class AssetsManager {
public:
    static void Describe(engine::Fields<AssetsManager>& fields);

    // What the contract yields, under its default container.
    template <class C>
    engine::Task<engine::Ref<typename C::Asset>> GetAsset(const std::shared_ptr<C>& contract) {
        return GetAsset<typename C::Asset>(contract, nullptr);
    }
    // The same under `container` (the contract's default container when null).
    template <class C>
    engine::Task<engine::Ref<typename C::Asset>> GetAsset(const std::shared_ptr<C>& contract,
                                                          engine::Transform* container) {
        return GetAsset<typename C::Asset>(contract, container);
    }
    // What the contract yields as T.
    template <class T>
    engine::Task<engine::Ref<T>> GetAsset(std::shared_ptr<IAssetsContract> contract,
                                          engine::Transform* container = nullptr) {
        return Service().GetAsset<T>(std::move(contract), container, {});
    }

    void RevokeAsset(const std::shared_ptr<IAssetsContract>& contract) { Service().RevokeAsset(contract); }

private:
    void Construct(IAssetsService& assetsService) { _assetsService = &assetsService; }
    IAssetsService& Service() const;

    IAssetsService* _assetsService = nullptr;
};

}  // namespace game
