#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/injection/Container.h"
#include "engine/scene/Flow.h"
#include "engine/widgets/Sprite.h"
#include "game/progression/economy/HandlerMap.h"
#include "game/progression/economy/ItemAmount.h"
#include "game/progression/economy/ServiceHandler.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class InventoryManager;

// A reward of any kind; each kind is granted by its own handler.
class IReward {
public:
    virtual ~IReward() = default;
};

// What a handler may tell of a reward; no handler tells anything yet, so every status is null.
class IRewardStatus {
public:
    virtual ~IRewardStatus() = default;
};

// Grants the rewards of one class.
class IRewardHandler : public IServiceHandler {
public:
    virtual std::shared_ptr<IRewardStatus> GetRewardStatus(const IReward& reward) = 0;
    virtual engine::Task<bool> TryReceive(const IReward& reward) = 0;
};

// A handler of the rewards of class T.
template <class T>
using RewardHandler = HandlerOf<IRewardHandler, T>;

// An amount of an inventory item, such as the money of a finished level.
class ItemReward : public ItemAmountOf<IReward> {
public:
    static void Describe(engine::Fields<ItemReward>& fields);

    using ItemAmountOf::ItemAmountOf;
    // The icon that screens show with the reward, authored as `_icon` like an image's sprite; no rule of the game
    // sets it.
    const engine::ui::Sprite& Icon() const { return _icon; }

private:
    engine::ui::Sprite _icon;
};

// Grants item rewards into the inventory. Its results are always finished when returned.
class ItemRewardHandler : public RewardHandler<ItemReward> {
public:
    static void Describe(engine::Fields<ItemRewardHandler>& fields);

    void Initialize() override {}
    std::shared_ptr<IRewardStatus> GetRewardStatus(const IReward&) override { return nullptr; }
    // Adds the reward's amount of its item (the inventory saves) and yields true; false for another kind.
    engine::Task<bool> TryReceive(const IReward& reward) override;

private:
    void Construct(InventoryManager& inventory) { _inventory = &inventory; }

    InventoryManager* _inventory = nullptr;
};

class IRewardsService {
public:
    virtual ~IRewardsService() = default;
    virtual std::shared_ptr<IRewardStatus> GetRewardStatus(const std::shared_ptr<IReward>& reward) = 0;
    virtual engine::Task<bool> TryReceive(const std::shared_ptr<IReward>& reward) = 0;
};

// Grants each reward through the handler of its class. A reward that no handler serves is not granted (false, or a
// null status); a null reward is an error.
class RewardsService : public IRewardsService {
public:
    RewardsService(const engine::ClassRegistry& registry, const std::vector<std::shared_ptr<IRewardHandler>>& handlers)
        : _rewardHandlers(registry, handlers, "the rewards service") {}

    std::shared_ptr<IRewardStatus> GetRewardStatus(const std::shared_ptr<IReward>& reward) override;
    engine::Task<bool> TryReceive(const std::shared_ptr<IReward>& reward) override;

private:
    IRewardHandler* HandlerOf(const std::shared_ptr<IReward>& reward);

    HandlerMap<IRewardHandler> _rewardHandlers;
};

// Builds one RewardsService over the authored handlers and registers it as IRewardsService and as itself; once the
// container stands, injects each handler in list order.
class RewardsServiceInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<RewardsServiceInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::vector<std::shared_ptr<IRewardHandler>> _rewardHandlers;

private:
    void Construct(engine::Resolver& resolver);
};

// What the game grants rewards through.
class RewardsManager {
public:
    static void Describe(engine::Fields<RewardsManager>& fields);

    std::shared_ptr<IRewardStatus> GetRewardStatus(const std::shared_ptr<IReward>& reward) {
        return _rewardsService->GetRewardStatus(reward);
    }
    engine::Task<bool> TryReceive(const std::shared_ptr<IReward>& reward) {
        return _rewardsService->TryReceive(reward);
    }

private:
    void Construct(IRewardsService& rewardsService) { _rewardsService = &rewardsService; }

    IRewardsService* _rewardsService = nullptr;
};

// Registers RewardsManager as a plain singleton.
class RewardsManagerInstaller : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override { builder.Register<RewardsManager>(); }
};

}  // namespace game
