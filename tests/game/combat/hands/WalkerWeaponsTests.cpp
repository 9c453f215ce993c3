#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/devices/Device.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/EquipmentSpawners.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/app/GameScope.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DataManager.h"
#include "game/flow/level/GameplayController.h"
#include "game/flow/level/TutorialController.h"
#include "game/progression/levels/LoadingManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "support/ShippedGame.h"

namespace {

using testing_support::ShippedGame;

// The shipped walker in the shipped level: its right mount's spawner, the hand's controllers and the in-game screen's
// aim button, pressed by a finger.
TEST(ShippedWalker, FiresItsCannonFromTheRightMountWhileTheAimButtonIsHeld) {
    ShippedGame game;
    game.Play();
    game::GameplayController* gameplay = nullptr;
    ASSERT_TRUE(game.RunUntil([&] {
        gameplay = game.Find<game::GameplayController>();
        return gameplay && gameplay->IsConstructed() &&
               !game.Find<game::GameScope>()->GetResolver().Resolve<game::LoadingManager>().IsLoading();
    }));
    game.Run(0.5);
    game.Tap(ShippedGame::Centre(*gameplay->GetWorkshopScreen()->StartMission()));
    ASSERT_TRUE(game.RunUntil([&] { return gameplay->IsLevelStarted(); }, 2));
    // The first level is the tutorial, which keeps the aim button until its aim step: this test takes it at once.
    if (auto* tutorial = game.Find<game::TutorialController>()) tutorial->NextStep();
    game.Run(1.0);

    auto* player = game.Find<game::Player>();
    ASSERT_NE(player, nullptr);
    game::WeaponSpawner* right = nullptr;
    for (auto* spawner : player->Object().GetComponentsInChildren<game::WeaponSpawner>(true))
        if (spawner->Object().Name() == "RightMount") right = spawner;
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->Weapon());
    EXPECT_EQ(right->Current()->GetTransform().Parent(), &right->GetTransform());
    auto* hold = player->GetTransform().Find("Right Hold")->Object().GetComponent<game::HoldWeaponController>();
    ASSERT_TRUE(hold && hold->IsActivate());
    const auto ammo = right->Weapon()->GetAttribute<game::ParametersTag, game::AmmoCountAttribute>();
    const int full = ammo->Value();

    game.Down(ShippedGame::Centre(*gameplay->GetInGameScreen()->AimButton()));
    game.Run(1.5);
    EXPECT_LT(ammo->Value(), full);
    // The shell flies under the level's projectiles container and goes with the level.
    auto* shell = game.Find<game::Projectile>();
    ASSERT_NE(shell, nullptr);
    game::DataManager& data = game.Find<game::GameScope>()->GetResolver().Resolve<game::DataManager>();
    const engine::Ref<engine::Transform> container =
        data.GetData<engine::Transform>("ProjectilesContainer").As<engine::Transform>();
    ASSERT_TRUE(container);
    EXPECT_EQ(&container->Object().GetScene(), &gameplay->Object().GetScene());
    EXPECT_EQ(shell->GetTransform().Parent(), container.Get());
    game.Up(ShippedGame::Centre(*gameplay->GetInGameScreen()->AimButton()));
    game.Run(0.6);
    const int left = ammo->Value();
    game.Run(0.6);
    EXPECT_EQ(ammo->Value(), left) << "no shot once the aim is released";
}

}  // namespace
