// The game killed at random moments while it saves, and killed between keeping a record's previous generation and
// the rename of its new text: every record and every previous generation is left wholly as it was or wholly as last
// written, and the next start boots to the workshop with no error. IRONSTRIDE_KILLS sets the number of kills (30 by
// default); every third is one between the two renames.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/app/GameScope.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "support/LogCapture.h"
#include "support/ShippedGame.h"

namespace {

namespace fs = std::filesystem;
using game::DatabaseManager;
using testing_support::ShippedGame;

// A text that shows whether it is whole: its length, a body of that length, and a sum of the body.
std::string Checked(std::uint64_t seed, std::size_t size) {
    std::string body;
    body.reserve(size);
    std::minstd_rand random(static_cast<std::uint32_t>(seed + 1));
    for (std::size_t i = 0; i < size; ++i) body.push_back(static_cast<char>('a' + random() % 26));
    std::uint64_t sum = 0;
    for (char c : body) sum = sum * 31 + static_cast<unsigned char>(c);
    return std::to_string(size) + ":" + body + ":" + std::to_string(sum);
}
bool IsWhole(const std::string& text) {
    const auto first = text.find(':');
    const auto last = text.rfind(':');
    if (first == std::string::npos || last == first) return false;
    const std::string body = text.substr(first + 1, last - first - 1);
    if (std::to_string(body.size()) != text.substr(0, first)) return false;
    std::uint64_t sum = 0;
    for (char c : body) sum = sum * 31 + static_cast<unsigned char>(c);
    return std::to_string(sum) == text.substr(last + 1);
}

// The records whose text differs at each write below, so that a previous generation equal to its record shows a kill
// between the two renames.
bool Changing(std::string_view name) { return name.starts_with("Bulk") || name.starts_with("RightHand"); }

class StoreKills : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(Stash()); }

    static fs::path Stash() { return fs::temp_directory_path() / ("ironstride-kills-" + std::to_string(::getpid())); }

    // Starts the game over the stashed saves and steps it to the workshop of its level, with no error line.
    void Start(ShippedGame& game) {
        if (fs::exists(Stash()))
            fs::copy(Stash(), game.saves.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        testing_support::LogCapture log;
        ASSERT_TRUE(game.PlayToWorkshop());
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    // Keeps what the game saved for its next start.
    void StashSaves(ShippedGame& game) {
        fs::remove_all(Stash());
        fs::copy(game.saves.path, Stash());
    }

    // Every record and previous generation in the folder reads whole: JSON records parse, equipment holds an item
    // id, the bulky records carry their own check, and nothing was kept aside as unreadable. Answers whether a write
    // was cut short; `between` counts the keys whose previous generation is their record, as a kill between the two
    // renames leaves them.
    static bool ExpectWholeRecords(const fs::path& folder, int* between = nullptr) {
        bool cutShort = false;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".tmp") {  // a write cut short before its rename
                cutShort = true;
                continue;
            }
            const bool previous = name.ends_with(".database.previous");
            if (!previous && !name.ends_with(".database")) {
                ADD_FAILURE() << name;
                continue;
            }
            const std::string text = engine::Files::ReadAll(entry.path()).value_or("(unreadable)");
            const std::string key = name.substr(0, name.find(".database"));
            if (key.starts_with("Bulk"))
                EXPECT_TRUE(IsWhole(text)) << name << " is cut short at " << text.size();
            else if (key == "RightHand")
                EXPECT_TRUE(text == "Cannon" || text == "RailGun") << name << ": " << text;
            else if (key != "LeftHand" && key != "Body")
                EXPECT_TRUE(nlohmann::json::accept(text)) << name << ": " << text;
            if (previous && between && Changing(key) && engine::Files::ReadAll(folder / (key + ".database")) == text)
                ++*between;
        }
        return cutShort;
    }
};

