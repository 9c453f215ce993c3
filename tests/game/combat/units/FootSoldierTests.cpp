// The foot soldier on real navigation: patrol, aggression, the run to his attack point, aim and fire.
#include <gtest/gtest.h>

#include "EnemyScene.h"
#include "game/combat/units/EnemyController.h"

namespace {

using enemy_scene::CountingController;
using enemy_scene::RecordingWeapon;
using engine::Vector3;

// Leaves each test a soldier at the origin who is wired, injected, shown and stepped once, but not
// yet activated.
class FootSoldier : public enemy_scene::EnemyScene {
protected:
    FootSoldier() {
        unit = &Body("Soldier", {0, 0, 0});
        agent = &Agent(*unit);
        // Equal bounds fix the pause at 2 s, which lets the tests expect shots 2000 ms apart.
        gun = &Gun(unit->GetTransform(), 2, 2);
        soldier = &Controller<game::EnemyController>(*unit);
        soldier->Set(*agent, *gun, {Point({6, 0, 0}), Point({6, 0, 6}), Point({0, 0, 6})}, Point({-5, 0, -5}));
        soldier->SetColliders({Hull(*unit)});
        partner = &t.Make("Partner").AddComponent<CountingController>();
        soldier->SetPartners({*partner});
        // Comes after all the wiring, so that injection and the first activation find the agent,
        // gun, points and partner in place.
        Show(*unit);
        t.Step();
    }

    // The patrol point nearest to the soldier.
    int NearestPoint() const {
        // A copy of the patrol points passed to Set in the constructor; the two lists must stay in
        // the same order, since the tests compare indices.
        const Vector3 points[] = {{6, 0, 0}, {6, 0, 6}, {0, 0, 6}};
        const Vector3 at = unit->GetTransform().Position();
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (glm::distance(at, points[i]) < glm::distance(at, points[best])) best = i;
        return best;
    }

