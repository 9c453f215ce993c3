/*
 * Grants item rewards into the inventory and routes a reward of any kind to the handler mapped for
 * its class. A request passes from RewardsManager to the service, which picks the handler by the
 * reward's runtime class. The handlers are mapped when the service is built and injected
 * afterwards.
 */
#include "game/progression/economy/Rewards.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/progression/items/InventoryManager.h"

namespace game {

void ItemReward::Describe(engine::Fields<ItemReward>& fields) {
    fields.Field("_itemDataId", &ItemReward::_itemDataId);
    fields.Field("_amount", &ItemReward::_amount);
    fields.Field("_icon", &ItemReward::_icon);
}

void ItemRewardHandler::Describe(engine::Fields<ItemRewardHandler>& fields) {
    fields.Inject(&ItemRewardHandler::Construct);
}

// Gives false when the reward is of another kind or the inventory is not injected yet. The amount
// is passed on as authored, without a range check.
engine::Task<bool> ItemRewardHandler::TryReceive(const IReward& reward) {
    const auto* itemReward = dynamic_cast<const ItemReward*>(&reward);
    if (!itemReward || !_inventory) return engine::Task<bool>::FromResult(false);
    _inventory->AddItem(itemReward->ItemDataId(), itemReward->Amount());
    return engine::Task<bool>::FromResult(true);
}

// Throws for null before the reward is dereferenced to read its class; a null result means that no
// handler serves it.
IRewardHandler* RewardsService::HandlerOf(const std::shared_ptr<IReward>& reward) {
    if (!reward) throw std::invalid_argument("a null reward cannot be granted");
    return _rewardHandlers.For(*reward);
}

std::shared_ptr<IRewardStatus> RewardsService::GetRewardStatus(const std::shared_ptr<IReward>& reward) {
    IRewardHandler* handler = HandlerOf(reward);
    return handler ? handler->GetRewardStatus(*reward) : nullptr;
}

engine::Task<bool> RewardsService::TryReceive(const std::shared_ptr<IReward>& reward) {
    IRewardHandler* handler = HandlerOf(reward);
    // An unserved reward gives a finished false, so the caller can await both outcomes alike.
    return handler ? handler->TryReceive(*reward) : engine::Task<bool>::FromResult(false);
}

void RewardsServiceInstaller::Describe(engine::Fields<RewardsServiceInstaller>& fields) {
    fields.Field("_rewardHandlers", &RewardsServiceInstaller::_rewardHandlers);
    fields.Inject(&RewardsServiceInstaller::Construct);
}

void RewardsServiceInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(std::make_shared<RewardsService>(builder.Registry(), _rewardHandlers))
        .As<IRewardsService>()
        .AsSelf();
}

// Runs over the list the service was built from; both hold the same handler objects, so the mapped
// ones receive their dependencies.
void RewardsServiceInstaller::Construct(engine::Resolver& resolver) {
    for (const auto& handler : _rewardHandlers) resolver.Inject(handler);
}

void RewardsManager::Describe(engine::Fields<RewardsManager>& fields) { fields.Inject(&RewardsManager::Construct); }

}  // namespace game
