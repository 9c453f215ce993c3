/*
 * Drives the item catalogue and the inventory through full starts against stored records, and
 * checks what they hold, announce and save. A test first shapes the shared config objects, and
 * StartInventory then passes them to the installers, starts them and subscribes the fixture to the
 * two item events. Changes go through the returned manager, and the assertions compare its items
 * with the event list, the stored text and the write counter. Configs and records outlive a start,
 * so calling StartInventory again within a test acts as a restart over the same data.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "game/progression/ProgressionData.h"
#include "game/progression/StoreFixture.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"

namespace {

using game::InventoryManager;
using game::Item;
using game::ItemsManager;
using progression_testing::InitialItem;
using progression_testing::InventoryType;
using progression_testing::ItemRecord;
using progression_testing::ItemText;

class InventoryTest : public progression_testing::StoreTest {
protected:
    InventoryTest() {
        // "Rocket" is absent from these three ids, which is why the tests below can use it as an
        // id the catalogue does not know.
        items->ItemsDatas() = {ItemRecord("Money"), ItemRecord("Cannon"), ItemRecord("MachineGun")};
        inventory->SetInventoryDatabaseKey("Inventory");
    }
    // The installers share the fixture's config objects, so a config edit counts for the next
    // start only if it is made before this call. Subscribing comes after Start, so items seeded
    // during the start leave nothing in the event list.
    InventoryManager& StartInventory() {
        auto itemsInstaller = std::make_shared<game::ItemsManagerInstaller>();
        itemsInstaller->_itemsConfig = items;
        auto inventoryInstaller = std::make_shared<game::InventoryManagerInstaller>();
        inventoryInstaller->_inventoryConfig = inventory;
        Start({itemsInstaller, inventoryInstaller});
        InventoryManager& manager = Get<InventoryManager>();
        manager.OnItemAdded().Subscribe(this, &InventoryTest::Added);
        manager.OnItemRemoved().Subscribe(this, &InventoryTest::Removed);
        return manager;
    }
    // An event is written as sign, id and amount with no separator, so adding 90 money reads
    // "+Money90". The amount is the one announced, not the new total.
    void Added(const std::string& id, std::int32_t amount) { events.push_back("+" + id + std::to_string(amount)); }
    void Removed(const std::string& id, std::int32_t amount) { events.push_back("-" + id + std::to_string(amount)); }

public:
    std::shared_ptr<game::ItemsConfig> items = std::make_shared<game::ItemsConfig>();
    std::shared_ptr<game::InventoryConfig> inventory = std::make_shared<game::InventoryConfig>();
    // Nothing clears this list, so it keeps growing across several starts in one test.
    std::vector<std::string> events;
};

TEST_F(InventoryTest, TheCatalogueFindsRecordsByTheirExactIdAndItemsCopyIt) {
    auto money = ItemRecord("Money");
    items->ItemsDatas() = {money, std::make_shared<game::ItemData>(), ItemRecord("Cannon")};  // one without an id
    auto installer = std::make_shared<game::ItemsManagerInstaller>();
    installer->_itemsConfig = items;
    Start({installer});
    const ItemsManager& catalogue = Get<ItemsManager>();

    EXPECT_EQ(catalogue.GetItemData("Money"), money);
    // Lookup is case-sensitive, and a miss gives null instead of throwing.
    EXPECT_EQ(catalogue.GetItemData("money"), nullptr);
    // The record without an id must not be reachable through the empty id either.
    EXPECT_EQ(catalogue.GetItemData(""), nullptr);
    EXPECT_EQ(catalogue.GetItemData("Rocket"), nullptr);

    // Both items are built from a raw pointer to the same record, which the local shared pointer
    // keeps alive. They share the id but each makes its own unique id.
    Item first(money.get(), 3);
    Item second(money.get());
    EXPECT_EQ(first.Id(), "Money");
    EXPECT_EQ(second.Id(), "Money");
    EXPECT_EQ(first.AmountValue(), 3);
    EXPECT_NE(first.UniqueId(), second.UniqueId());
    // The pattern is a lower-case version 4 UUID: the third group starts with 4, and the fourth
    // with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(first.UniqueId(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));

    // Neither setter changes a unique id once made.
    const std::string made = first.UniqueId();
    auto uniqueId = first.GetAttribute<game::DynamicsTag, game::UniqueIdAttribute>();
    uniqueId->SetValue(std::string("other"));
    uniqueId->SetInstance(second.GetAttribute<game::DynamicsTag, game::UniqueIdAttribute>().get());
    EXPECT_EQ(first.UniqueId(), made);

    // Without a record: only the amount and the unique id.
    Item bare(nullptr, 5);
    EXPECT_FALSE(bare.Id());
    // Attributes are grouped by tag. The amount and the unique id both sit under the dynamics tag,
    // so two attributes give a size of 1.
    EXPECT_EQ(bare.Attributes().size(), 1u);
}

TEST_F(InventoryTest, ARepeatedIdInTheCatalogueStopsItFromBeingMade) {
    // The constructor already listed "Cannon" once, so this makes the second record with that id.
    items->ItemsDatas().push_back(ItemRecord("Cannon"));
    auto installer = std::make_shared<game::ItemsManagerInstaller>();
    installer->_itemsConfig = items;
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks only the type, so the inner handler inspects the message for
                // the repeated id and rethrows. Without the rethrow the outer check would see no
                // exception and fail.
                Start({installer});
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("\"Cannon\""), std::string::npos);
                throw;
            }
        },
        std::exception);
}

TEST_F(InventoryTest, TheFirstStartSeedsTheInitialItemsAndSavesTheirRecordOnce) {
    inventory->InitialItems() = {InitialItem("Money", 300), InitialItem("Rocket", 2), InitialItem("Cannon", 1)};
    InventoryManager& manager = StartInventory();

    ASSERT_EQ(manager.Items().size(), 3u);
    EXPECT_EQ(manager.GetItem("Money")->AmountValue(), 300);
    EXPECT_FALSE(manager.GetItem("Rocket")->Id());  // not in the catalogue: an item without an id attribute
    // Entries follow the order of the configuration, not the alphabet: Cannon comes last. Rocket
    // keeps its map key although its saved item has no id block. The unique ids are new on each
    // run, so the expected text takes them from the live items.
    EXPECT_EQ(Record("Inventory"), "{" + std::string(InventoryType) + R"(,"Money":)" +
                                       ItemText("Money", 300, manager.GetItem("Money")->UniqueId()) + R"(,"Rocket":)" +
                                       ItemText("", 2, manager.GetItem("Rocket")->UniqueId()) + R"(,"Cannon":)" +
                                       ItemText("Cannon", 1, manager.GetItem("Cannon")->UniqueId()) + "}");
    // Three seeded items still make a single write, so seeding saves once at the end and not per
    // item.
    EXPECT_EQ(Writes("Inventory"), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(InventoryTest, AnEmptyConfigurationSavesARecordOfItsTypeAlone) {
    StartInventory();
    EXPECT_EQ(Record("Inventory"), "{" + std::string(InventoryType) + "}");

    // Read back, it is not seeded again, even though it holds no item.
    inventory->InitialItems() = {InitialItem("Money", 300)};
    // What decides about seeding is whether a record exists, not whether it holds items. The 300
    // money configured since then is therefore ignored.
    InventoryManager& again = StartInventory();
    EXPECT_TRUE(again.Items().empty());
    EXPECT_EQ(Writes("Inventory"), 1);
}

TEST_F(InventoryTest, AddingAndRemovingLookOnlyAtTheItemOfTheirIdAndSaveEachChange) {
    inventory->InitialItems() = {InitialItem("Money", 10), InitialItem("Cannon", 500)};
    InventoryManager& manager = StartInventory();
    int amountEvents = 0;
    struct Counter {
        int* n;
        void Count(game::IAttribute&) { ++*n; }
    } counter{&amountEvents};
    manager.GetItem("Money")->Amount()->OnChanged().Subscribe(&counter, &Counter::Count);

    EXPECT_FALSE(manager.ContainsItem("Money", 100));
    manager.RemoveItem("Money", 100);  // the 500 of another item do not count
    manager.RemoveItem("Rocket", 0);   // never owned
    // The one write is the seeding. A removal that is refused neither saves nor announces
    // anything, which is why the event list below has no entry for these two calls.
    EXPECT_EQ(Writes("Inventory"), 1);

    manager.AddItem("Money", 0);  // no amount change, but announced and saved
    EXPECT_EQ(amountEvents, 0);
    EXPECT_EQ(Writes("Inventory"), 2);
    // 10 + 90 = 100, just enough for the removal that follows.
    manager.AddItem("Money", 90);
    EXPECT_EQ(amountEvents, 1);
    manager.RemoveItem("Money", 100);  // spent down to 0: the entry stays
    EXPECT_TRUE(manager.ContainsItem("Money"));
    EXPECT_FALSE(manager.ContainsItem("Money", 1));
    EXPECT_EQ(manager.GetItem("Money")->AmountValue(), 0);
    // An id not owned so far gets a new entry, built from its catalogue record, so the item
    // carries its id.
    manager.AddItem("MachineGun", 1);
    EXPECT_EQ(manager.GetItem("MachineGun")->Id(), "MachineGun");
    EXPECT_EQ(events, (std::vector<std::string>{"+Money0", "+Money90", "-Money100", "+MachineGun1"}));
    // Money at 0 is still written, in its old place, and the new MachineGun goes to the end.
    EXPECT_EQ(Record("Inventory"), "{" + std::string(InventoryType) + R"(,"Money":)" +
                                       ItemText("Money", 0, manager.GetItem("Money")->UniqueId()) + R"(,"Cannon":)" +
                                       ItemText("Cannon", 500, manager.GetItem("Cannon")->UniqueId()) +
                                       R"(,"MachineGun":)" +
                                       ItemText("MachineGun", 1, manager.GetItem("MachineGun")->UniqueId()) + "}");
}

TEST_F(InventoryTest, MoneyStopsAtTheTopOfItsRangeInsteadOfWrappingNegative) {
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    inventory->InitialItems() = {InitialItem("Money", top - 10)};
    InventoryManager& manager = StartInventory();
    // The start value is 2147483637, so only 10 of the 250 fit and the amount stops at 2147483647.
    manager.AddItem("Money", 250);
    EXPECT_EQ(manager.GetItem("Money")->AmountValue(), top);
    // Adding to an amount already at the limit leaves it there; a wrapped 32-bit sum would be -2.
    manager.AddItem("Money", top);
    EXPECT_EQ(manager.GetItem("Money")->AmountValue(), top);
    EXPECT_TRUE(manager.ContainsItem("Money", top));
}

TEST_F(InventoryTest, ALaterStartRestoresEveryItemWithItsUniqueIdAndSavesNothing) {
    inventory->InitialItems() = {InitialItem("Money", 300)};
    InventoryManager& first = StartInventory();
    first.AddItem("MachineGun", 1);
    const std::string money = first.GetItem("Money")->UniqueId();
    const std::string gun = first.GetItem("MachineGun")->UniqueId();
    const std::string saved = Record("Inventory");
    EXPECT_EQ(saved, "{" + std::string(InventoryType) + R"(,"Money":)" + ItemText("Money", 300, money) +
                         R"(,"MachineGun":)" + ItemText("MachineGun", 1, gun) + "}");

    // The second pass starts from what the first one left, so a restart that altered the record
    // would show here.
    for (int run = 0; run < 2; ++run) {
        InventoryManager& again = StartInventory();
        EXPECT_EQ(again.GetItem("Money")->UniqueId(), money);
        EXPECT_EQ(again.GetItem("MachineGun")->UniqueId(), gun);
        EXPECT_EQ(again.GetItem("Money")->AmountValue(), 300);
    }
    EXPECT_EQ(Record("Inventory"), saved);
    // The two writes are the seeding and the added MachineGun; the restarts add none.
    EXPECT_EQ(Writes("Inventory"), 2);
}

TEST_F(InventoryTest, AnEmptyOrNullRecordLeavesTheInventoryEmptyWithoutSeedingOrSaving) {
    inventory->InitialItems() = {InitialItem("Money", 300)};
    // The last text shows that white space around null makes no difference. If one of these
    // counted as a missing record, the 300 money would appear.
    for (const char* text : {"", "null", " null\n"}) {
        SCOPED_TRACE(text);
        WriteRecord("Inventory", text);
        InventoryManager& manager = StartInventory();
        EXPECT_TRUE(manager.Items().empty());
        EXPECT_EQ(Record("Inventory"), text);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(InventoryTest, AnUnreadableRecordIsKeptBesideItAndTheInventoryGoesOnFromItsPreviousGenerationElseItsDefaults) {
    inventory->InitialItems() = {InitialItem("Money", 300)};
    // This is well-formed JSON with a null where an item belongs, so a record can be unreadable
    // without a syntax error.
    const std::string damaged = "{" + std::string(InventoryType) + R"(,"Money":null})";
    WriteRecord("Inventory", damaged);
    InventoryManager& seeded = StartInventory();

    // No previous generation exists yet, so the configured items are seeded.
    ASSERT_EQ(seeded.Items().size(), 1u);
    EXPECT_EQ(seeded.GetItem("Money")->AmountValue(), 300);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("\"Inventory\""), std::string::npos);
    EXPECT_NE(log.Errors()[0].find("configured defaults"), std::string::npos);
    EXPECT_EQ(engine::Files::ReadAll(folder / "Inventory.database.unreadable-1"), damaged);
    seeded.AddItem("Money", 5);  // the seeded record becomes the previous generation
    EXPECT_EQ(engine::Files::ReadAll(folder / "Inventory.database.unreadable-1"), damaged);

    // Damaged again: the previous generation, 300, stands in for it, and is the record once more.
    database->Flush();
    // The current record now holds 305 and the previous one 300. The file is read straight from
    // disk, so the flush has to come first.
    const std::string previous = engine::Files::ReadAll(folder / "Inventory.database.previous").value_or("");
    // The first 20 characters end in the middle of the JSON, so this time the syntax itself is
    // broken.
    WriteRecord("Inventory", damaged.substr(0, 20));
    // Clearing the log lets the count of 1 below stand for the second recovery alone.
    log.Clear();
    InventoryManager& recovered = StartInventory();
    EXPECT_EQ(recovered.GetItem("Money")->AmountValue(), 300);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("previous generation"), std::string::npos);
    // The number in the name goes up, so the copy kept earlier is not overwritten.
    EXPECT_EQ(engine::Files::ReadAll(folder / "Inventory.database.unreadable-2"), damaged.substr(0, 20));
    // Recovery puts the previous text back as the current record and leaves the previous file as
    // it was. The 5 money added last is lost.
    EXPECT_EQ(Record("Inventory"), previous);
    EXPECT_EQ(engine::Files::ReadAll(folder / "Inventory.database.previous"), previous);
}

}  // namespace
