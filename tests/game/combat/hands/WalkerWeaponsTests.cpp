#include <gtest/gtest.h>

#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/devices/Device.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/EquipmentSpawners.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/ReleaseWeaponController.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/app/GameScope.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/DatabaseManager.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/level/GameplayController.h"
#include "game/flow/level/TutorialController.h"
#include "game/progression/levels/LevelsManager.h"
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

// The walker in the outpost with the rail gun in its right hand and the machine gun in its left, both hands played
// by fingers on the in-game screen's buttons.
class TwoHandedWalker : public ::testing::Test {
protected:
    void Start() {
        game.Play();
        game.Step();
        Resolve<game::LevelsManager>().IncreaseLevel();  // before the loading manager reads the level
        Resolve<game::DatabaseManager>().Provide("RightHand", "RailGun");
        Resolve<game::DatabaseManager>().Provide("LeftHand", "MachineGun");
        ASSERT_TRUE(game.RunUntil(
            [&] {
                gameplay = game.Find<game::GameplayController>();
                return gameplay && gameplay->IsConstructed() && !Resolve<game::LoadingManager>().IsLoading();
            },
            20));
        game.Run(1.0);
        // The outpost grants its new item over the start button first.
        if (auto* take = gameplay->GetWorkshopScreen()->Object().GetTransform().Find("UnlockItem/Frame/Take");
            take && take->Object().ActiveInHierarchy()) {
            game.Tap(ShippedGame::Centre(*take->Object().GetComponent<engine::ui::RectTransform>()));
            game.Run(0.5);
        }
        game.Tap(ShippedGame::Centre(*gameplay->GetWorkshopScreen()->StartMission()));
        ASSERT_TRUE(game.RunUntil([&] { return gameplay->IsLevelStarted(); }, 2));
        game.Run(1.5);
        player = game.Find<game::Player>();
        ASSERT_NE(player, nullptr);
        for (auto* spawner : player->Object().GetComponentsInChildren<game::WeaponSpawner>(true))
            (spawner->Object().Name() == "RightMount" ? rail : gun) =
                spawner->Weapon()->GetAttribute<game::ParametersTag, game::AmmoCountAttribute>();
        ASSERT_TRUE(rail && gun);
    }

    template <class T>
    T& Resolve() {
        return game.Find<game::GameScope>()->GetResolver().Resolve<T>();
    }
    game::InGameScreen& Screen() { return *gameplay->GetInGameScreen(); }
    bool RightActive() {
        return player->GetTransform()
            .Find("Right Release")
            ->Object()
            .GetComponent<game::WeaponFireController>()
            ->IsActivate();
    }
    bool LeftActive() {
        return player->GetTransform()
            .Find("Left Hold")
            ->Object()
            .GetComponent<game::WeaponFireController>()
            ->IsActivate();
    }
    bool Shown(const std::string& part) {
        return Screen().Object().GetTransform().Find(part)->Object().ActiveInHierarchy();
    }
    // A tap on the aim button held long enough to aim: the rail gun fires as it is let go.
    void FireOnRelease() {
        const engine::Vector2 aim = ShippedGame::Centre(*Screen().AimButton());
        game.Down(aim);
        game.Run(1.0);
        game.Up(aim);
        game.Run(1.5);
    }

    ShippedGame game;
    game::GameplayController* gameplay = nullptr;
    game::Player* player = nullptr;
    std::shared_ptr<game::AmmoCountAttribute> rail, gun;
};

TEST_F(TwoHandedWalker, TheReloadButtonReloadsTheActiveHandsWeaponAndTheHandStaysInUse) {
    Start();
    FireOnRelease();
    ASSERT_EQ(rail->Value(), rail->MaxValue() - 1);
    ASSERT_TRUE(RightActive());
    game.Tap(ShippedGame::Centre(*Screen().SwitchWeapon()));
    game.Run(0.5);
    ASSERT_TRUE(LeftActive());
    ASSERT_TRUE(Shown("Controls/ReloadLeftHand"));
    gun->SetValue(gun->MaxValue() - 3);

    game.Tap(ShippedGame::Centre(*Screen().ReloadLeftHand()));
    // Through the reload: the machine gun stays the hand in use, its button and its countdown stay up, and the
    // rail gun is neither reloaded nor taken.
    bool handedOver = false, buttonsSwapped = false, indicatedOtherHand = false;
    ASSERT_TRUE(game.RunUntil([&] {
        handedOver |= !LeftActive() || RightActive();
        buttonsSwapped |= !Shown("Controls/ReloadLeftHand") || Shown("Controls/ReloadRightHand");
        indicatedOtherHand |= Shown("Controls/SwitchIndicator");
        return gun->Value() == gun->MaxValue();
    }));
    EXPECT_FALSE(handedOver);
    EXPECT_FALSE(buttonsSwapped);
    EXPECT_FALSE(indicatedOtherHand);
    EXPECT_EQ(rail->Value(), rail->MaxValue() - 1);
    game.Run(1.0);
    EXPECT_TRUE(LeftActive());

    // The empty magazine's reload still hands over, so that the other hand can fire meanwhile.
    game.Tap(ShippedGame::Centre(*Screen().SwitchWeapon()));
    game.Run(0.5);
    ASSERT_TRUE(RightActive());
    while (rail->Value() > 0) FireOnRelease();
    EXPECT_TRUE(LeftActive());
    EXPECT_TRUE(Shown("Controls/ReloadLeftHand"));
}

TEST_F(TwoHandedWalker, TheMachineGunFiresWhereverTheCrosshairIsOnSomethingSolid) {
    Start();
    game.Tap(ShippedGame::Centre(*Screen().SwitchWeapon()));
    game.Run(0.5);
    ASSERT_TRUE(LeftActive());
    const int full = gun->Value();
    // The aim held, its finger drawn down the screen until the crosshair is on the road ahead.
    const engine::Vector2 aim = ShippedGame::Centre(*Screen().AimButton());
    game.Down(aim);
    game.Run(0.6);
    for (int i = 1; i <= 10; ++i) {
        game.Move(aim - engine::Vector2{0, 8.0f * static_cast<float>(i)});
        game.Step();
    }
    game.Run(0.2);
    const engine::Transform& view = game.Find<game::CameraController>()->AimCamera()->GetTransform();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::SphereCast(view.Position(), 0.1f, view.Forward(), hit, 500));
    const int layer = hit.collider->Object().Layer();
    EXPECT_NE(layer, 9) << "the crosshair is on " << hit.collider->Object().Name() << ", not on an enemy";
    const int before = gun->Value();
    game.Run(1.0);
    EXPECT_LT(gun->Value(), before) << "on " << hit.collider->Object().Name() << " (layer " << layer << ")";
    EXPECT_LT(gun->Value(), full);
    game.Up(aim - engine::Vector2{0, 80});
    game.Step();
}

}  // namespace
