// The foot soldiers of the shipped tutorial on its baked navigation mesh, walking side by side: the gate's sentries
// walk their beat for as long as the walker keeps away, and each rifleman of the square reaches his place among the
// barrels and fires.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitsSpot.h"
#include "game/core/app/GameScope.h"
#include "game/core/assets/SpawnObject.h"
#include "game/flow/level/GameplayController.h"
#include "game/flow/level/TutorialController.h"
#include "game/progression/levels/LoadingManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "support/ShippedGame.h"

namespace {

using engine::Vector3;
using testing_support::ShippedGame;

class TutorialPatrols : public ::testing::Test {
protected:
    // The first level, the tutorial, from the workshop's start button; the walker stands where it starts.
    void StartTutorial() {
        game.Play();
        ASSERT_TRUE(game.RunUntil([&] {
            gameplay = game.Find<game::GameplayController>();
            return gameplay && gameplay->IsConstructed() &&
                   !game.Find<game::GameScope>()->GetResolver().Resolve<game::LoadingManager>().IsLoading();
        }));
        game.Run(0.5);
        game.Tap(ShippedGame::Centre(*gameplay->GetWorkshopScreen()->StartMission()));
        ASSERT_TRUE(game.RunUntil([&] { return gameplay->IsLevelStarted(); }, 2));
        ASSERT_NE(game.Find<game::TutorialController>(), nullptr);
        player = game.Find<game::Player>();
        ASSERT_NE(player, nullptr);
    }

    game::UnitsSpot& Spot(const std::string& name) {
        for (game::UnitsSpot* spot : Spots())
            if (spot->Object().Name() == name) return *spot;
        ADD_FAILURE() << "no spot " << name;
        return *Spots().front();
    }
    std::vector<game::UnitsSpot*> Spots() {
        std::vector<game::UnitsSpot*> spots;
        for (engine::Scene* scene : game.world.Scenes())
            for (engine::SceneObject* root : scene->Roots())
                for (game::UnitsSpot* spot : root->GetComponentsInChildren<game::UnitsSpot>(true))
                    spots.push_back(spot);
        return spots;
    }
    static std::vector<game::units::Unit*> UnitsOf(const game::UnitsSpot& spot) {
        std::vector<game::units::Unit*> units;
        for (const engine::Ref<game::units::Unit>& unit : spot.Units()) units.push_back(unit.Get());
        return units;
    }
    static engine::NavMeshAgent& AgentOf(game::units::Unit& unit) {
        return *unit.Object().GetComponent<engine::NavMeshAgent>();
    }

    // Steps `seconds`, keeping for each agent the longest it held a path while moving less than 0.1.
    void Watch(
        const std::vector<game::units::Unit*>& units, double seconds, const std::function<void()>& eachFrame = [] {}) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game.Step();
            for (game::units::Unit* unit : units) {
                const engine::NavMeshAgent& agent = AgentOf(*unit);
                const Vector3 at = unit->GetTransform().Position();
                Held& held = this->held[unit];
                if (!agent.IsActiveAndEnabled() || !agent.HasPath() || glm::distance(at, held.from) >= 0.1f) {
                    held = {at, 0, held.longest};
                    continue;
                }
                held.seconds += 1.0 / 60;
                held.longest = std::max(held.longest, held.seconds);
            }
            eachFrame();
        }
    }

    struct Held {
        Vector3 from{0};
        double seconds = 0;
        double longest = 0;
    };

    ShippedGame game;
    game::GameplayController* gameplay = nullptr;
    game::Player* player = nullptr;
    std::map<game::units::Unit*, Held> held;
};

TEST_F(TutorialPatrols, TheGateSentriesWalkTheirBeatSideBySideForAsLongAsTheWalkerKeepsAway) {
    StartTutorial();
    game::UnitsSpot& sentries = Spot("Sentries");
    ASSERT_TRUE(game.RunUntil([&] { return sentries.Units().front()->Object().ActiveSelf(); }, 5));
    const std::vector<game::units::Unit*> units = UnitsOf(sentries);
    ASSERT_EQ(units.size(), 2u);
    // Each sentry's beat runs along the road between the two points of his route.
    const std::map<std::string, std::vector<Vector3>> beats = {{"Soldier A", {{-1.5f, 0, 33}, {-1.5f, 0, 22}}},
                                                               {"Soldier B", {{1.5f, 0, 34}, {1.5f, 0, 23}}}};
    std::map<game::units::Unit*, int> turns;
    std::map<game::units::Unit*, int> lastEnd;
    Watch(units, 60, [&] {
        for (game::units::Unit* unit : units) {
            const std::vector<Vector3>& beat = beats.at(unit->Object().Name());
            const Vector3 at = unit->GetTransform().Position();
            for (int end = 0; end < 2; ++end)
                if (glm::distance(Vector3(at.x, 0, at.z), beat[end]) < 0.5f && lastEnd[unit] != end + 1) {
                    lastEnd[unit] = end + 1;
                    ++turns[unit];
                }
        }
    });
    // 60 s at the patrol's pace of 1.2 a second along 11, with a pause at each end: about six ends reached.
    for (game::units::Unit* unit : units) {
        SCOPED_TRACE(unit->Object().Name());
        EXPECT_GE(turns[unit], 5);
        EXPECT_LT(held[unit].longest, 3.0);
    }
    EXPECT_FALSE(sentries.EnemiesKilled());
}

TEST_F(TutorialPatrols, EachRiflemanOfTheSquareReachesHisPlaceAndFires) {
    StartTutorial();
    game::UnitsSpot& sentries = Spot("Sentries");
    ASSERT_TRUE(game.RunUntil([&] { return sentries.Units().front()->Object().ActiveSelf(); }, 5));
    const std::vector<game::units::Unit*> gate = UnitsOf(sentries);
    for (game::units::Unit* unit : gate)
        unit->Object().GetComponentInChildren<game::DamageReceiver>()->ReceiveDamage(1000);
    game::UnitsSpot& square = Spot("Square");
    ASSERT_TRUE(
        game.RunUntil([&] { return !square.Units().empty() && square.Units().front()->Object().ActiveSelf(); }, 10));
    const std::vector<game::units::Unit*> riflemen = UnitsOf(square);
    ASSERT_EQ(riflemen.size(), 3u);
    // The walker comes up to the gate, in reach of the square's watch: the riflemen run for the barrels.
    player->GetTransform().SetPosition({0, 0, 19});
    std::map<game::units::Unit*, bool> fired;
    Watch(riflemen, 15, [&] {
        for (game::units::Unit* rifleman : riflemen) {
            engine::Transform* muzzle =
                rifleman->GetTransform().Find("Hips/Spine/RightArm/RightForearm/RightHand/Rifle/Muzzle");
            ASSERT_NE(muzzle, nullptr);
            // A shot shows its flash at the muzzle.
            if (!muzzle->Object().GetComponentsInChildren<game::SpawnObject>().empty()) fired[rifleman] = true;
        }
    });
    for (game::units::Unit* rifleman : riflemen) {
        SCOPED_TRACE(rifleman->Object().Name());
        EXPECT_TRUE(fired[rifleman]);
        EXPECT_FALSE(AgentOf(*rifleman).IsActiveAndEnabled()) << "he stands at his place to fire";
        EXPECT_LT(held[rifleman].longest, 3.0);
    }
}

}  // namespace
