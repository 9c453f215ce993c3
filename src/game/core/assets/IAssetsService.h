#pragma once

#include <memory>

#include "game/core/assets/IAssetsProvider.h"

namespace game {

// Obtains and gives back what asset contracts describe, through the provider of each contract's class.
class IAssetsService {
public:
    virtual ~IAssetsService() = default;

    // What the contract yields as `type`; nothing, at once, when no provider serves its class. A request without
    // a contract fails.
    virtual AssetResult GetAsset(std::shared_ptr<IAssetsContract> contract, const AssetType& type,
                                 engine::Ref<engine::Transform> container, AssetProgress progress) = 0;
    // Gives back what the contract obtained; ignored when no provider serves its class. Throws without a contract.
    virtual void RevokeAsset(const std::shared_ptr<IAssetsContract>& contract) = 0;

    template <class T>
    engine::Task<engine::Ref<T>> GetAsset(std::shared_ptr<IAssetsContract> contract,
                                          engine::Transform* container = nullptr, AssetProgress progress = {}) {
        return detail::AsAsset<T>(GetAsset(std::move(contract), AssetType::Of<T>(),
                                           engine::Ref<engine::Transform>(container), std::move(progress)));
    }
};

}  // namespace game
