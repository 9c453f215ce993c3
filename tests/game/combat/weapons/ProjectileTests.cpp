// Projectiles and bullets on real scene objects, real physics casts, triggers and collisions.
#include <gtest/gtest.h>

#include <optional>

#include "ShotsFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Projectile.h"

namespace {

using namespace shots_tests;

// Steps until the projectile has exploded, at most `frames` frames; its position then.
std::optional<Vector3> FlyUntilExploded(testing_support::TestWorld& t, game::Projectile& projectile, int frames) {
    for (int i = 0; i < frames; ++i) {
        t.Step();
        // Checked after every frame, so the position returned belongs to the frame of the
        // explosion. The bounds in the range test rely on this: they allow for one frame of travel
        // and no more.
        if (projectile.IsExploded()) return projectile.GetTransform().Position();
    }
    return std::nullopt;
}

TEST_F(Shots, AProjectileExplodesAtItsRangeBelowGroundOnArrivalAndOnContact) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 forward;
        float force;
        std::optional<Vector3> wall;  // a wall on the projectile's check layer, or on an obstacle layer it ignores
        bool wallIsChecked;
    };
    const engine::LayerMask checked = engine::LayerMask::Of(EnemyLayer);
    const Case cases[] = {
        {"no target: at its range", {0, 5, 0}, {0, 0, 1}, 100, std::nullopt, false},
        {"below height 0, a target further on",
         {0, 0.5f, 0},
         glm::normalize(Vector3{0, -1, 1}),
         30,
         Vector3{0, -8, 9},
         true},
        {"within 1 of the wall it aims at", {0, 1, 0}, {0, 0, 1}, 100, Vector3{0, 1, 30}, true},
        {"on contact with a wall it does not aim at", {0, 1, 0}, {0, 0, 1}, 10, Vector3{0, 1, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* wall = nullptr;
        // The wall is 0.5 thick, so its near face lies 0.25 in front of its centre; the checks
        // below subtract that.
        if (c.wall) wall = &Wall(*c.wall, c.wallIsChecked ? EnemyLayer : ObstacleLayer, {20, 4, 0.5f});
        game::Projectile& projectile = MakeProjectile(c.start, c.forward, checked);
        projectile.Initialize(10, c.force, 200, checked);

        // Five seconds at 60 frames each. The longest flight, 200 at 100 a second, needs only two.
        const std::optional<Vector3> at = FlyUntilExploded(t, projectile, 60 * 5);
        ASSERT_TRUE(at.has_value());
        // The distance flown in one frame, and so the furthest that a projectile can overshoot a
        // limit: about 1.67 at a force of 100.
        const float step = c.force / 60;
        if (!c.wall) {
            EXPECT_GE(glm::distance(c.start, *at), 200);
            EXPECT_LT(glm::distance(c.start, *at), 200 + step + 1e-3f);
        } else if (c.forward.y < 0) {
            // The wall is centred at height -8, well below the ground, so an explosion less than
            // 0.5 under height 0 cannot have come from reaching it.
            EXPECT_LT(at->y, 0);
            EXPECT_GT(at->y, -step);
        } else if (c.wallIsChecked) {
            // The near face is at 29.75, so the explosion is due in the first frame past 28.75.
            // The two bounds allow that frame and no later one.
            EXPECT_LT(c.wall->z - 0.25f - at->z, 1);
            EXPECT_GT(c.wall->z - 0.25f - at->z, 1 - step);
        } else {
            EXPECT_EQ(projectile.TargetPoint(), Vector3{0});  // it saw nothing to aim at
            // Expects 5.55, give or take 0.5. Stopping within 1 of the face, as for an aimed wall,
            // would end near 4.8 and fail, so this tells contact from arrival.
            EXPECT_NEAR(at->z, c.wall->z - 0.25f - 0.2f, 0.5f);
        }
        // The cases share one lane. The old projectile and wall are switched off, and a frame is
        // run, so that the next flight does not meet them.
        projectile.Object().SetActive(false);
        if (wall) wall->SetActive(false);
        t.Step();
    }
}

TEST_F(Shots, AnExplosionHitsEveryReceiverOnItsLayersOnceSetsOffProjectilesAndClosesAfterATenthOfASecond) {
    // The shot layer is in the mask so that the blast also reaches the other projectile.
    const engine::LayerMask mask = engine::LayerMask::Of(EnemyLayer) | engine::LayerMask::Of(ShotLayer);
    game::Enemy& left = Target({-1.5f, 1, 0});
    game::Enemy& right = Target({1.5f, 1, 0});
    // As near to the blast as the other two, but on a layer outside the mask, so only the layer
    // can spare it.
    game::Enemy& spared = Target({0, 1, 1.5f}, PlayerLayer);
    game::Projectile& other = MakeProjectile({0, 1, -2}, {0, 0, -1}, engine::LayerMask::None());
    other.Initialize(5, 0, 500, engine::LayerMask::None());
    game::Projectile& projectile = MakeProjectile({0, 1, 0}, {0, 0, 1}, engine::LayerMask::None());
    engine::SceneObject& effect = t.Make("Blast", &projectile.GetTransform());
    auto& particle = effect.AddComponent<engine::ParticleSystem>();
    // Otherwise the effect could already be emitting before the explosion, and the check for it
    // would prove nothing.
    particle.Settings().playOnEnable = false;
    projectile.SetEffects(particle, nullptr);
    projectile.Initialize(25, 0, 500, mask);
    t.Step(2);

    projectile.Explosion();
    EXPECT_TRUE(particle.IsEmitting());
    // Stopped by hand between the two calls, so that a second explosion which restarted the effect
    // would be seen.
    particle.Stop(true);
    projectile.Explosion();  // a second call changes nothing
    EXPECT_FALSE(particle.IsEmitting());
    t.Run(50);
    EXPECT_FLOAT_EQ(Health(left), 75);
    EXPECT_FLOAT_EQ(Health(right), 75);
    EXPECT_FLOAT_EQ(Health(spared), 100);
    EXPECT_TRUE(other.IsExploded());

    auto* sphere = projectile.Object().GetComponent<engine::SphereCollider>();
    // At 50 ms the blast is still open: the trigger has grown to 3 and the solid capsule is off.
    // It has closed by the check at 150 ms.
    EXPECT_TRUE(sphere->Enabled());
    EXPECT_FLOAT_EQ(sphere->Radius(), 3);
    EXPECT_FALSE(projectile.Object().GetComponent<engine::CapsuleCollider>()->Enabled());
    t.Run(100);
    EXPECT_FALSE(sphere->Enabled());
    EXPECT_FLOAT_EQ(Health(left), 75);  // they stayed inside: one entry, one hit
    // Makes 1950 ms since the explosion, with the object still active. The next 100 pass 2000, by
    // which time it must be hidden.
    t.Run(1800);
    EXPECT_TRUE(projectile.Object().ActiveSelf());
    t.Run(100);
    EXPECT_FALSE(projectile.Object().ActiveSelf());
}

TEST_F(Shots, APooledProjectileFlyingAgainIsLeftAloneByTheFlowsOfItsEarlierFlight) {
    game::Projectile& projectile = MakeProjectile({0, 5, 0}, {0, 0, 1}, engine::LayerMask::None());
    projectile.Initialize(10, 0, 500, engine::LayerMask::All());
    t.Step();
    projectile.Explosion();
    // Leaves two waits of the first flight pending: the blast closes at about 100 ms and the
    // object is hidden at about 2000.
    t.Run(50);
    // Its pool's lifetime switches it off while the blast is still open; it is handed out and fired again.
    projectile.Object().SetActive(false);
    t.Step();
    // Nothing else here switches the object back on, so Initialize has to do that as well as clear
    // the exploded state and shrink the trigger to 0.
    projectile.Initialize(10, 0, 500, engine::LayerMask::All());
    auto* sphere = projectile.Object().GetComponent<engine::SphereCollider>();
    // Outlasts both old waits. With a force of 0 the projectile never reaches its range, so an
    // explosion, a closed trigger or a hidden object could only come from the earlier flight.
    t.Run(2500);
    EXPECT_FALSE(projectile.IsExploded());
    EXPECT_TRUE(projectile.Object().ActiveSelf());
    EXPECT_TRUE(sphere->Enabled());
    EXPECT_FLOAT_EQ(sphere->Radius(), 0);
}

// A bullet as the shipped template builds it: a small trigger that stops on obstacles.
game::Bullet& MakeBullet(testing_support::TestWorld& t, Vector3 position) {
    engine::SceneObject& object = t.Make("Bullet");
    object.SetLayer(ShotLayer);
    object.GetTransform().SetPosition(position);
    auto& trigger = object.AddComponent<engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.05f);
    auto& bullet = object.AddComponent<game::Bullet>();
    // Sets only what stops the bullet. The layers it looks for a target on are passed to
    // Initialize.
    bullet.Set(engine::LayerMask::Of(ObstacleLayer));
    return bullet;
}