TEST_F(StoreKills, AGameKilledWhileItSavesLeavesEveryRecordWholeAndStartsAgain) {
    const char* setting = std::getenv("IRONSTRIDE_KILLS");
    const int kills = setting ? std::atoi(setting) : 30;
    constexpr int KillsPerStart = 30;
    std::mt19937 random(std::random_device{}());
    int killed = 0;
    int cutShort = 0;
    int killedBetween = 0;
    while (killed < kills) {
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(Start(game));
        game::GameScope& scope = *game.Find<game::GameScope>();
        auto& database = scope.GetResolver().Resolve<game::DatabaseManager>();
        auto& inventory = scope.GetResolver().Resolve<game::InventoryManager>();
        auto& tokens = scope.GetResolver().Resolve<game::TokensManager>();
        // No writer thread is running when the process is forked.
        database.Flush();

        for (int round = 0; round < KillsPerStart && killed < kills; ++round, ++killed) {
            const bool betweenRenames = killed % 3 == 2;
            const int previousWrites = static_cast<int>(random() % 24) + 1;
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                if (betweenRenames) {
                    // Saves the game's records through a store of its own that kills the process right after it has
                    // kept a record's previous generation, before the new text is renamed over the record.
                    int kept = 0;
                    DatabaseManager store(game.saves.path,
                                          [&](const fs::path& path, std::string_view text, std::string* error) {
                                              const bool written = engine::Files::WriteAllAtomic(path, text, error);
                                              if (path.extension() == ".previous" &&
                                                  Changing(path.filename().string()) && ++kept == previousWrites)
                                                  ::kill(::getpid(), SIGKILL);
                                              return written;
                                          });
                    std::vector<std::pair<std::string, std::string>> records;
                    for (const char* key : {"Inventory", "Tokens", "Upgrades", "Levels", "Quests"})
                        records.emplace_back(key, database.Receive(key));
                    for (std::uint64_t i = 0; std::chrono::steady_clock::now() < until; ++i) {
                        for (const auto& [key, text] : records) store.Provide(key, text);
                        store.Provide(game::EquipmentRecords::RightHand, i % 2 ? "RailGun" : "Cannon");
                        store.Provide("Bulk" + std::to_string(i % 3), Checked(i, 20000 + i % 7 * 10000));
                        store.Flush();
                    }
                    ::_exit(0);
                }
                // Saves as the game does, as fast as it can, until it is killed (or gives up after a while).
                for (std::uint64_t i = 0; std::chrono::steady_clock::now() < until; ++i) {
                    inventory.AddItem("Money", 1);
                    tokens.RegisterToken("MissionWon", 1);
                    game::EquipmentRecords::Choose(database, game::EquipmentRecords::RightHand,
                                                   i % 2 ? "RailGun" : "Cannon");
                    database.Provide("Bulk" + std::to_string(i % 3), Checked(i, 20000 + i % 7 * 10000));
                    if (i % 50 == 49) database.Flush();
                }
                ::_exit(0);
            }
            if (!betweenRenames) std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
            if (!betweenRenames) ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";
            int between = 0;
            if (ExpectWholeRecords(game.saves.path, &between)) ++cutShort;
            if (betweenRenames) {
                EXPECT_GE(between, 1) << "no record was left with its previous generation just kept";
                ++killedBetween;
            }
            if (HasFailure()) return;
        }
        StashSaves(game);
    }
    std::printf(
        "%d kills, %d of them between keeping a previous generation and the rename, %d with a temporary file "
        "of a write left\n",
        killed, killedBetween, cutShort);
    // The next start reads the money of the record that the last killed process left.
    const std::string record = engine::Files::ReadAll(Stash() / "Inventory.database").value_or("");
    std::smatch amount;
    ASSERT_TRUE(std::regex_search(record, amount, std::regex(R"re(AmountAttribute, GameLogic","_value":(\d+))re")));
    ShippedGame next;
    Start(next);
    auto& inventory = next.Find<game::GameScope>()->GetResolver().Resolve<game::InventoryManager>();
    ASSERT_TRUE(inventory.GetItem("Money"));
    EXPECT_EQ(inventory.GetItem("Money")->AmountValue(), std::stoi(amount[1]));
}

}  // namespace
