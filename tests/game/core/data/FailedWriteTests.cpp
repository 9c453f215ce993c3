// The shipped game on a disk that refuses every write from its start: it plays on, a reward received meanwhile stays
// in hand across a reload of the level, the files on disk keep the whole records they held, each failing key is one
// error line however often it is retried, and once the disk takes writes again the next save brings every key up to
// date.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/injection/Container.h"
#include "engine/scene/ProgramSettings.h"
#include "game/combat/weapons/EquipmentSpawners.h"
#include "game/core/app/GameScope.h"
#include "game/core/data/DataInstallers.h"
#include "game/core/data/DatabaseManager.h"
#include "game/flow/level/GameplayController.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "support/LogCapture.h"
#include "support/ShippedGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ShippedGame;

const std::vector<std::string> Keys = {"Inventory", "Tokens",    "Upgrades", "Levels",
                                       "Quests",    "RightHand", "LeftHand", "Body"};

// The file store over the program's saves folder, with a writer that fails while the disk is full, as the real one
// does on a full disk: nothing written.
class FullDiskInstaller final : public engine::IInstaller {
public:
    explicit FullDiskInstaller(std::shared_ptr<std::atomic<bool>> full) : _full(std::move(full)) {}
    void Install(engine::ContainerBuilder& builder) override {
        builder.Register<game::DatabaseManager>([full = _full](engine::Resolver& resolver) {
            return std::make_shared<game::DatabaseManager>(
                resolver.Resolve<engine::ProgramSettings>().savesFolder,
                [full](const fs::path& path, std::string_view text, std::string* error) {
                    if (*full) {
                        *error = "no space left on the device";
                        return false;
                    }
                    return engine::Files::WriteAllAtomic(path, text, error);
                });
        });
    }

private:
    std::shared_ptr<std::atomic<bool>> _full;
};

class FailedWrites : public ::testing::Test {
protected:
    // The workshop of a level's controller other than `before`.
    game::GameplayController* AtWorkshop(const game::GameplayController* before = nullptr) {
        game::GameplayController* found = nullptr;
        const bool reached = game.RunUntil(
            [&] {
                found = game.Find<game::GameplayController>();
                return found && found != before && found->IsConstructed() && found->GetWorkshopScreen();
            },
            20);
        return reached ? found : nullptr;
    }
    game::DatabaseManager& Database() {
        return game.Find<game::GameScope>()->GetResolver().Resolve<game::DatabaseManager>();
    }
    std::string LeftHandHeld() {
        for (engine::Scene* scene : game.world.Scenes())
            for (engine::SceneObject* root : scene->Roots())
                for (auto* spawner : root->GetComponentsInChildren<game::WeaponSpawner>(true))
                    if (spawner->Weapon() && spawner->CurrentId() != "Cannon") return spawner->CurrentId();
        return "";
    }
    // Every file in the saves folder, by name, with its text.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(game.saves.path))
            files[entry.path().filename().string()] = engine::Files::ReadAll(entry.path()).value_or("(unreadable)");
        return files;
    }

    ShippedGame game;
};

TEST_F(FailedWrites, AGameWhoseWritesAllFailPlaysOnKeepsItsRewardAndCatchesUpOnceTheDiskTakesWritesAgain) {
    // The tutorial is won: the next start is the outpost, whose workshop grants the machine gun and the left hand.
    const std::string levels = R"({"$type":"List[int32]","$values":[2,2]})";
    engine::Files::WriteAllAtomic(game.saves.path / "Levels.database", levels);
    const auto full = std::make_shared<std::atomic<bool>>(true);
    testing_support::LogCapture log;
    game.Play();
    auto& installers = game.Find<game::GameScope>()->ManagersInstallers();
    for (auto& installer : installers)
        if (dynamic_cast<game::DatabaseManagerInstaller*>(installer.get()))
            installer = std::make_shared<FullDiskInstaller>(full);
    game.Step();
    game::GameplayController* controller = AtWorkshop();
    ASSERT_NE(controller, nullptr);

    game::DatabaseManager& database = Database();
    auto& inventory = game.Find<game::GameScope>()->GetResolver().Resolve<game::InventoryManager>();
    ASSERT_TRUE(inventory.GetItem("MachineGun"));
    EXPECT_EQ(database.Receive("LeftHand"), "");
    game.Run(1);  // the spawners follow the workshop once the controller is constructed
    controller->GetWorkshopScreen()->OnWeaponChanged.Raise("LeftHand", "MachineGun");
    game.Run(1);
    EXPECT_EQ(LeftHandHeld(), "MachineGun");

    // A pause and a reload of the level retry every failed write; the reward stays in hand.
    game.world.RaisePause(true);
    game.world.RaisePause(false);
    controller->LoadLevel();
    controller = AtWorkshop(controller);
    ASSERT_NE(controller, nullptr);
    game.Run(1);
    EXPECT_EQ(LeftHandHeld(), "MachineGun");
    EXPECT_EQ(inventory.GetItem("MachineGun")->AmountValue(), 1);
    EXPECT_EQ(database.Receive("LeftHand"), "MachineGun");

    // On disk: only the whole record the folder held, nothing half written.
    database.Flush();
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"Levels.database", levels}}));
    for (const std::string& key : Keys)
        if (key != "Levels") EXPECT_EQ(log.CountErrors("Cannot save \"" + key + "\""), 1) << key;
    EXPECT_EQ(log.Errors().size(), Keys.size() - 1) << log.Errors().back();

    // The disk takes writes again: the next save of any key writes every key.
    *full = false;
    inventory.AddItem("Money", 1);
    database.Flush();
    const std::map<std::string, std::string> files = Files();
    for (const std::string& key : Keys) {
        ASSERT_TRUE(files.contains(key + ".database")) << key;
        EXPECT_EQ(files.at(key + ".database"), database.Receive(key)) << key;
    }
    EXPECT_EQ(files.at("LeftHand.database"), "MachineGun");
    EXPECT_EQ(log.Errors().size(), Keys.size() - 1);
}

}  // namespace
