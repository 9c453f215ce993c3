#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "game/Registration.h"
#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/economy/Prices.h"
#include "game/progression/economy/PurchasesService.h"
#include "game/progression/economy/RewardPartController.h"
#include "game/progression/economy/Rewards.h"
#include "game/progression/economy/Token.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "game/progression/items/ItemAttributes.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/levels/AnalyticsManager.h"
#include "game/progression/levels/LevelData.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/levels/LoadingManager.h"
#include "game/progression/quests/Conditions.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestAttributes.h"
#include "game/progression/quests/QuestsManager.h"

namespace game {

namespace {

template <class T, class Base = void>
void Add(engine::ClassRegistry& registry, std::string_view space, std::string_view name) {
    engine::Register<T, Base>(registry, "Implementations." + std::string(space) + "." + std::string(name));
}

}  // namespace

void RegisterProgressionClasses(engine::ClassRegistry& registry) {
    Add<ItemData, AttributableAssetData>(registry, "Items", "ItemData");
    Add<Item, Attributable>(registry, "Items", "Item");
    Add<AmountAttribute, IntAttribute>(registry, "Items", "AmountAttribute");
    Add<UniqueIdAttribute, StringAttribute>(registry, "Items", "UniqueIdAttribute");
    Add<ItemAttribute, IAttribute>(registry, "Items", "ItemAttribute");
    Add<ItemParameters>(registry, "Items", "ItemParameters");
    Add<ItemsConfig, engine::DataAsset>(registry, "Items", "ItemsConfig");
    Add<ItemsManager>(registry, "Items", "ItemsManager");
    Add<ItemsManagerInstaller, engine::IInstaller>(registry, "Items", "ItemsManagerInstaller");
    Add<InventoryConfig, engine::DataAsset>(registry, "Items", "InventoryConfig");
    Add<InventoryManager>(registry, "Items", "InventoryManager");
    Add<InventoryManagerInstaller, engine::IInstaller>(registry, "Items", "InventoryManagerInstaller");
    Add<InventoryCheat, engine::Component>(registry, "Items", "InventoryCheat");

    Add<Token, engine::DataAsset>(registry, "Tokens", "Token");
    Add<TokensConfig, engine::DataAsset>(registry, "Tokens", "TokensConfig");
    Add<TokensManager>(registry, "Tokens", "TokensManager");
    Add<TokensManagerInstaller, engine::IInstaller>(registry, "Tokens", "TokensManagerInstaller");

    Add<IPrice>(registry, "Purchases", "IPrice");
    Add<ItemPrice, IPrice>(registry, "Purchases", "ItemPrice");
    Add<IPriceHandler>(registry, "Purchases", "IPriceHandler");
    Add<ItemPriceHandler, IPriceHandler>(registry, "Purchases", "ItemPriceHandler");
    Add<PriceAttribute, IAttribute>(registry, "Purchases", "PriceAttribute");
    Add<PurchasesServiceInstaller, engine::IInstaller>(registry, "Purchases", "PurchasesServiceInstaller");
    Add<PurchasesManager>(registry, "Purchases", "PurchasesManager");
    Add<PurchasesManagerInstaller, engine::IInstaller>(registry, "Purchases", "PurchasesManagerInstaller");

    Add<IReward>(registry, "Rewards", "IReward");
    Add<ItemReward, IReward>(registry, "Rewards", "ItemReward");
    Add<IRewardHandler>(registry, "Rewards", "IRewardHandler");
    Add<ItemRewardHandler, IRewardHandler>(registry, "Rewards", "ItemRewardHandler");
    Add<RewardsServiceInstaller, engine::IInstaller>(registry, "Rewards", "RewardsServiceInstaller");
    Add<RewardsManager>(registry, "Rewards", "RewardsManager");
    Add<RewardsManagerInstaller, engine::IInstaller>(registry, "Rewards", "RewardsManagerInstaller");
    Add<RewardPartController, engine::Component>(registry, "Rewards", "RewardPartController");

    Add<UpgradeData, AttributableAssetData>(registry, "Upgrades", "UpgradeData");
    Add<UpgradeConfig, engine::DataAsset>(registry, "Upgrades", "UpgradeConfig");
    Add<UpgradeManager>(registry, "Upgrades", "UpgradeManager");
    Add<UpgradeManagerInstaller, engine::IInstaller>(registry, "Upgrades", "UpgradeManagerInstaller");

    Add<LoadingParameters>(registry, "Loading", "LoadingParameters");
    Add<LoadingData, AttributableAssetData>(registry, "Loading", "LoadingData");
    Add<LoadingConfig, engine::DataAsset>(registry, "Loading", "LoadingConfig");
    Add<LoadingManager>(registry, "Loading", "LoadingManager");
    Add<LoadingManagerInstaller, engine::IInstaller>(registry, "Loading", "LoadingManagerInstaller");
    Add<LevelData, AttributableAssetData>(registry, "Levels", "LevelData");
    Add<LevelsConfig, engine::DataAsset>(registry, "Levels", "LevelsConfig");
    Add<LevelsManager>(registry, "Levels", "LevelsManager");
    Add<LevelsManagerInstaller, engine::IInstaller>(registry, "Levels", "LevelsManagerInstaller");

    Add<Condition>(registry, "Quests", "Condition");
    Add<ValueCondition<std::int32_t>, Condition>(registry, "Quests", "ValueCondition<Int32>");
    Add<BiggerOrEqualCondition<std::int32_t>, ValueCondition<std::int32_t>>(registry, "Quests",
                                                                            "BiggerOrEqualCondition<Int32>");
    Add<QuestCompletedCondition, BiggerOrEqualCondition<std::int32_t>>(registry, "Quests", "QuestCompletedCondition");
    Add<NodeCondition, Condition>(registry, "Quests", "NodeCondition");
    Add<AndCondition, NodeCondition>(registry, "Quests", "AndCondition");
    Add<OrCondition, NodeCondition>(registry, "Quests", "OrCondition");
    Add<ConditionAttribute, IAttribute>(registry, "Quests", "ConditionAttribute");
    Add<ActivateConditionAttribute, ConditionAttribute>(registry, "Quests", "ActivateConditionAttribute");
    Add<CompleteConditionAttribute, ConditionAttribute>(registry, "Quests", "CompleteConditionAttribute");
    Add<RewardAttribute, IAttribute>(registry, "Fundamentals", "RewardAttribute");
    Add<QuestData, AttributableAssetData>(registry, "Quests", "QuestData");
    Add<QuestsConfig, engine::DataAsset>(registry, "Quests", "QuestsConfig");
    // Registered on its own: its record lists its flags before its attributes.
    Add<Quest>(registry, "Quests", "Quest");
    Add<QuestsManager>(registry, "Quests", "QuestsManager");
    Add<QuestsManagerInstaller, engine::IInstaller>(registry, "Quests", "QuestsManagerInstaller");

    Add<AnalyticsManager>(registry, "Analytics", "AnalyticsManager");
    Add<AnalyticsManagerInstaller, engine::IInstaller>(registry, "Analytics", "AnalyticsManagerInstaller");
}

}  // namespace game