TEST_F(Shots, ABulletDamagesTheOneReceiverItMeetsOnceAndAnObstacleStopsItWithoutDamage) {
    struct Case {
        const char* name;
        bool wallBetween;        // put up after the bullet's ray found the target
        bool targetAppearsLate;  // after the bullet's ray found nothing
        float expectedHealth;
    };
    const Case cases[] = {
        {"the target its ray found", false, false, 90},
        {"a wall comes between", true, false, 100},
        {"a receiver it flies into", false, true, 90},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10;
        game::Enemy* target = c.targetAppearsLate ? nullptr : &Target({x, 1, 20});
        game::Bullet& bullet = MakeBullet(t, {x, 1, 0});
        bullet.Initialize(10, 30, 100, engine::LayerMask::Of(EnemyLayer));
        // The ray has to be cast before the scene changes. A wall or target put up earlier would
        // be found by it, and the late cases would test nothing.
        t.Step(2);
        // A target point of zero stands for a ray that found nothing. The lanes start at x 10, so
        // a real hit cannot be mistaken for it.
        EXPECT_EQ(bullet.TargetPoint() != Vector3{0}, target != nullptr);
        if (c.wallBetween) Wall({x, 1, 10}, ObstacleLayer);
        if (c.targetAppearsLate) target = &Target({x, 1, 20});

        // At 30 a second this is 45 units: past the target at 20 but well short of the range of
        // 100, so a hidden bullet was stopped by something it met.
        t.Run(1500);
        // Also true after the wall, although no health was lost: the flag means that the bullet is
        // spent, not that it hurt someone.
        EXPECT_TRUE(bullet.IsDamaged());
        EXPECT_FALSE(bullet.Object().ActiveSelf());
        EXPECT_FLOAT_EQ(Health(*target), c.expectedHealth);
        if (c.wallBetween) EXPECT_LT(bullet.GetTransform().Position().z, 11);
    }
}

}  // namespace
