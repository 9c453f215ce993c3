// The shipped game over a saves folder whose records are damaged: with a readable previous generation it goes on from
// that, with both generations damaged from the configured defaults; every damaged text is kept beside its record, and
// each record is whole again before the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "game/combat/weapons/EquipmentSpawners.h"
#include "game/core/app/GameScope.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestsManager.h"
#include "support/LogCapture.h"
#include "support/ShippedGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ShippedGame;

const std::vector<std::string> Keys = {"Inventory", "Tokens",    "Upgrades", "Levels",
                                       "Quests",    "RightHand", "LeftHand", "Body"};

// The kinds of damage a record meets, each made from the record's own text.
struct Damage {
    const char* name;
    std::string (*make)(const std::string& text);
};
const Damage Damages[] = {
    {"cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"zeros", [](const std::string& text) { return std::string(text.size() + 1, '\0'); }},
    {"deep nesting", [](const std::string&) { return std::string(100000, '[') + std::string(100000, ']'); }},
    {"the wrong shape", [](const std::string&) { return std::string(R"("RailGun")"); }},
    {"a class that is not registered",
     [](const std::string&) {
         return std::string(R"({"$type":"Nowhere.Thing, GameLogic","$values":[{"$type":"Nowhere.Thing, GameLogic"}]})");
     }},
};

class RecordRecovery : public ::testing::Test {
protected:
    // Starts the game over `folder` and steps it to the workshop of its level.
    static void Start(ShippedGame& game, const fs::path& folder) {
        fs::copy(folder, game.saves.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ASSERT_TRUE(game.PlayToWorkshop());
    }
    template <class T>
    static T& Get(ShippedGame& game) {
        return game.Find<game::GameScope>()->GetResolver().Resolve<T>();
    }
    // The ids that the hands' spawners hold (in name order, none for an empty hand) and the body's.
    struct Equipment {
        std::vector<std::string> hands;
        std::string body;
    };
    static Equipment Spawned(ShippedGame& game) {
        Equipment equipment;
        for (engine::Scene* scene : game.world.Scenes())
            for (engine::SceneObject* root : scene->Roots()) {
                for (auto* spawner : root->GetComponentsInChildren<game::WeaponSpawner>(true))
                    if (!spawner->CurrentId().empty()) equipment.hands.push_back(spawner->CurrentId());
                for (auto* spawner : root->GetComponentsInChildren<game::BodySpawner>(true))
                    equipment.body = spawner->CurrentId();
            }
        std::sort(equipment.hands.begin(), equipment.hands.end());
        return equipment;
    }
    // The texts kept beside a record as unreadable.
    static std::vector<std::string> Kept(const fs::path& folder, const std::string& key) {
        std::vector<std::string> texts;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(key + ".database.unreadable-"))
                texts.push_back(Text(entry.path()));
        return texts;
    }
    static std::int32_t Amount(ShippedGame& game, const std::string& id) {
        const std::shared_ptr<game::Item> item = Get<game::InventoryManager>(game).GetItem(id);
        return item ? item->AmountValue() : -1;
    }
    static std::string Text(const fs::path& file) { return engine::Files::ReadAll(file).value_or("(absent)"); }

    // A saves folder with two generations of every record: the older one with 1150 money, level 2, the cannon's
    // second step, a quest begun and the rail gun, machine gun and medium armour chosen; the newer one further on.
    void SetUp() override {
        prepared = fs::temp_directory_path() / ("ironstride-recovery-" + std::to_string(::getpid()));
        fs::remove_all(prepared);
        ShippedGame game;
        fs::create_directories(prepared);
        ASSERT_NO_FATAL_FAILURE(Start(game, prepared));
        auto& database = Get<game::DatabaseManager>(game);
        const auto generation = [&](int money, const char* upgrade, const char* token, const char* right,
                                    const char* left, const char* body) {
            if (money) Get<game::InventoryManager>(game).AddItem("Money", money);
            Get<game::LevelsManager>(game).IncreaseLevel();
            ASSERT_TRUE(Get<game::UpgradeManager>(game).TryUpgrade(upgrade));
            Get<game::TokensManager>(game).RegisterToken(token, 1);
            database.Provide("RightHand", right);
            database.Provide("LeftHand", left);
            database.Provide("Body", body);
            database.Flush();
        };
        generation(1000 + 100, "Cannon", "GameStarted", "RailGun", "MachineGun", "BodyMedium");  // 150 + 1100 - 100
        for (const std::string& key : Keys) older[key] = Text(game.saves.path / (key + ".database"));
        // Each record written once more (the inventory by the payment): the older generation becomes the previous.
        generation(0, "MachineGun", "FirstMissionDone", "RocketLauncher", "RailGun", "BodyHeavy");
        for (const std::string& key : Keys) {
            ASSERT_EQ(Text(game.saves.path / (key + ".database.previous")), older[key]) << key;
            ASSERT_NE(Text(game.saves.path / (key + ".database")), older[key]) << key;
        }
        fs::copy(game.saves.path, prepared, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(prepared); }

    fs::path prepared;
    std::map<std::string, std::string> older;
};

TEST_F(RecordRecovery, EachDamagedRecordGoesOnFromItsPreviousGenerationAndIsKeptBesideIt) {
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.name);
        const fs::path folder = prepared.string() + "-" + std::string(damage.name);
        fs::copy(prepared, folder);
        std::map<std::string, std::string> damaged;
        for (const std::string& key : Keys) {
            damaged[key] = damage.make(Text(folder / (key + ".database")));
            engine::Files::WriteAllAtomic(folder / (key + ".database"), damaged[key]);
        }
        testing_support::LogCapture log;
        {
            ShippedGame game;
            ASSERT_NO_FATAL_FAILURE(Start(game, folder));
            fs::remove_all(folder);
            EXPECT_EQ(Amount(game, "Money"), 1150);
            EXPECT_EQ(Get<game::LevelsManager>(game).CurrentLevel(), 2);
            EXPECT_EQ(Get<game::UpgradeManager>(game).GetUpgradeData("Cannon")->Id(), "Cannon2");
            EXPECT_EQ(Get<game::UpgradeManager>(game).GetUpgradeData("MachineGun")->Id(), "MachineGun1");
            EXPECT_TRUE(Get<game::QuestsManager>(game).GetQuest("FirstMission")->IsActivated());
            EXPECT_EQ(Get<game::TokensManager>(game).GetTokenAmount("FirstMissionDone"), 0);
            EXPECT_FALSE(Get<game::QuestsManager>(game).GetQuest("Veteran")->IsActivated());
            const Equipment spawned = Spawned(game);
            EXPECT_EQ(spawned.body, "BodyMedium");
            EXPECT_EQ(spawned.hands, (std::vector<std::string>{"MachineGun", "RailGun"}));

            Get<game::DatabaseManager>(game).Flush();
            for (const std::string& key : Keys) {
                SCOPED_TRACE(key);
                // The older generation is the record again; a record that the start wrote since (the inventory,
                // by the level's part reward) has pushed it into the previous generation.
                const std::string record = Text(game.saves.path / (key + ".database"));
                const std::string previous = Text(game.saves.path / (key + ".database.previous"));
                EXPECT_TRUE(record == older[key] || previous == older[key]) << record;
                EXPECT_EQ(Kept(game.saves.path, key), std::vector<std::string>{damaged[key]});
                EXPECT_EQ(log.CountErrors("\"" + key + "\" cannot be read"), 1);
            }
            EXPECT_EQ(log.CountErrors("goes on from its previous generation"), static_cast<int>(Keys.size()));
            EXPECT_EQ(log.Errors().size(), Keys.size()) << log.Errors().back();
        }
    }
}

