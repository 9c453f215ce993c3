/*
 * Covers how rewards and prices find their handlers, how paying and receiving change the
 * inventory, how a level's weapon part is granted, and how equipment slots are recorded.
 * StartEconomy installs the stores and services together, so a payment or reward runs from the
 * manager through a handler to the inventory and its saved record. The reward part tests add a
 * scene component that also depends on the current level and on being injected. Configs are shared
 * with the installers and should be filled before StartEconomy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/attributes/RenderAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/progression/ProgressionData.h"
#include "game/progression/StoreFixture.h"
#include "game/progression/economy/PurchasesService.h"
#include "game/progression/economy/RewardPartController.h"
#include "game/progression/economy/Rewards.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/levels/LevelsManager.h"

namespace {

using game::InventoryManager;
using game::IReward;
using game::ItemReward;
using progression_testing::InitialItem;
using progression_testing::ItemRecord;

// Rewards that derive from the item reward, for the handler look-up.
class BonusReward : public ItemReward {};
// Both an ItemReward handler and a BonusReward handler can serve this class, which is what makes
// the order of mapping visible.
class DoubleBonusReward : public BonusReward {};

// Notes which handler served each reward.
template <class T>
class NamedHandler : public game::RewardHandler<T> {
public:
    NamedHandler(std::string name, std::vector<std::string>* served) : _name(std::move(name)), _served(served) {}
    // Writes into the same list as the served rewards, so a test can see when the service
    // initializes each handler.
    void Initialize() override { _served->push_back("init " + _name); }
    std::shared_ptr<game::IRewardStatus> GetRewardStatus(const IReward&) override { return nullptr; }
    engine::Task<bool> TryReceive(const IReward&) override {
        _served->push_back(_name);
        // The task is already complete, so callers can read Result() without stepping the world.
        return engine::Task<bool>::FromResult(true);
    }

private:
    std::string _name;
    // Not owned: the list has to outlive every service that holds this handler.
    std::vector<std::string>* _served;
};

// An authored reward, as a level or a screen would hold one.
struct RewardAsset : engine::DataAsset {
    std::shared_ptr<IReward> _reward;
    static void Describe(engine::Fields<RewardAsset>& fields) { fields.Field("_reward", &RewardAsset::_reward); }
};

class EconomyTest : public progression_testing::StoreTest {
protected:
    EconomyTest() {
        // Each registration names the direct base class, and the rewards service receives this
        // same registry to serve derived rewards. The text name is what "$type" refers to in an
        // asset.
        engine::Register<RewardAsset, engine::DataAsset>(t.registry, "Tests.RewardAsset");
        engine::Register<BonusReward, ItemReward>(t.registry, "Tests.BonusReward");
        engine::Register<DoubleBonusReward, BonusReward>(t.registry, "Tests.DoubleBonusReward");
        items->ItemsDatas() = {ItemRecord("Money"), ItemRecord("MachineGun"), ItemRecord("RocketLauncher")};
        inventory->SetInventoryDatabaseKey("Inventory");
        // The starting amount behind the figures below: a price of 101 is refused, 100 is paid in
        // full, and a reward of 40 leaves 140.
        inventory->InitialItems() = {InitialItem("Money", 100)};
        levels->SetLevelsDatabaseKey("Levels");
        // Levels are keyed by their number as text, the same form of key that the reward parts
        // use.
        for (const char* level : {"1", "2", "3"})
            levels->BasicsLevelsDatas().Set(level, std::make_shared<game::LevelData>());
    }
    // The stores, the purchases and the rewards, as the root scope installs them.
    void StartEconomy() {
        auto itemsInstaller = std::make_shared<game::ItemsManagerInstaller>();
        itemsInstaller->_itemsConfig = items;
        auto inventoryInstaller = std::make_shared<game::InventoryManagerInstaller>();
        inventoryInstaller->_inventoryConfig = inventory;
        auto levelsInstaller = std::make_shared<game::LevelsManagerInstaller>();
        levelsInstaller->_levelsConfig = levels;
        auto purchases = std::make_shared<game::PurchasesServiceInstaller>();
        purchases->_priceHandlers = {std::make_shared<game::ItemPriceHandler>()};
        auto rewards = std::make_shared<game::RewardsServiceInstaller>();
        rewards->_rewardHandlers = {std::make_shared<game::ItemRewardHandler>()};
        Start({purchases, rewards, itemsInstaller, inventoryInstaller, levelsInstaller,
               std::make_shared<game::PurchasesManagerInstaller>(), std::make_shared<game::RewardsManagerInstaller>()});
        // The handlers were made by hand, so the installers holding them are injected here, once
        // Start has installed the stores they work on.
        container->Inject(*purchases);
        container->Inject(*rewards);
    }
    bool Pay(const std::string& item, std::int32_t amount) {
        // Reading the result at once relies on an item payment finishing without a step of the
        // world.
        return Get<game::PurchasesManager>().TryPurchase(std::make_shared<game::ItemPrice>(item, amount)).Result();
    }

public:
    std::shared_ptr<game::ItemsConfig> items = std::make_shared<game::ItemsConfig>();
    std::shared_ptr<game::InventoryConfig> inventory = std::make_shared<game::InventoryConfig>();
    std::shared_ptr<game::LevelsConfig> levels = std::make_shared<game::LevelsConfig>();
};

TEST_F(EconomyTest, AHandlerOfABaseClassServesDerivedRewardsAndTheFirstMappedBaseWins) {
    std::vector<std::string> served;
    // The order of this list matters: the item handler is mapped before the bonus handler.
    game::RewardsService service(t.registry, {std::make_shared<NamedHandler<ItemReward>>("item", &served),
                                              std::make_shared<NamedHandler<BonusReward>>("bonus", &served)});
    EXPECT_EQ(served, (std::vector<std::string>{"init item", "init bonus"}));  // each right after it is mapped
    served.clear();

    service.TryReceive(std::make_shared<BonusReward>());        // its exact class
    service.TryReceive(std::make_shared<DoubleBonusReward>());  // two bases: the first mapped wins
    service.TryReceive(std::make_shared<DoubleBonusReward>());  // remembered
    // An exact match comes first, so BonusReward goes to "bonus" although "item" was mapped
    // earlier. DoubleBonusReward has no handler of its own and goes to "item", the first mapped of
    // its bases, even though BonusReward is the nearer one.
    EXPECT_EQ(served, (std::vector<std::string>{"bonus", "item", "item"}));

    // Nothing serves a reward of another kind; a null reward is an error.
    game::RewardsService bonusOnly(t.registry, {std::make_shared<NamedHandler<BonusReward>>("bonus", &served)});
    // An unserved reward is an ordinary refusal, with a false result and a null status, unlike the
    // null reward, which throws from the call itself.
    EXPECT_FALSE(bonusOnly.TryReceive(std::make_shared<ItemReward>("Money", 5)).Result());
    EXPECT_EQ(bonusOnly.GetRewardStatus(std::make_shared<ItemReward>()), nullptr);
    EXPECT_THROW(bonusOnly.TryReceive(nullptr), std::invalid_argument);
    // Two handlers for one reward class are rejected while the service is being constructed.
    EXPECT_THROW(game::RewardsService(t.registry, {std::make_shared<NamedHandler<BonusReward>>("a", &served),
                                                   std::make_shared<NamedHandler<BonusReward>>("b", &served)}),
                 std::invalid_argument);
}

TEST_F(EconomyTest, ItemPricesArePaidFromTheInventoryOnlyWhenItHoldsEnough) {
    StartEconomy();
    InventoryManager& inventory = Get<InventoryManager>();

    EXPECT_FALSE(Pay("Money", 101));
    EXPECT_FALSE(Pay("MachineGun", 0));  // never owned, even at no cost
    // The count stands at 1 after two refused payments, and each accepted one saves.
    EXPECT_EQ(Writes("Inventory"), 1);
    EXPECT_TRUE(Pay("Money", 0));  // removes nothing, and still saves
    EXPECT_EQ(Writes("Inventory"), 2);
    // Paying exactly what is held is allowed. The item then stays in the inventory with an amount
    // of 0 instead of being removed, so it still counts as contained.
    EXPECT_TRUE(Pay("Money", 100));
    EXPECT_TRUE(inventory.ContainsItem("Money"));
    EXPECT_EQ(inventory.GetItem("Money")->AmountValue(), 0);
    EXPECT_THROW(Get<game::PurchasesManager>().TryPurchase(nullptr), std::invalid_argument);

    // The same service through its interface and its own class.
    EXPECT_EQ(&Get<game::IPurchasesService>(), &Get<game::PurchasesService>());
}

TEST_F(EconomyTest, AnItemRewardAddsToTheInventory) {
    StartEconomy();
    EXPECT_TRUE(Get<game::RewardsManager>().TryReceive(std::make_shared<ItemReward>("Money", 40)).Result());
    EXPECT_EQ(Get<InventoryManager>().GetItem("Money")->AmountValue(), 140);
    EXPECT_EQ(&Get<game::IRewardsService>(), &Get<game::RewardsService>());
}

TEST_F(EconomyTest, ItemRewardsAndItemRecordsAreAuthoredWithTheirIcons) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::create_directories(content / "Items");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the catalogue reads it.
    std::ofstream(content / "Prize.asset.json") << R"({"$type": "Tests.RewardAsset", "_reward":
        {"$type": "ItemReward", "_itemDataId": "Money", "_amount": 50, "_icon": {"source": "Sprites/UI/Coin.svg"}}})";
    std::ofstream(content / "Items" / "Medal.asset.json") << R"({"$type": "ItemData", "_attributes": {
        "StaticsTag": [{"$type": "IdAttribute", "_value": "Medal"}],
        "ParametersTag": [{"$type": "SpriteAttribute",
                           "_value": {"source": "Sprites/UI/Star.svg", "border": [1, 2, 3, 4]}}]}})";
    engine::AssetCatalogue catalogue(t.world, content);

    // Assets are named by their path below the content folder, without the ".asset.json" ending.
    const auto prize = catalogue.LoadAssetNowAs<RewardAsset>("Prize");
    // The field is typed as the interface; the cast shows that the nested "$type" chose the
    // concrete class.
    const auto* reward = dynamic_cast<const ItemReward*>(prize->_reward.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Amount(), 50);
    EXPECT_EQ(reward->Icon(), (engine::ui::Sprite{"Sprites/UI/Coin.svg"}));

    const auto medal = catalogue.LoadAssetNowAs<game::ItemData>("Items/Medal");
    // The id comes from the IdAttribute in the asset, not from its path, which also has the folder
    // in it.
    EXPECT_EQ(medal->Id(), "Medal");
    const auto icon = medal->GetAttribute<game::ParametersTag, game::SpriteAttribute>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Value(), (engine::ui::Sprite{"Sprites/UI/Star.svg", {1, 2, 3, 4}}));
}

class RewardPartTest : public EconomyTest {
protected:
    // Returns the controller without injecting it, so a test can choose when that happens. Level 1
    // has no part here; levels 2 and 3 name one each.
    game::RewardPartController& MakeController() {
        engine::SceneObject& workshop = t.Make("Workshop");
        auto& controller = static_cast<game::RewardPartController&>(
            workshop.AddComponent(t.registry.Get<game::RewardPartController>()));
        controller.RewardParts().Set("2", "MachineGun");
        controller.RewardParts().Set("3", "RocketLauncher");
        return controller;
    }
    // Asks for the reward of the current level and allows one step for the task to finish. The
    // controller must have been injected already, or the task would still be waiting.
    std::shared_ptr<game::ItemData> Reward(game::RewardPartController& controller) {
        engine::Task<std::shared_ptr<game::ItemData>> task = controller.TryReward();
        t.Step();
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
};

TEST_F(RewardPartTest, ALevelsPartIsGrantedOnceAndUnlocksTheLeftHand) {
    StartEconomy();
    game::RewardPartController& controller = MakeController();
    engine::Task<std::shared_ptr<game::ItemData>> early = controller.TryReward();
    t.Step(3);
    EXPECT_FALSE(early.IsDone());  // waits for its injection
    container->InjectSceneObject(controller.Object());
    t.Step();
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Result(), nullptr);  // level 1 names no part
    EXPECT_FALSE(database->Contain("LeftHand"));

    // Moves from level 1 to level 2, whose key "2" names the MachineGun.
    Get<game::LevelsManager>().IncreaseLevel();
    const std::shared_ptr<game::ItemData> part = Reward(controller);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Id(), "MachineGun");
    EXPECT_EQ(Get<InventoryManager>().GetItem("MachineGun")->AmountValue(), 1);
    // An empty record that exists means the left hand is unlocked but holds no weapon; before the
    // grant there was no record at all.
    EXPECT_EQ(Record("LeftHand"), "");
    EXPECT_EQ(Reward(controller), nullptr);  // owned already
    EXPECT_EQ(Get<InventoryManager>().GetItem("MachineGun")->AmountValue(), 1);
}

TEST_F(RewardPartTest, ALaterPartKeepsTheWeaponChosenForTheLeftHand) {
    StartEconomy();
    game::RewardPartController& controller = MakeController();
    container->InjectSceneObject(controller.Object());
    Get<game::LevelsManager>().IncreaseLevel();
    ASSERT_NE(Reward(controller), nullptr);
    // Replaces the empty record left by the first grant, so the next grant meets a slot that is
    // already filled.
    game::EquipmentRecords::Choose(*database, game::EquipmentRecords::LeftHand, "MachineGun");

    // Level 3 grants the RocketLauncher. Granting it unlocks the left hand again, which must leave
    // an existing record alone.
    Get<game::LevelsManager>().IncreaseLevel();
    ASSERT_NE(Reward(controller), nullptr);
    EXPECT_EQ(Record("LeftHand"), "MachineGun");
    EXPECT_EQ(Get<InventoryManager>().GetItem("RocketLauncher")->AmountValue(), 1);
}

TEST_F(RewardPartTest, APartThatTheCatalogueLacksFailsTheTaskAndGrantsNothing) {
    StartEconomy();
    game::RewardPartController& controller = MakeController();
    // Set for the starting level, so the unknown part is met without raising the level.
    controller.RewardParts().Set("1", "Unknown");
    container->InjectSceneObject(controller.Object());
    engine::Task<std::shared_ptr<game::ItemData>> task = controller.TryReward();
    // The failure is held in the task, already done without a step, and is thrown only when
    // Result() is read.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    EXPECT_FALSE(database->Contain("LeftHand"));
    // Only the initial Money is there, so the failed grant left no item behind.
    EXPECT_EQ(Get<InventoryManager>().Items().size(), 1u);
}

class EquipmentRecordsTest : public progression_testing::StoreTest {};

TEST_F(EquipmentRecordsTest, SlotsShowTheirDefaultsWithoutWritingAndTheLeftHandUnlocksOnceWithoutAWeapon) {
    namespace records = game::EquipmentRecords;
    Start({});
    EXPECT_EQ(records::Shown(*database, records::RightHand), "Cannon");
    EXPECT_EQ(records::Shown(*database, records::Body), "BodyLight");
    EXPECT_EQ(records::Shown(*database, records::LeftHand), "");
    // Showing a default must not store it: a slot has a record only after a choice or an unlock.
    EXPECT_FALSE(database->Contain(records::RightHand));
    EXPECT_FALSE(database->Contain(records::Body));
    EXPECT_FALSE(records::IsLeftHandUnlocked(*database));

    records::UnlockLeftHand(*database);
    EXPECT_TRUE(records::IsLeftHandUnlocked(*database));
    records::Choose(*database, records::RightHand, "RailGun");
    records::Choose(*database, records::LeftHand, "MachineGun");
    records::UnlockLeftHand(*database);  // unlocked already: the choice stays

    // Starting again shows that the choices come back from what was saved. The body slot was never
    // chosen, so it still has no record afterwards.
    Start({});
    EXPECT_EQ(records::Shown(*database, records::RightHand), "RailGun");
    EXPECT_EQ(records::Shown(*database, records::LeftHand), "MachineGun");
    EXPECT_EQ(Record("LeftHand"), "MachineGun");
    EXPECT_FALSE(database->Contain(records::Body));
}

}  // namespace
