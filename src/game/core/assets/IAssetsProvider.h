#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "engine/scene/Transform.h"
#include "game/core/assets/AssetType.h"
#include "game/core/assets/AssetsContracts.h"

namespace game {

// Takes the fraction of a pending download, from 0 to 1.
using AssetProgress = std::function<void(float)>;

// What a request yields: a spawned component or scene object, or a loaded asset; empty for nothing.
using AssetResult = engine::Task<engine::Ref<engine::Object>>;

namespace detail {
// The result of a request as the class asked for (empty when it is not one).
template <class T>
engine::Task<engine::Ref<T>> AsAsset(AssetResult result) {
    const engine::Ref<engine::Object> asset = co_await result;
    co_return asset.template As<T>();
}
}  // namespace detail

// Makes, pools or loads what the contracts of one class (and of the classes derived from it) describe.
//
// A provider is an engine object so that its flows end with it: a request still pending when the provider goes
// (its container has ended) is given up, and nothing it would have made is left behind.
class IAssetsProvider : public engine::Object {
public:
    // The contract class served.
    virtual std::type_index AssetsContractType() const = 0;
    // What the contract yields as `type`, under `container` when given (else the contract's default container).
    // `progress`, when given, hears the download fraction while the request is pending.
    virtual AssetResult ProvideAsset(std::shared_ptr<IAssetsContract> contract, const AssetType& type,
                                     engine::Ref<engine::Transform> container, AssetProgress progress) = 0;
    // Gives back what the contract obtained.
    virtual void ReleaseAsset(const std::shared_ptr<IAssetsContract>& contract) = 0;

    template <class T>
    engine::Task<engine::Ref<T>> ProvideAsset(std::shared_ptr<IAssetsContract> contract,
                                              engine::Transform* container = nullptr, AssetProgress progress = {}) {
        return detail::AsAsset<T>(ProvideAsset(std::move(contract), AssetType::Of<T>(),
                                               engine::Ref<engine::Transform>(container), std::move(progress)));
    }
};

// A provider of the contracts of class TContract.
template <class TContract>
class AssetsProvider : public IAssetsProvider {
public:
    std::type_index AssetsContractType() const final { return typeid(TContract); }
};

}  // namespace game