TEST_F(RecordRecovery, WithBothGenerationsDamagedEachRecordGoesOnFromItsConfiguredDefaults) {
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.name);
        const fs::path folder = prepared.string() + "-" + std::string(damage.name);
        fs::copy(prepared, folder);
        std::map<std::string, std::vector<std::string>> damaged;
        for (const std::string& key : Keys)
            for (const std::string& file : {key + ".database", key + ".database.previous"}) {
                damaged[key].push_back(damage.make(Text(folder / file)));
                engine::Files::WriteAllAtomic(folder / file, damaged[key].back());
            }
        testing_support::LogCapture log;
        {
            ShippedGame game;
            ASSERT_NO_FATAL_FAILURE(Start(game, folder));
            fs::remove_all(folder);
            // The configured money, the cannon and the light armour, owned and in place; the left hand stays
            // unlocked, without a weapon.
            EXPECT_EQ(Amount(game, "Money"), 150);
            EXPECT_EQ(Amount(game, "Cannon"), 1);
            EXPECT_EQ(Amount(game, "BodyLight"), 1);
            EXPECT_EQ(Get<game::LevelsManager>(game).CurrentLevel(), 1);
            EXPECT_EQ(Get<game::UpgradeManager>(game).GetUpgradeData("Cannon")->Id(), "Cannon1");
            EXPECT_FALSE(Get<game::QuestsManager>(game).GetQuest("FirstMission")->IsActivated());
            const Equipment spawned = Spawned(game);
            EXPECT_EQ(spawned.body, "BodyLight");
            EXPECT_EQ(spawned.hands, std::vector<std::string>{"Cannon"});

            Get<game::DatabaseManager>(game).Flush();
            for (const std::string& key : Keys) {
                SCOPED_TRACE(key);
                EXPECT_EQ(log.CountErrors("\"" + key + "\" cannot be read"), 1);
                // Both damaged texts kept (the same text once); the record whole again.
                const std::vector<std::string> kept = Kept(game.saves.path, key);
                for (const std::string& text : damaged[key])
                    EXPECT_NE(std::find(kept.begin(), kept.end(), text), kept.end());
                const std::string record = Text(game.saves.path / (key + ".database"));
                if (key == "RightHand" || key == "Body" || key == "LeftHand")
                    EXPECT_EQ(record, key == "RightHand" ? "Cannon" : key == "Body" ? "BodyLight" : "");
                else
                    EXPECT_TRUE(nlohmann::json::accept(record)) << record;
            }
            EXPECT_EQ(log.CountErrors("goes on from its configured defaults"), static_cast<int>(Keys.size()));
            EXPECT_EQ(log.Errors().size(), Keys.size()) << log.Errors().back();
        }
    }
}

}  // namespace
