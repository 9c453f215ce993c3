// The shipped shot and effect templates and the shipped physics layers, fired through the real assets service,
// physics and sound players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShotsFixture.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Effects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/weapons/Trail.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/audio/SingleAudioPlayer.h"

namespace {

using namespace shots_tests;
using SpawnContract = game::AddressableInstantiateContractOf<game::SpawnObject>;

// Loading the boot scene comes first, so the lookups below read the layer table that is in force
// after it. The collision checks work on pairs of layers: a shot passes through its own side and
// meets the other.
TEST_F(ShippedShots, TheLayersKeepAUnitsShotsOffItAndOffEachOtherAndCastsOffLayerTwo) {
    catalogue->LoadSceneNow("boot");
    const engine::LayerTable& layers = physics.Layers();
    const int player = layers.Find("Player"), enemy = layers.Find("Enemy");
    const int playerShot = layers.Find("PlayerShot"), enemyShot = layers.Find("EnemyShot");
    // The tests place their targets by the fixture's constants while the content names its layers,
    // so the two must agree. If a layer were renumbered, targets would stand on the wrong layer
    // and the shots in the tests below would miss them.
    EXPECT_EQ(player, PlayerLayer);
    EXPECT_EQ(enemy, EnemyLayer);
    EXPECT_EQ(enemyShot, ShotLayer);
    EXPECT_EQ(layers.Find("Obstacle"), ObstacleLayer);
    EXPECT_FALSE(layers.Collides(playerShot, player));
    EXPECT_FALSE(layers.Collides(playerShot, playerShot));
    EXPECT_FALSE(layers.Collides(enemyShot, enemy));
    EXPECT_TRUE(layers.Collides(playerShot, enemy));
    EXPECT_TRUE(layers.Collides(playerShot, enemyShot));  // shells and rockets meet in the air
    EXPECT_TRUE(layers.Collides(enemyShot, layers.Find("Ground")));
    // A cast made without a mask of its own passes through layer 2 but still stops at obstacles.
    EXPECT_FALSE(layers.DefaultCastMask().Contains(2));
    EXPECT_TRUE(layers.DefaultCastMask().Contains(ObstacleLayer));
}

TEST_F(ShippedShots, TheShellAndTheRocketsExplodeAtWhatTheyAimAtWithFireAndSound) {
    // Each case gives the target the layer that this shot is aimed at, so the enemy's rocket is
    // fired at a target on the player's layer.
    struct Case {
        const char* name;
        int targetLayer;  // on the shot's own aiming layers
        float force;
    };
    const Case cases[] = {
        {"Shots/CannonShell", EnemyLayer, 60},
        {"Shots/Rocket", EnemyLayer, 35},
        {"Shots/EnemyRocket", PlayerLayer, 30},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Targets stand 20 apart, so one shot's flight and blast stay clear of the others'
        // targets.
        x += 20;
        game::Enemy& target = Target({x, 1.5f, 20}, c.targetLayer, 500, {2, 3, 1});
        auto* projectile = Spawn(c.name, {x, 1.5f, 0}, {0, 0, 1}).GetComponent<game::Projectile>();
        ASSERT_NE(projectile, nullptr);
        // The first argument is the damage, which the health check below relies on. The mask names
        // the one layer of this case's target.
        projectile->Initialize(40, c.force, 200, engine::LayerMask::Of(c.targetLayer));
        auto* fire = projectile->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(fire, nullptr);
        // The frame limit turns a shot that misses into a failed assertion instead of an endless
        // loop.
        for (int frame = 0; frame < 240 && !projectile->IsExploded(); ++frame) t.Step();
        ASSERT_TRUE(projectile->IsExploded());
        // The target is 1 deep and centred at z = 20, so its near face is at 19.5. The shot must
        // explode in front of that face, not inside the box.
        EXPECT_LT(projectile->GetTransform().Position().z, 19.5f);
        EXPECT_TRUE(fire->IsEmitting());
        t.Step(5);
        // 500 less the 40 passed to Initialize. A blast that hurt the same target twice would
        // leave 420.
        EXPECT_FLOAT_EQ(Health(target), 460);
    }
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// How far the visible fire of a blast reaches from `centre`, seen from the side: the body of the fire (three
// quarters of its flames lie within it) and its edge, across and upwards.
struct Reach {
    float body = 0;
    float edge = 0;
    float bodyUp = 0;
};
// Reads the flames from the quads that the particle system writes for a view 30 units away along
// z, so x measures across and y upwards. With fewer than eight visible flames it returns zeros,
// which lose to any real reach when the caller takes maxima.
Reach VisibleReach(const engine::ParticleSystem& fire, const Vector3& centre) {
    engine::EffectView side;
    side.position = centre - Vector3(0, 0, 30);
    engine::EffectGeometry geometry;
    fire.WriteGeometry(side, geometry);
    std::vector<float> across, up;
    // Each flame is four vertices in a row, and the condition skips an incomplete last group.
    for (std::size_t q = 0; q + 3 < geometry.vertices.size(); q += 4) {
        if (geometry.vertices[q].color[3] < 128) continue;  // fading out: less than half opaque
        Vector3 middle{0};
        // The mean of the four corners is the flame's centre. A corner lies half a side times the
        // square root of two from it, so a square of side 2 has its corners 1.41 away and a half
        // width of 1.
        for (std::size_t i = 0; i < 4; ++i) middle += geometry.vertices[q + i].position * 0.25f;
        // A disc fills the circle inside its square.
        const float half = glm::distance(geometry.vertices[q].position, middle) / std::sqrt(2.0f);
        across.push_back(std::abs(middle.x - centre.x) + half);
        // Upward reach keeps its sign, so flames below the centre pull the body's height down,
        // while the reach across counts both sides alike.
        up.push_back(middle.y - centre.y + half);
    }
    Reach reach;
    if (across.size() < 8) return reach;
    std::sort(across.begin(), across.end());
    std::sort(up.begin(), up.end());
    // With 8 flames this is index 6, the seventh smallest. The two lists are sorted separately, so
    // the width and the height may come from different flames.
    reach.body = across[across.size() * 3 / 4];
    reach.edge = across.back();
    reach.bodyUp = up[up.size() * 3 / 4];
    return reach;
}

TEST_F(ShippedShots, ABlastIsAsWideAsWhatItHits) {
    struct Case {
        const char* name;
        float radius;  // what the shot's blast hits
    };
    const Case cases[] = {{"Shots/CannonShell", 3}, {"Shots/Rocket", 4}, {"Shots/EnemyRocket", 3}};
    // Each blast's flames fly at random: a few blasts of each, and their mean.
    constexpr int Blasts = 4;
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reach mean;
        for (int blast = 0; blast < Blasts; ++blast) {
            // Every blast gets a fresh target 40 further along x, so no shot meets a target that
            // an earlier blast was measured at.
            x += 40;
            Target({x, 1.5f, 20}, EnemyLayer, 500, {2, 3, 1});
            auto* projectile = Spawn(c.name, {x, 1.5f, 0}, {0, 0, 1}).GetComponent<game::Projectile>();
            ASSERT_NE(projectile, nullptr);
            projectile->Initialize(40, 40, 200, engine::LayerMask::Of(EnemyLayer));
            for (int frame = 0; frame < 240 && !projectile->IsExploded(); ++frame) t.Step();
            ASSERT_TRUE(projectile->IsExploded());
            auto* fire = projectile->GetComponentInChildren<engine::ParticleSystem>();
            ASSERT_NE(fire, nullptr);
            // Taken once after the explosion, so every frame is measured from the same point.
            const Vector3 centre = fire->GetTransform().Position();
            Reach widest;
            for (int frame = 0; frame < 90; ++frame) {
                t.Step();
                fire->Simulate(1.0f / 60.0f);  // the drawing's part, which this world has not
                const Reach now = VisibleReach(*fire, centre);
                // The maxima are kept apart, as the body, the edge and the height may each peak in
                // a different frame.
                widest.body = std::max(widest.body, now.body);
                widest.edge = std::max(widest.edge, now.edge);
                widest.bodyUp = std::max(widest.bodyUp, now.bodyUp);
            }
            mean.body += widest.body / Blasts;
            mean.edge += widest.edge / Blasts;
            mean.bodyUp += widest.bodyUp / Blasts;
        }
        // For a radius of 3 the body must pass 2.25, the edge must lie between 2.85 and 4.05, and
        // the upward body must pass 1.8.
        EXPECT_GT(mean.body, 0.75f * c.radius);
        EXPECT_GT(mean.edge, 0.95f * c.radius);
        EXPECT_LT(mean.edge, 1.35f * c.radius);
        EXPECT_GT(mean.bodyUp, 0.6f * c.radius);  // a ball of fire, not a flat puff
    }
}

TEST_F(ShippedShots, TheRailBeamShowsItsWholeLineAtOnceToWhatItMeets) {
    Target({0, 1.5f, 30});  // its near face at z = 29.5
    struct Case {
        Vector3 forward;
        float length;
    };
    // The first beam stops at the target's near face. The second points along x, where nothing
    // stands, and runs its full 200.
    const Case cases[] = {{{0, 0, 1}, 29.5f}, {{1, 0, 0}, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        engine::SceneObject& shot = Spawn("Shots/RailBeam", {0, 1.5f, 0}, c.forward);
        auto* beam = shot.GetComponent<game::Beam>();
        auto* ribbon = shot.GetComponent<engine::TrailRenderer>();
        ASSERT_NE(beam, nullptr);
        ASSERT_NE(ribbon, nullptr);
        // Checking after the first step and again after the second shows that the line is whole
        // from the start and does not grow.
        for (int frame = 0; frame < 2; ++frame) {
            t.Step();
            EXPECT_NEAR(beam->Length(), c.length, 0.01f);
            ASSERT_EQ(ribbon->PointCount(), 2u);
            const engine::Aabb bounds = ribbon->WorldBounds();
            // The dot product gives the extent along the beam because both directions are positive
            // unit axes. The bounds reach one start width beyond each end, hence the added two
            // widths.
            const float along = glm::dot(bounds.max - bounds.min, c.forward);
            EXPECT_NEAR(along, c.length + 2 * ribbon->startWidth, 0.01f);
        }
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ShippedShots, TheHitscanStreaksHitEffectsAndFlashesSoundAndGoBackToTheirPools) {
    for (const char* name :
         {"Shots/MachineGunTracer", "Shots/RailBeam", "Effects/HitMetal", "Effects/HitFlesh", "Effects/LaunchFlash"}) {
        SCOPED_TRACE(name);
        auto contract = std::make_shared<SpawnContract>();
        contract->SetReference(name);
        engine::Task<engine::Ref<game::SpawnObject>> task =
            container->Resolve<game::AssetsManager>().GetAsset(contract);
        // Spawning is asynchronous, so the world is stepped a few times until the task is done.
        // Result is read only after that.
        for (int i = 0; i < 5 && !task.IsDone(); ++i) t.Step();
        ASSERT_TRUE(task.IsDone());
        const engine::Ref<game::SpawnObject>& spawned = task.Result();
        ASSERT_TRUE(spawned);
        // The launch flash alone has no audio player. Wrapping the name in std::string compares
        // the text, not the pointers.
        EXPECT_EQ(spawned->GetComponent<game::SingleAudioPlayer>() != nullptr,
                  name != std::string("Effects/LaunchFlash"));
        t.Run(1200);
        // A finished effect is switched off, not destroyed, so its object can still be asked here.
        EXPECT_FALSE(spawned->Object().ActiveSelf());
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
