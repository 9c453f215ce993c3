/*
 * Enters the progression classes in the engine's class registry: items, tokens, purchases,
 * rewards, upgrades, loading, levels, quests and analytics. Each call gives the C++ type, its
 * registered base if it has one, then a space and a name as strings. A base that is registered
 * here comes before the classes built on it, an order to keep when adding entries. Many groups
 * repeat one pattern: a config that is a data asset, a manager without a base, and an installer
 * under engine::IInstaller.
 */
#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "game/GameClassNames.h"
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

void RegisterProgressionClasses(engine::ClassRegistry& registry) {
    // The space is given by hand for each class and does not follow from its C++ namespace, which
    // is game for this whole function.
    RegisterInSpace<ItemData, AttributableAssetData>(registry, "Items", "ItemData");
    RegisterInSpace<Item, Attributable>(registry, "Items", "Item");
    // The two attributes with a typed base, a number and a text, name that base instead of
    // IAttribute, as ItemAttribute does below.
    RegisterInSpace<AmountAttribute, IntAttribute>(registry, "Items", "AmountAttribute");
    RegisterInSpace<UniqueIdAttribute, StringAttribute>(registry, "Items", "UniqueIdAttribute");
    RegisterInSpace<ItemAttribute, IAttribute>(registry, "Items", "ItemAttribute");
    RegisterInSpace<ItemParameters>(registry, "Items", "ItemParameters");
    RegisterInSpace<ItemsConfig, engine::DataAsset>(registry, "Items", "ItemsConfig");
    RegisterInSpace<ItemsManager>(registry, "Items", "ItemsManager");
    RegisterInSpace<ItemsManagerInstaller, engine::IInstaller>(registry, "Items", "ItemsManagerInstaller");
    // The inventory classes share the Items space with the items themselves; there is no space of
    // their own.
    RegisterInSpace<InventoryConfig, engine::DataAsset>(registry, "Items", "InventoryConfig");
    RegisterInSpace<InventoryManager>(registry, "Items", "InventoryManager");
    RegisterInSpace<InventoryManagerInstaller, engine::IInstaller>(registry, "Items", "InventoryManagerInstaller");
    // A component, unlike the managers and installers around it, so its base is engine::Component.
    RegisterInSpace<InventoryCheat, engine::Component>(registry, "Items", "InventoryCheat");

    RegisterInSpace<Token, engine::DataAsset>(registry, "Tokens", "Token");
    RegisterInSpace<TokensConfig, engine::DataAsset>(registry, "Tokens", "TokensConfig");
    RegisterInSpace<TokensManager>(registry, "Tokens", "TokensManager");
    RegisterInSpace<TokensManagerInstaller, engine::IInstaller>(registry, "Tokens", "TokensManagerInstaller");

    // Prices come in two families, the price and its handler, each an interface followed by its
    // item version. A new kind of price would need an entry in each family, placed after the
    // interface it names.
    RegisterInSpace<IPrice>(registry, "Purchases", "IPrice");
    RegisterInSpace<ItemPrice, IPrice>(registry, "Purchases", "ItemPrice");
    RegisterInSpace<IPriceHandler>(registry, "Purchases", "IPriceHandler");
    RegisterInSpace<ItemPriceHandler, IPriceHandler>(registry, "Purchases", "ItemPriceHandler");
    RegisterInSpace<PriceAttribute, IAttribute>(registry, "Purchases", "PriceAttribute");
    // Purchases have two installers, one for the service and one for the manager, and no config
    // asset.
    RegisterInSpace<PurchasesServiceInstaller, engine::IInstaller>(registry, "Purchases", "PurchasesServiceInstaller");
    RegisterInSpace<PurchasesManager>(registry, "Purchases", "PurchasesManager");
    RegisterInSpace<PurchasesManagerInstaller, engine::IInstaller>(registry, "Purchases", "PurchasesManagerInstaller");

    // Laid out like the purchases: the reward and its handler as separate families, then the two
    // installers and the manager.
    RegisterInSpace<IReward>(registry, "Rewards", "IReward");
    RegisterInSpace<ItemReward, IReward>(registry, "Rewards", "ItemReward");
    RegisterInSpace<IRewardHandler>(registry, "Rewards", "IRewardHandler");
    RegisterInSpace<ItemRewardHandler, IRewardHandler>(registry, "Rewards", "ItemRewardHandler");
    RegisterInSpace<RewardsServiceInstaller, engine::IInstaller>(registry, "Rewards", "RewardsServiceInstaller");
    RegisterInSpace<RewardsManager>(registry, "Rewards", "RewardsManager");
    RegisterInSpace<RewardsManagerInstaller, engine::IInstaller>(registry, "Rewards", "RewardsManagerInstaller");
    // The level's GameplayController holds a reference to this component, which is registered here
    // with the rewards and not with the level flow.
    RegisterInSpace<RewardPartController, engine::Component>(registry, "Rewards", "RewardPartController");

    // Upgrade entries derive from AttributableAssetData, as the item, loading, level and quest
    // data do, while the config that follows is a plain data asset.
    RegisterInSpace<UpgradeData, AttributableAssetData>(registry, "Upgrades", "UpgradeData");
    RegisterInSpace<UpgradeConfig, engine::DataAsset>(registry, "Upgrades", "UpgradeConfig");
    RegisterInSpace<UpgradeManager>(registry, "Upgrades", "UpgradeManager");
    RegisterInSpace<UpgradeManagerInstaller, engine::IInstaller>(registry, "Upgrades", "UpgradeManagerInstaller");

    // Loading and levels are separate spaces, each with its own data, config, manager and
    // installer; only loading has a parameters class too.
    RegisterInSpace<LoadingParameters>(registry, "Loading", "LoadingParameters");
    RegisterInSpace<LoadingData, AttributableAssetData>(registry, "Loading", "LoadingData");
    RegisterInSpace<LoadingConfig, engine::DataAsset>(registry, "Loading", "LoadingConfig");
    RegisterInSpace<LoadingManager>(registry, "Loading", "LoadingManager");
    RegisterInSpace<LoadingManagerInstaller, engine::IInstaller>(registry, "Loading", "LoadingManagerInstaller");
    RegisterInSpace<LevelData, AttributableAssetData>(registry, "Levels", "LevelData");
    RegisterInSpace<LevelsConfig, engine::DataAsset>(registry, "Levels", "LevelsConfig");
    RegisterInSpace<LevelsManager>(registry, "Levels", "LevelsManager");
    RegisterInSpace<LevelsManagerInstaller, engine::IInstaller>(registry, "Levels", "LevelsManagerInstaller");

    // The root of the condition classes, entered first because the value conditions and the node
    // conditions below both lead back to it.
    RegisterInSpace<Condition>(registry, "Quests", "Condition");
    // Each instantiation of a template is a type of its own and needs its own entry. The
    // registered name spells the argument Int32, not std::int32_t, and a condition over another
    // value type would need further entries like this one.
    RegisterInSpace<ValueCondition<std::int32_t>, Condition>(registry, "Quests", "ValueCondition<Int32>");
    // Names the instantiated ValueCondition as its base, so the value types of the two must agree.
    RegisterInSpace<BiggerOrEqualCondition<std::int32_t>, ValueCondition<std::int32_t>>(
        registry, "Quests", "BiggerOrEqualCondition<Int32>");
    // The end of a chain of four: QuestCompletedCondition, BiggerOrEqualCondition, ValueCondition,
    // Condition. Each link is entered after the one it rests on.
    RegisterInSpace<QuestCompletedCondition, BiggerOrEqualCondition<std::int32_t>>(registry, "Quests",
                                                                                   "QuestCompletedCondition");
    // The shared base of the And and Or conditions, which name it and not Condition directly.
    RegisterInSpace<NodeCondition, Condition>(registry, "Quests", "NodeCondition");
    RegisterInSpace<AndCondition, NodeCondition>(registry, "Quests", "AndCondition");
    RegisterInSpace<OrCondition, NodeCondition>(registry, "Quests", "OrCondition");
    RegisterInSpace<ConditionAttribute, IAttribute>(registry, "Quests", "ConditionAttribute");
    // The activate and complete attributes are separate types over the same ConditionAttribute, so
    // each has a name of its own in the registry.
    RegisterInSpace<ActivateConditionAttribute, ConditionAttribute>(registry, "Quests", "ActivateConditionAttribute");
    RegisterInSpace<CompleteConditionAttribute, ConditionAttribute>(registry, "Quests", "CompleteConditionAttribute");
    // Listed among the quest classes but registered in the Fundamentals space. Changing it to
    // match its neighbours would change the name it is registered under.
    RegisterInSpace<RewardAttribute, IAttribute>(registry, "Fundamentals", "RewardAttribute");
    RegisterInSpace<QuestData, AttributableAssetData>(registry, "Quests", "QuestData");
    RegisterInSpace<QuestsConfig, engine::DataAsset>(registry, "Quests", "QuestsConfig");
    // Registered on its own: its record lists its flags before its attributes.
    RegisterInSpace<Quest>(registry, "Quests", "Quest");
    RegisterInSpace<QuestsManager>(registry, "Quests", "QuestsManager");
    RegisterInSpace<QuestsManagerInstaller, engine::IInstaller>(registry, "Quests", "QuestsManagerInstaller");

    // Analytics has only a manager and its installer, with no config asset.
    RegisterInSpace<AnalyticsManager>(registry, "Analytics", "AnalyticsManager");
    RegisterInSpace<AnalyticsManagerInstaller, engine::IInstaller>(registry, "Analytics", "AnalyticsManagerInstaller");
}

}  // namespace game
