// The shipped shot and effect templates and the shipped physics layers, fired through the real assets service,
// physics and sound players.
#include <gtest/gtest.h>

#include <string>

#include "ShotsFixture.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/audio/SingleAudioPlayer.h"

namespace {

using namespace shots_tests;
using SpawnContract = game::AddressableInstantiateContractOf<game::SpawnObject>;

TEST_F(ShippedShots, TheLayersKeepAUnitsShotsOffItAndOffEachOtherAndCastsOffLayerTwo) {
    catalogue->LoadSceneNow("boot");
    const engine::LayerTable& layers = physics.Layers();
    const int player = layers.Find("Player"), enemy = layers.Find("Enemy");
    const int playerShot = layers.Find("PlayerShot"), enemyShot = layers.Find("EnemyShot");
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
    EXPECT_FALSE(layers.DefaultCastMask().Contains(2));
    EXPECT_TRUE(layers.DefaultCastMask().Contains(ObstacleLayer));
}

TEST_F(ShippedShots, TheShellAndTheRocketsExplodeAtWhatTheyAimAtWithFireAndSound) {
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
        x += 20;
        game::Enemy& target = Target({x, 1.5f, 20}, c.targetLayer, 500, {2, 3, 1});
        auto* projectile = Spawn(c.name, {x, 1.5f, 0}, {0, 0, 1}).GetComponent<game::Projectile>();
        ASSERT_NE(projectile, nullptr);
        projectile->Initialize(40, c.force, 200, engine::LayerMask::Of(c.targetLayer));
        auto* fire = projectile->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(fire, nullptr);
        for (int frame = 0; frame < 240 && !projectile->IsExploded(); ++frame) t.Step();
        ASSERT_TRUE(projectile->IsExploded());
        EXPECT_LT(projectile->GetTransform().Position().z, 19.5f);
        EXPECT_TRUE(fire->IsEmitting());
        t.Step(5);
        EXPECT_FLOAT_EQ(Health(target), 460);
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
        for (int i = 0; i < 5 && !task.IsDone(); ++i) t.Step();
        ASSERT_TRUE(task.IsDone());
        const engine::Ref<game::SpawnObject>& spawned = task.Result();
        ASSERT_TRUE(spawned);
        EXPECT_EQ(spawned->GetComponent<game::SingleAudioPlayer>() != nullptr,
                  name != std::string("Effects/LaunchFlash"));
        t.Run(1200);
        EXPECT_FALSE(spawned->Object().ActiveSelf());
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