    game::Enemy* unit = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    RecordingWeapon* gun = nullptr;
    game::EnemyController* soldier = nullptr;
    CountingController* partner = nullptr;
};

TEST_F(FootSoldier, PatrolsHisPointsInOrderThenRunsToHisAttackPointAndFiresAtHisPaceWhenActivatedAgain) {
    soldier->Activate();
    EXPECT_FLOAT_EQ(agent->Speed(), 3.5f * 0.35f);
    std::vector<int> visited;
    std::vector<double> pauses;
    double arrived = 0;
    // The loop below reads arrivals and departures from changes of the move marker between frames:
    // gone means he has arrived, back means his pause is over.
    bool wasMoving = Moving(*unit);
    // Four arrivals show the route wrapping from point 2 to point 0 and enclose three full pauses.
    // The limit of 60 s of game time ends the loop if he gets stuck.
    while (visited.size() < 4 && Now() < 60000) {
        t.Step();
        const bool moving = Moving(*unit);
        if (wasMoving && !moving) {
            visited.push_back(NearestPoint());
            arrived = Now();
        }
        if (!wasMoving && moving) pauses.push_back(Now() - arrived);
        wasMoving = moving;
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
    ASSERT_GE(pauses.size(), 3u);
    for (double pause : pauses) EXPECT_NEAR(pause, 1500, 20);
    EXPECT_TRUE(gun->shots.empty());

    soldier->Activate();  // the spot's watch: the player is near
    t.Step();
    EXPECT_TRUE(soldier->IsFighting());
    EXPECT_FLOAT_EQ(agent->Speed(), 3.5f);
    EXPECT_TRUE(Moving(*unit));
    ASSERT_TRUE(RunUntil([&] { return !Moving(*unit); }));
    const double atAttackPoint = Now();
    EXPECT_LT(glm::distance(unit->GetTransform().Position(), Vector3(-5, 0, -5)), 0.5f);
    EXPECT_FALSE(agent->Enabled());  // he stands for the rest of his life
    EXPECT_TRUE(Aiming(*unit));

    ASSERT_TRUE(RunUntil([&] { return gun->shots.size() >= 3; }, 10));
    // Measured from the frame in which the move marker went: 1250 ms to the first shot, then the
    // gun's own pause of 2000 ms between shots.
    EXPECT_NEAR(gun->shots[0] - atAttackPoint, 1250, 20);
    EXPECT_NEAR(gun->shots[1] - gun->shots[0], 2000, 20);
    EXPECT_NEAR(gun->shots[2] - gun->shots[1], 2000, 20);
    EXPECT_LT(OffPlayer(unit->GetTransform()), 2);
    EXPECT_EQ(partner->activations, 0);  // only a hit wakes the partners
}

TEST_F(FootSoldier, HisFirstHitTurnsHimAggressiveAndWakesHisPartnersOnce) {
    soldier->Activate();
    t.Run(500);
    // Takes 10 of his 100 health, so he lives. The fight and the partner's activation are checked
    // before any step, so both must follow within the hit itself.
    Hit(*unit);
    EXPECT_TRUE(soldier->IsFighting());
    EXPECT_EQ(partner->activations, 1);
    t.Step();
    EXPECT_FLOAT_EQ(agent->Speed(), 3.5f);
    Hit(*unit);
    // He is fighting already, so neither the second hit nor this activation may wake the partner
    // again or start another shoot loop.
    soldier->Activate();
    EXPECT_EQ(partner->activations, 1);
    ASSERT_TRUE(RunUntil([&] { return gun->shots.size() >= 2; }));
    EXPECT_NEAR(gun->shots[1] - gun->shots[0], 2000, 20);  // one shoot loop, not two
}

TEST_F(FootSoldier, KilledWhileRunningHeNeverAimsOrFiresAndHisBodyWakesNobody) {
    soldier->Activate();
    Hit(*unit);
    // The attack point is about 7.07 m away, some 2 s at 3.5 m/s, so after 300 ms he is still on
    // his way.
    t.Run(300);
    Kill(*unit);
    EXPECT_FALSE(unit->GetComponent<engine::BoxCollider>()->Enabled());
    // Long enough for a living soldier to have fired: about 2 s of running and 1.25 s of aiming
    // come to less than 4 s.
    t.Run(4000);
    EXPECT_FALSE(Aiming(*unit));
    EXPECT_TRUE(gun->shots.empty());

    // A shot into the body, the spot's watch or a partner must not wake it.
    Hit(*unit);
    soldier->Activate();
    soldier->EnemyAgro();
    t.Run(4000);
    EXPECT_FALSE(soldier->IsFighting());
    EXPECT_FALSE(Aiming(*unit));
    EXPECT_TRUE(gun->shots.empty());
    EXPECT_EQ(partner->activations, 1);  // from the hit while he lived
}

TEST_F(FootSoldier, KilledWhileFiringHeFiresNoMore) {
    soldier->Activate();
    // The first activation starts the patrol, the second the fight.
    soldier->Activate();
    ASSERT_TRUE(RunUntil([&] { return !gun->shots.empty(); }));
    Kill(*unit);
    // Counted after the kill, so the 6 s that follow, room for three more pauses of 2 s, must add
    // nothing.
    const std::size_t fired = gun->shots.size();
    t.Run(6000);
    EXPECT_EQ(gun->shots.size(), fired);
    EXPECT_FALSE(soldier->IsAiming());
}

class Rider : public enemy_scene::EnemyScene {};

TEST_F(Rider, IgnoresActivationAndFightsFromHisSeatWithOneShootLoopHoweverOftenHit) {
    game::Enemy& unit = Body("Rider", {3, 1.5f, 0});
    RecordingWeapon& gun = Gun(unit.GetTransform(), 1, 1);
    auto& rider = Controller<game::EnemyController>(unit);
    // He has no agent, yet is given a patrol point and an attack point, so his staying in place is
    // not for want of somewhere to go.
    rider.Set(nullptr, gun, {Point({10, 0, 0})}, Point({-5, 0, -5}), true);
    Show(unit);
    rider.Activate();
    rider.Activate();
    t.Run(3000);
    EXPECT_FALSE(rider.IsPatrolling());
    EXPECT_FALSE(rider.IsFighting());

    const Vector3 seat = unit.GetTransform().Position();
    for (int i = 0; i < 3; ++i) Hit(unit);
    // Shots are due at 1250, 2250, 3250 and 4250 ms, and the last 10 ms are slack, which makes
    // four. A loop for each of the three hits would fire more.
    t.Run(1250 + 3000 + 10);
    EXPECT_EQ(gun.shots.size(), 4u);
    EXPECT_EQ(unit.GetTransform().Position(), seat);
    EXPECT_LT(OffPlayer(unit.GetTransform()), 2);
}

}  // namespace
