/*
 * Buys steps on upgrade roads with money from a real inventory and checks the step reached, the
 * money left and the saved record. The setup wires items, inventory, purchases and upgrades into
 * one container, because a purchase passes through all of them. Tests change the configs or write
 * a record first and start afterwards, since the start is what reads them. Starting again in the
 * same test keeps the folder, so it continues from the saved state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/progression/ProgressionData.h"
#include "game/progression/StoreFixture.h"
#include "game/progression/economy/PurchasesService.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"

namespace {

using game::UpgradeManager;
using progression_testing::InitialItem;
using progression_testing::ItemRecord;
using progression_testing::UpgradeStep;

// The type marker that opens the saved map. The tests put the braces and the roads around it to
// build the exact text of a record.
constexpr const char* UpgradesType = R"("$type":"Map[string]")";

class UpgradesTest : public progression_testing::StoreTest {
protected:
    UpgradesTest() {
        items->ItemsDatas() = {ItemRecord("Money")};
        inventory->SetInventoryDatabaseKey("Inventory");
        // Enough for both paid Cannon steps: 250 - 100 - 100 leaves 50.
        inventory->InitialItems() = {InitialItem("Money", 250)};
        upgrades->SetUpgradeDatabaseKey("Upgrades");
        // The second value is the step's price in money. The first step of a road is where the
        // player starts, so its 0 is never charged here.
        upgrades->UpgradeDatas().Set("Cannon", {UpgradeStep("C1", 0), UpgradeStep("C2", 100), UpgradeStep("C3", 100)});
        // The -1 marks a step without a price, which cannot be bought, unlike a price of 0.
        upgrades->UpgradeDatas().Set("BodyLight", {UpgradeStep("B1", 0), UpgradeStep("B2", -1)});
        upgrades->StartingUpgrades().Set("Cannon", "C1");
        upgrades->StartingUpgrades().Set("BodyLight", "B1");
    }
    // Starts or restarts the game with all four installers and returns the new manager. Any
    // manager from an earlier call is gone afterwards.
    UpgradeManager& StartUpgrades() {
        auto itemsInstaller = std::make_shared<game::ItemsManagerInstaller>();
        itemsInstaller->_itemsConfig = items;
        auto inventoryInstaller = std::make_shared<game::InventoryManagerInstaller>();
        inventoryInstaller->_inventoryConfig = inventory;
        auto purchases = std::make_shared<game::PurchasesServiceInstaller>();
        purchases->_priceHandlers = {std::make_shared<game::ItemPriceHandler>()};
        auto upgradeInstaller = std::make_shared<game::UpgradeManagerInstaller>();
        upgradeInstaller->_upgradeConfig = upgrades;
        Start({purchases, itemsInstaller, inventoryInstaller, std::make_shared<game::PurchasesManagerInstaller>(),
               upgradeInstaller});
        // Injection needs the built container, so it can only follow the start, and it must come
        // before the first purchase.
        container->Inject(*purchases);
        UpgradeManager& manager = Get<UpgradeManager>();
        manager.OnUpgraded().Subscribe(this, &UpgradesTest::Upgraded);
        return manager;
    }
    void Upgraded() { ++upgradedEvents; }
    // Needs a started container and a Money item in the inventory, since the item found is used
    // unchecked.
    std::int32_t Money() { return Get<game::InventoryManager>().GetItem("Money")->AmountValue(); }

public:
    std::shared_ptr<game::ItemsConfig> items = std::make_shared<game::ItemsConfig>();
    std::shared_ptr<game::InventoryConfig> inventory = std::make_shared<game::InventoryConfig>();
    std::shared_ptr<game::UpgradeConfig> upgrades = std::make_shared<game::UpgradeConfig>();
    int upgradedEvents = 0;
};

TEST_F(UpgradesTest, TheFirstStartSavesTheStartingStepsAndEachPurchaseMovesOneStepOn) {
    UpgradeManager& manager = StartUpgrades();
    EXPECT_EQ(Record("Upgrades"), "{" + std::string(UpgradesType) + R"(,"Cannon":"C1","BodyLight":"B1"})");
    EXPECT_EQ(manager.GetUpgradeData("Cannon")->Id(), "C1");
    EXPECT_EQ(manager.GetNextUpgradeData("Cannon")->Id(), "C2");

    EXPECT_TRUE(manager.TryUpgrade("Cannon"));
    EXPECT_EQ(Money(), 150);
    EXPECT_EQ(Record("Upgrades"), "{" + std::string(UpgradesType) + R"(,"Cannon":"C2","BodyLight":"B1"})");
    EXPECT_TRUE(manager.TryUpgrade("Cannon"));
    EXPECT_EQ(manager.GetUpgradeData("Cannon")->Id(), "C3");
    // The last step: nothing further to buy.
    EXPECT_EQ(manager.GetNextUpgradeData("Cannon"), nullptr);
    EXPECT_FALSE(manager.TryUpgrade("Cannon"));
    EXPECT_EQ(upgradedEvents, 2);
    EXPECT_EQ(Money(), 50);

    UpgradeManager& again = StartUpgrades();
    EXPECT_EQ(again.GetUpgradeData("Cannon")->Id(), "C3");
    // One write for the starting steps and one for each of the two purchases. Neither the refused
    // third try nor the restart saves.
    EXPECT_EQ(Writes("Upgrades"), 3);
}

TEST_F(UpgradesTest, AStepThatCannotBePaidOrHasNoPriceChangesNothing) {
    // Set before the start, which fills the inventory from it; 99 is one short of the 100 that C2
    // costs.
    inventory->InitialItems() = {InitialItem("Money", 99)};
    UpgradeManager& manager = StartUpgrades();
    EXPECT_FALSE(manager.TryUpgrade("Cannon"));     // 100 wanted
    EXPECT_FALSE(manager.TryUpgrade("BodyLight"));  // no price
    EXPECT_FALSE(manager.TryUpgrade("Rocket"));     // no road
    EXPECT_EQ(manager.GetUpgradeData("Cannon")->Id(), "C1");
    EXPECT_EQ(Money(), 99);
    EXPECT_EQ(upgradedEvents, 0);
    // The single write is that of the starting steps, so a refused upgrade does not touch the
    // file.
    EXPECT_EQ(Writes("Upgrades"), 1);
}

TEST_F(UpgradesTest, AReachedStepThatLeftItsRoadShowsTheFirstStepAndNoNextOne) {
    WriteRecord("Upgrades", "{" + std::string(UpgradesType) + R"(,"Cannon":"Retired","BodyLight":"B1"})");
    UpgradeManager& manager = StartUpgrades();
    EXPECT_EQ(manager.GetUpgradeData("Cannon")->Id(), "C1");
    // The fallback to C1 is for display only. With the reached step unknown there is no next one,
    // so the player cannot buy the road over again from its start.
    EXPECT_EQ(manager.GetNextUpgradeData("Cannon"), nullptr);
    EXPECT_FALSE(manager.TryUpgrade("Cannon"));
}

TEST_F(UpgradesTest, ARoadThatTheRecordLacksStartsFromItsStartingStepAndCanBeBought) {
    WriteRecord("Upgrades", "{" + std::string(UpgradesType) + R"(,"BodyLight":"B1"})");
    UpgradeManager& manager = StartUpgrades();
    EXPECT_EQ(manager.GetUpgradeData("Cannon")->Id(), "C1");
    EXPECT_EQ(manager.GetNextUpgradeData("Cannon")->Id(), "C2");
    // The starting step is filled in when asked for, not written to the record; the purchase below
    // is the first save.
    EXPECT_EQ(Writes("Upgrades"), 0);
    EXPECT_TRUE(manager.TryUpgrade("Cannon"));
    // Cannon now comes last because the purchase added it to a record that held only BodyLight.
    EXPECT_EQ(Record("Upgrades"), "{" + std::string(UpgradesType) + R"(,"BodyLight":"B1","Cannon":"C2"})");

    // An empty record: every road at its starting step, and nothing saved.
    WriteRecord("Upgrades", "");
    // The record check above already flushed the purchase, so the stop inside this start has no
    // waiting write that could replace the file just written by hand.
    UpgradeManager& fresh = StartUpgrades();
    EXPECT_EQ(fresh.GetNextUpgradeData("Cannon")->Id(), "C2");
    EXPECT_EQ(Record("Upgrades"), "");
}

}  // namespace
