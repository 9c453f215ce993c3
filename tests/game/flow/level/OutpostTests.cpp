// The outpost as level 2 plays it: its fights start one after another, each spot's enemies shown only when its fight
// starts, standing on the ground and on the navigation mesh baked from the scene's colliders; killing every enemy
// through its receivers clears the spots in turn, and the level is won with the banner and the pay for its kills.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "LevelFixture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/combat/units/AirEnemyController.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitsSpot.h"
#include "game/ui/workshop/UnlockItem.h"

namespace {

using level_support::ShippedLevel;

class Outpost : public ShippedLevel {
protected:
    engine::Scene* Scene() { return game.world.FindScene("Levels/Scenes/Outpost"); }
    game::UnitsSpot* Spot(const std::string& name) {
        engine::SceneObject* root = Scene() ? Scene()->FindRoot(name) : nullptr;
        return root ? root->GetComponent<game::UnitsSpot>() : nullptr;
    }
    // Every enemy of the spot, riders too, whether shown yet or not.
    static std::vector<game::Enemy*> Enemies(game::UnitsSpot& spot) {
        return spot.Object().GetComponentsInChildren<game::Enemy>(true);
    }
    static void Kill(game::Enemy& enemy) {
        for (game::DamageReceiver* receiver : enemy.Object().GetComponentsInChildren<game::DamageReceiver>())
            if (receiver->Attributable() == engine::Ref<game::IAttributable>(enemy)) {
                receiver->ReceiveDamage(100000);
                return;
            }
        ADD_FAILURE() << enemy.Object().Name() << " has no receiver of its own";
    }
};

TEST_F(Outpost, EveryKindOfEnemyIsFoughtSpotBySpotAndTheLevelIsWonOnceTheLastOneDies) {
    testing_support::LogCapture log;
    game.Play();
    game.Step();
    Get<game::LevelsManager>().IncreaseLevel();  // before the loading manager reads the level
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Get<game::LevelsManager>().CurrentLevel(), 2);

    const std::vector<std::string> order = {"Gate Post", "Convoy", "Battery", "Air Patrol", "Radar Post"};
    std::set<std::type_index> kinds;
    int enemies = 0;
    for (const std::string& name : order) {
        SCOPED_TRACE(name);
        game::UnitsSpot* spot = Spot(name);
        ASSERT_NE(spot, nullptr);
        ASSERT_FALSE(Enemies(*spot).empty());
        for (game::Enemy* enemy : Enemies(*spot)) {
            EXPECT_FALSE(enemy->Object().ActiveInHierarchy()) << enemy->Object().Name() << " shows before its fight";
            const game::units::UnitController* unitController =
                enemy->Object().GetComponent<game::units::UnitController>();
            ASSERT_NE(unitController, nullptr);
            kinds.insert(typeid(*unitController));
            ++enemies;
        }
    }
    EXPECT_EQ(kinds.size(), 5u);  // soldiers, cars, the cannon, the gunship and the targets
    // The barrels stand outside the spots, where they count for no kill.
    int barrels = 0;
    for (engine::SceneObject* root : Scene()->Roots())
        if (root->GetComponent<game::units::Unit>() && !root->GetComponent<game::Enemy>()) ++barrels;
    EXPECT_GE(barrels, 2);

    // The machine gun that level 2 grants is announced over the workshop; its button takes it.
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    game.Run(1.5);
    if (auto* popUp = game.Find<game::UnlockItem>())
        if (auto* take = popUp->GetComponentInChildren<game::Button>()) {
            game.Tap(level_support::ShippedGame::Centre(*take));
            game.Run(1);
        }
    PressStart(*controller);
    ASSERT_TRUE(game.RunUntil([&] { return controller->IsLevelStarted(); }, 3));
    for (const std::string& name : order) {
        SCOPED_TRACE(name);
        game::UnitsSpot* spot = Spot(name);
        const std::vector<game::Enemy*> fighters = Enemies(*spot);
        ASSERT_TRUE(game.RunUntil([&] { return fighters.front()->Object().ActiveInHierarchy(); }, 5))
            << "the fight never started";
        game.Run(0.5);
        for (game::Enemy* enemy : fighters) {
            const std::string who = enemy->Object().Name();
            EXPECT_TRUE(enemy->Object().ActiveInHierarchy()) << who;
            auto* agent = enemy->Object().GetComponent<engine::NavMeshAgent>();
            if (agent && agent->Enabled()) EXPECT_TRUE(agent->IsOnNavMesh()) << who;
            // On the ground, except the gunship in the air and the riders on their truck's bed.
            const bool grounded = !enemy->Object().GetComponent<game::AirEnemyController>() &&
                                  !enemy->GetTransform().Parent()->Object().GetComponent<game::Enemy>();
            if (grounded) EXPECT_NEAR(enemy->GetTransform().Position().y, 0, 0.1) << who;
        }
        // The riders go down with their truck: killing the cars alone clears the convoy.
        for (game::Enemy* enemy : fighters)
            if (!enemy->GetTransform().Parent()->Object().GetComponent<game::Enemy>()) Kill(*enemy);
        EXPECT_TRUE(game.RunUntil([&] { return spot->EnemiesKilled(); }, 1));
    }

    ASSERT_TRUE(game.RunUntil([&] { return ShowsText(*controller->GetInGameScreen(), "MISSION COMPLETE!"); }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller->EndScreen()); }, 10));
    const engine::Ref<game::WinScreen> win = controller->EndScreen().As<game::WinScreen>();
    ASSERT_TRUE(win);
    // Level 2 pays 50 a level and 1.8 a kill.
    EXPECT_EQ(Money(*win), std::to_string(static_cast<int>(static_cast<float>(enemies) * 1.8f + 100.0f)));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
