/*
 * Plays the shipped level with a pair of hands built beside its own walker, and checks spawning,
 * hand-over, firing, reloading and switching. A test starts the game, may store weapon ids or buy
 * upgrades once the level's scope is built, then calls Build, and Start for what happens after the
 * hand-over. The ids have to be stored before Build, because the spawners choose their weapons
 * from them. During play the aiming marker on the player is the trigger, and the results are read
 * from ammunition, enemy health and the state of the controllers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../flow/level/LevelFixture.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/combat/devices/DeviceHandlers.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/combat/devices/WeaponSwitchController.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/EquipmentSpawners.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/ReleaseWeaponController.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/DatabaseManager.h"
#include "game/flow/camera/CameraController.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"

namespace {

using game::EffectsTag;
using game::ParametersTag;
using level_support::ShippedGame;
using level_support::ShippedLevel;

// The player's hands as the walker carries them: two spawners on the arm mounts, each with its hand's two fire
// controllers (inactive until a weapon is handed over), the switch between them and the armour on the torso, built
// in the shipped level before its start button is pressed.
class PlayerWeapons : public ShippedLevel {
protected:
    // Where the hands and their targets stand: clear of the level's own walker, camera rig and buildings.
    static constexpr engine::Vector3 Origin{300, 0, 0};

    // `leftWeapons`: whether the left hand's spawner has the weapon templates.
    void Build(bool leftWeapons = true) {
        // Waits until the level has its gameplay controller, whose scene receives the objects made
        // below. The failing assertion returns from Build alone, so the calling test goes on after
        // it.
        controller = WaitForWorkshop();
        ASSERT_NE(controller, nullptr);
        engine::Scene* scene = &controller->Object().GetScene();
        auto make = [&](const char* name, engine::Transform* parent = nullptr) -> engine::SceneObject& {
            return game.world.CreateObject(name, parent, scene);
        };
        engine::SceneObject& walker = make("Walker");
        walker.GetTransform().SetPosition(Origin);
        player = &walker.AddComponent<game::Player>();
        // Health starts at 1 in a range up to 1000, so a later 100 or 240 can come from the armour
        // and is not cut off by the range.
        player->AddAttribute<ParametersTag, game::HealthAttribute>(
            std::make_shared<ParametersTag>(), std::make_shared<game::HealthAttribute>(1.0f, 0.0f, 1000.0f));
        // As on the shipped walker: the reload marker leaves the unit at once.
        engine::SceneObject& reload = make("Reload", &walker.GetTransform());
        reload.SetActive(false);
        reload.AddComponent<game::ReloadAttributeHandler>().SetAttributable(engine::Ref<game::IAttributable>(*player));
        reload.SetActive(true);
        switcher = &make("Switch", &walker.GetTransform()).AddComponent<game::WeaponSwitchController>();
        // Makes one hand's pair of fire controllers on separate inactive objects, so that one can
        // be switched on without the other: the cannon uses the hold controller, the rail gun the
        // release one. The pointers are passed by reference because the lambda fills in the
        // fixture's fields.
        auto hand = [&](const char* name, game::HoldWeaponController*& hold, game::ReleaseWeaponController*& release) {
            engine::SceneObject& holdObject = make(name, &walker.GetTransform());
            holdObject.SetActive(false);
            hold = &holdObject.AddComponent<game::HoldWeaponController>();
            hold->SetAttributable(*player);
            hold->Set(*player, *switcher, engine::LayerMask::Of(9));
            // Layer 9 is where Target puts its enemies. Layer 13 is added to the check alone, so
            // the gun may fire at something on it; the default layer is in neither mask, and a
            // wall there holds the fire.
            hold->SetCheckLayer(engine::LayerMask::Of(9) | engine::LayerMask::Of(13));
            engine::SceneObject& releaseObject = make(name, &walker.GetTransform());
            releaseObject.SetActive(false);
            release = &releaseObject.AddComponent<game::ReleaseWeaponController>();
            release->SetAttributable(*player);
            release->Set(*player, *switcher, engine::LayerMask::Of(9));
        };
        hand("RightHold", rightHold, rightRelease);
        hand("LeftHold", leftHold, leftRelease);
        // The switch is given all four controllers, so it can be set up only after both hands have
        // been made.
        switcher->Set(*rightHold, *rightRelease, *leftHold, *leftRelease);
        // The contracts are keyed by the same ids the database stores; the id is also the last
        // part of the reference, as in Weapons/Cannon.
        game::SpawnContracts weapons, bodies;
        for (const char* id : {"Cannon", "MachineGun", "RocketLauncher", "RailGun"}) {
            auto contract = std::make_shared<game::AddressableInstantiateContractOf<game::SpawnObject>>();
            contract->SetReference(std::string("Weapons/") + id);
            weapons[id] = contract;
        }
        for (const char* id : {"BodyLight", "BodyMedium", "BodyHeavy"}) {
            auto contract = std::make_shared<game::AddressableInstantiateContractOf<game::SpawnObject>>();
            contract->SetReference(std::string("Weapons/") + id);
            bodies[id] = contract;
        }
        engine::SceneObject& rightMount = make("RightMount", &walker.GetTransform());
        rightMount.GetTransform().SetLocalPosition({0.96f, 1.74f, 0.26f});
        engine::SceneObject& leftMount = make("LeftMount", &walker.GetTransform());
        leftMount.GetTransform().SetLocalPosition({-0.96f, 1.74f, 0.26f});
        right = &rightMount.AddComponent<game::WeaponSpawner>();
        // RightHand is the database key under which this spawner's weapon id is kept; the left
        // spawner uses LeftHand in the same way.
        right->Set(*rightHold, *rightRelease, "RightHand", rightMount.GetTransform(), weapons);
        left = &leftMount.AddComponent<game::WeaponSpawner>();
        left->Set(*leftHold, *leftRelease, "LeftHand", leftMount.GetTransform(),
                  leftWeapons ? weapons : game::SpawnContracts{});
        body = &make("Torso", &walker.GetTransform()).AddComponent<game::BodySpawner>();
        body->Set(*player, bodies);
        // Injection follows all the wiring, so by then the spawners already have their
        // controllers, mounts and templates.
        Scope().GetResolver().InjectSceneObject(walker);
        for (auto* object : {&switcher->Object(), &rightHold->Object(), &rightRelease->Object(), &leftHold->Object(),
                             &leftRelease->Object(), &rightMount, &leftMount, &body->Object()})
            Scope().GetResolver().InjectSceneObject(*object);
    }

    void Start() {
        PressStart(*controller);
        game.RunUntil([&] { return controller->IsLevelStarted(); });
        // The extra time lets the work set off by the start finish, since tests read the armour's
        // health and the handed-over weapon right after this call.
        game.Run(1.5);
    }

    // The aim camera of a rig of its own, published as the level's, at the walker's shoulder height looking ahead.
    void Camera(engine::Vector3 lookAt = {0, 2.2f, 100}) {
        engine::Scene* scene = &controller->Object().GetScene();
        engine::SceneObject& rig = game.world.CreateObject("Rig", nullptr, scene);
        engine::SceneObject& aim = game.world.CreateObject("Aim", &rig.GetTransform(), scene);
        // The camera stands 3 m behind the walker at a height of 2.2 m. The default target has the
        // same height, so the line of sight is level and meets whatever stands ahead at 2.2.
        aim.GetTransform().SetPosition(Origin + engine::Vector3{0, 2.2f, -3});
        aim.GetTransform().LookAt(Origin + lookAt);
        auto& aimCamera = aim.AddComponent<engine::VirtualCamera>();
        auto& cameras = rig.AddComponent<game::CameraController>();
        game::CameraController::Rig setup;
        setup.aimCamera = &aimCamera;
        cameras.Setup(setup);
        // Published under this key, the rig becomes the camera controller that others get from the
        // data manager. The tests that aim call this between Build and Start.
        Get<game::DataManager>().SetData<engine::Object>("CameraController", engine::Ref<engine::Object>(&cameras));
    }
    // An enemy with a receiver on a box of `size` (2 m by default) about `position`, on the enemy layer.
    game::Enemy& Target(engine::Vector3 position, float health = 1000, engine::Vector3 size = engine::Vector3{2}) {
        engine::SceneObject& object = game.world.CreateObject("Target", nullptr, &controller->Object().GetScene());
        // Inactive until layer, health, collider and injection are complete, so the enemy's
        // components are first enabled in their final state.
        object.SetActive(false);
        object.SetLayer(9);
        object.GetTransform().SetPosition(Origin + position);
        auto& unit = object.AddComponent<game::Enemy>();
        // The lower limit is far below zero, so damage is not cut off at 0 and the loss of health
        // can be measured exactly.
        unit.AddAttribute<ParametersTag, game::HealthAttribute>(
            std::make_shared<ParametersTag>(), std::make_shared<game::HealthAttribute>(health, -1e9f, health));
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.AddComponent<game::DamageReceiver>().SetAttributable(unit);
        Scope().GetResolver().InjectSceneObject(object);
        object.SetActive(true);
        return unit;
    }
    static float HealthOf(game::Enemy& unit) {
        return unit.GetAttribute<ParametersTag, game::HealthAttribute>()->Value();
    }
    // Adding the marker starts a hold weapon firing until it is removed. A release weapon fires at
    // the removal, so for it an on and off pair makes one attempt.
    void Aim(bool on) {
        if (on)
            player->AddAttribute<EffectsTag, game::AimingEffectAttribute>();
        else
            player->RemoveAttribute<EffectsTag, game::AimingEffectAttribute>();
    }
    // Goes through the button on the screen, so the tap also covers the path from input to the
    // switch, unlike a direct call of SwitchWeapon.
    void TapSwitch() { game.Tap(ShippedGame::Centre(*controller->GetInGameScreen()->SwitchWeapon())); }

    game::DatabaseManager& Database() { return Get<game::DatabaseManager>(); }
    // Needs a spawned weapon that has a magazine, as both the weapon and its attribute are used
    // without a check.
    int Ammo(game::WeaponSpawner& spawner) {
        return spawner.Weapon()->GetAttribute<ParametersTag, game::AmmoCountAttribute>()->Value();
    }
    float Health() { return player->GetAttribute<ParametersTag, game::HealthAttribute>()->Value(); }

    // Set by Build and null before it. The objects belong to the world; the fixture just points at
    // them.
    game::GameplayController* controller = nullptr;
    game::Player* player = nullptr;
    game::WeaponSwitchController* switcher = nullptr;
    game::HoldWeaponController *rightHold = nullptr, *leftHold = nullptr;
    game::ReleaseWeaponController *rightRelease = nullptr, *leftRelease = nullptr;
    game::WeaponSpawner *right = nullptr, *left = nullptr;
    game::BodySpawner* body = nullptr;
};

TEST_F(PlayerWeapons, OnAFirstStartTheRightHandHoldsTheCannonAndTheArmourSetsTheHealth) {
    game.Play();
    Build();
    // Nothing was stored beforehand. The steps let the spawners load their templates and write
    // their defaults to the database, where the left hand still has no entry.
    game.Step(5);
    EXPECT_EQ(Database().Receive("RightHand"), "Cannon");
    EXPECT_EQ(Database().Receive("Body"), "BodyLight");
    EXPECT_FALSE(Database().Contain("LeftHand"));
    ASSERT_TRUE(right->Weapon());
    EXPECT_FALSE(left->Weapon());
    EXPECT_EQ(body->CurrentId(), "BodyLight");
    Start();
    EXPECT_TRUE(rightHold->Object().ActiveSelf());
    EXPECT_FALSE(rightRelease->Object().ActiveSelf());
    EXPECT_TRUE(rightHold->IsActivate());
    EXPECT_FALSE(leftHold->HasWeapon());
    EXPECT_EQ(Health(), 100);  // the light armour's first step
}

TEST_F(PlayerWeapons, ArmourChosenInTheWorkshopSetsTheHealthAtTheStartThatFollows) {
    game.Play();
    Build();
    game.Step(5);
    // Chosen before the start button is pressed. The id is stored and the armour hung under the
    // torso while still in the workshop; the health is read after the start.
    body->SetBody("BodyHeavy");
    game.Step(5);
    EXPECT_EQ(Database().Receive("Body"), "BodyHeavy");
    ASSERT_TRUE(body->Current());
    EXPECT_EQ(body->Current()->GetTransform().Parent(), &body->GetTransform());
    Start();
    EXPECT_EQ(Health(), 240);
}

TEST_F(PlayerWeapons, AStoredIdWithoutATemplateFallsBackToTheSlotsDefault) {
    game.Play();
    // The database belongs to the level's scope, so it can be reached only once that is built, and
    // the ids must be in it before Build makes the spawners.
    game.RunUntil([&] { return Scope().IsBuilt(); });
    Database().Provide("RightHand", "Slingshot");
    Database().Provide("Body", "Cardboard");
    Build();
    game.Step(5);
    // The default also replaces the unknown id in the database, so the stored choice agrees with
    // what the hand really holds.
    EXPECT_EQ(Database().Receive("RightHand"), "Cannon");
    EXPECT_EQ(Database().Receive("Body"), "BodyLight");
    EXPECT_TRUE(right->Weapon());
    EXPECT_EQ(body->CurrentId(), "BodyLight");
}

// The machine gun's template and its catalogue record differ in pace, force, magazine and spread: the spawned weapon
// takes the record's values, and at the hand-over the magazine and damage of the upgrade step bought for it.
TEST_F(PlayerWeapons, TheSpawnedWeaponTakesItsCatalogueValuesAndAtTheHandOverItsBoughtUpgradeStep) {
    game.Play();
    game.RunUntil([&] { return Scope().IsBuilt(); });
    Database().Provide("RightHand", "MachineGun");
    // The money must cover both purchases below. Two steps up from the first lead to MachineGun3,
    // the third step.
    Get<game::InventoryManager>().AddItem("Money", 340);
    auto& upgrades = Get<game::UpgradeManager>();
    ASSERT_TRUE(upgrades.TryUpgrade("MachineGun"));
    ASSERT_TRUE(upgrades.TryUpgrade("MachineGun"));
    ASSERT_EQ(upgrades.GetUpgradeData("MachineGun")->Id(), "MachineGun3");
    Build();
    // Waits for the weapon itself, because the values before the hand-over have to be read while
    // the start is still to come.
    ASSERT_TRUE(game.RunUntil([&] { return bool(right->Weapon()); }));
    game::IAttributable& weapon = *right->Weapon();
    // The attributes are fetched once and read again after the start, so the upgrade has to change
    // these same objects; a replacement put on the weapon would leave the old values here.
    const auto speed = weapon.GetAttribute<ParametersTag, game::SpeedAttribute>();
    const auto force = weapon.GetAttribute<ParametersTag, game::ForceAttribute>();
    const auto spread = weapon.GetAttribute<ParametersTag, game::SpreadAttribute>();
    const auto ammo = weapon.GetAttribute<ParametersTag, game::AmmoCountAttribute>();
    const auto damage = weapon.GetAttribute<ParametersTag, game::DamageAttribute>();
    ASSERT_TRUE(speed && force && spread && ammo && damage);
    // The catalogue's values, not the template's (120, 160, -0.6 to 0.6, 30).
    EXPECT_EQ(speed->Value(), 90);
    EXPECT_EQ(force->Value(), 120);
    EXPECT_EQ(spread->MinValue(), -1.5f);
    EXPECT_EQ(spread->MaxValue(), 1.5f);
    EXPECT_EQ(ammo->Value(), 40);
    EXPECT_EQ(ammo->MaxValue(), 40);

    Start();
    ASSERT_TRUE(rightHold->HasWeapon());
    // The third step's magazine and damage; what the step does not give stays the catalogue's.
    EXPECT_EQ(ammo->Value(), 60);
    // The step raises the maximum from 40 to 60 and fills the magazine to it; the lower limit
    // stays 0.
    EXPECT_EQ(ammo->MinValue(), 0);
    EXPECT_EQ(ammo->MaxValue(), 60);
    EXPECT_EQ(damage->Value(), 12);
    EXPECT_EQ(speed->Value(), 90);
}

TEST_F(PlayerWeapons, OfQuickChoicesTheLastWinsAndOneWeaponRemains) {
    game.Play();
    Build();
    game.Step(5);
    // No step runs between the three choices, so they overlap. The first and the last have the
    // same id, so the stored id cannot show whether one weapon or two came of it, which is why the
    // active devices are counted below.
    right->SetWeapon("RightHand", "MachineGun");
    right->SetWeapon("RightHand", "RailGun");
    right->SetWeapon("RightHand", "MachineGun");
    game.Step(10);
    EXPECT_EQ(Database().Receive("RightHand"), "MachineGun");
    int active = 0;
    for (engine::Transform* child : right->GetTransform().Children())
        if (child->Object().ActiveSelf() && child->Object().GetComponent<game::Device>()) ++active;
    EXPECT_EQ(active, 1);
}

TEST_F(PlayerWeapons, SwitchingToAnUnlockedLeftHandWithoutAWeaponKeepsTheRightHandActive) {
    game.Play();
    game.RunUntil([&] { return Scope().IsBuilt(); });
    Database().Provide("LeftHand", "");
    // Without templates the left spawner has nothing to hand over, so leftHold stays without a
    // weapon even after the start.
    Build(false);
    Start();
    ASSERT_FALSE(leftHold->HasWeapon());
    // The switch must refuse here. Giving the activity to a hand that holds nothing would leave
    // the player with no weapon able to fire.
    TapSwitch();
    game.Step(3);
    EXPECT_TRUE(rightHold->IsActivate());
    EXPECT_FALSE(leftHold->IsActivate());
}

TEST_F(PlayerWeapons, AimingAgainWithinOneShotPauseKeepsOneShootingLoop) {
    game.Play();
    Build();
    Start();
    const int full = Ammo(*right);
    player->AddAttribute<EffectsTag, game::AimingEffectAttribute>();
    game.Step(2);
    // No step lies between removal and addition, so the first shooting loop is still in its pause
    // when the second aim begins.
    player->RemoveAttribute<EffectsTag, game::AimingEffectAttribute>();
    player->AddAttribute<EffectsTag, game::AimingEffectAttribute>();
    // The cannon pauses 400 ms: in one second three shots, never more.
    game.Run(0.95);
    // With a pause of 0.4 seconds the shots fall at about 0, 0.4 and 0.8 seconds and the next
    // would come at 1.2. A second loop running beside the first would use more than three rounds.
    EXPECT_EQ(full - Ammo(*right), 3);
}

TEST_F(PlayerWeapons, AReloadAskedForWhileTheHandWasInactiveStartsWhenItBecomesActive) {
    game.Play();
    game.RunUntil([&] { return Scope().IsBuilt(); });
    Database().Provide("LeftHand", "MachineGun");
    Build();
    Start();
    ASSERT_TRUE(left->Weapon());
    auto* gun = dynamic_cast<game::RangedWeaponDevice*>(left->Weapon().Get());
    // Empties the magazine without firing, as Refresh asks for nothing while it is full.
    left->Weapon()->GetAttribute<ParametersTag, game::AmmoCountAttribute>()->SetValue(0);
    gun->Refresh();
    game.Run(3.5);
    // After 3.5 seconds the gun is still empty: the request is kept, but an inactive hand does not
    // work on it. The same time is enough further down, once the hand is active.
    EXPECT_EQ(gun->CheckAmmoCounter(), 0);
    switcher->SwitchWeapon();
    EXPECT_TRUE(leftHold->IsActivate());
    // The request left on the gun is taken up at the switch, with no new call of Refresh.
    EXPECT_TRUE(leftHold->IsReloading());
    game.Run(3.5);
    EXPECT_GT(gun->CheckAmmoCounter(), 0);
    EXPECT_FALSE((player->ContainAttribute<EffectsTag, game::ReloadEffectAttribute>()));
}

TEST_F(PlayerWeapons, DuringAReloadTheOtherHandFiresOnceTheWalkerHasClearedTheOwnersMarker) {
    game.Play();
    game.RunUntil([&] { return Scope().IsBuilt(); });
    Database().Provide("LeftHand", "Cannon");
    Build();
    Start();
    rightHold->Reload();
    // A full magazine asks for nothing: empty it first.
    right->Weapon()->GetAttribute<ParametersTag, game::AmmoCountAttribute>()->SetValue(0);
    rightHold->Reload();
    // The handler on the walker removes the player's marker at once while the gun's own reload
    // goes on. Left on the player, the marker would hold back the other hand too.
    EXPECT_FALSE((player->ContainAttribute<EffectsTag, game::ReloadEffectAttribute>()));
    game.Run(0.6);  // the switch, 500 ms into the reload
    ASSERT_TRUE(leftHold->IsActivate());
    ASSERT_TRUE(rightHold->IsReloading());
    // At this point the left hand is active while the right one is still reloading, so the rounds
    // counted here can be spent only by the left cannon.
    const int before = Ammo(*left);
    player->AddAttribute<EffectsTag, game::AimingEffectAttribute>();
    game.Run(0.5);
    EXPECT_LT(Ammo(*left), before);
}

TEST_F(PlayerWeapons, TheMachineGunHitsWhatTheCrosshairIsOnAndNothingBehindAWall) {
    game.Play();
    game.RunUntil([&] { return Scope().IsBuilt(); });
    Database().Provide("RightHand", "MachineGun");
    Build();
    Camera();
    Start();
    // Centred at the camera's height, so the level line of sight runs through the middle of the 2
    // m box.
    game::Enemy& enemy = Target({0, 2.2f, 20});
    game.Step(2);
    const int full = Ammo(*right);
    Aim(true);
    game.Run(0.5);
    Aim(false);
    // Gives shots still in flight time to land before the health is read; the same pause closes
    // the later bursts.
    game.Run(0.2);
    EXPECT_LT(HealthOf(enemy), 1000);
    EXPECT_LT(Ammo(*right), full);

    // A wall on the default layer in front of the crosshair: no shot is fired at all.
    engine::SceneObject& wall = game.world.CreateObject("Wall", nullptr, &controller->Object().GetScene());
    wall.GetTransform().SetPosition(Origin + engine::Vector3{0, 2.2f, 10});
    wall.AddComponent<engine::BoxCollider>().SetSize({6, 6, 0.5f});
    game.Step(2);
    const float health = HealthOf(enemy);
    // Here `left` is the number of rounds remaining, which hides the fixture's left spawner for
    // the rest of the test.
    const int left = Ammo(*right);
    Aim(true);
    game.Run(0.5);
    Aim(false);
    game.Run(0.2);
    EXPECT_EQ(HealthOf(enemy), health);
    // The unchanged count shows that the gun held its fire. Unchanged health alone could also mean
    // that the wall had stopped the bullets.
    EXPECT_EQ(Ammo(*right), left);

    // The same wall on a check layer: the gun fires at it, and the enemy behind it takes nothing.
    wall.SetLayer(13);
    game.Step(2);
    Aim(true);
    game.Run(0.5);
    Aim(false);
    game.Run(0.2);
    // Layer 13 is in the check mask set by Build, so now rounds are spent, and the wall takes them
    // at 10 m, before the enemy at 20 m.
    EXPECT_LT(Ammo(*right), left);
    EXPECT_EQ(HealthOf(enemy), health);
}

TEST_F(PlayerWeapons, TheCannonsShellBurstsAtTheEnemyUnderTheCrosshairAtFightingRange) {
    // The shell leaves the right mount, a metre beside and half a metre below the line of sight, and falls as it
    // flies; the crosshair is on the chest of an enemy standing 30 m ahead.
    game.Play();
    Build();
    Camera({0, 1.3f, 30});
    Start();
    // The box is 1.8 m tall and centred at 0.9, so it reaches from the ground to 1.8, and the
    // crosshair at 1.3 lies on its upper half.
    game::Enemy& enemy = Target({0, 0.9f, 30}, 1000, {0.8f, 1.8f, 0.8f});
    game.Step(2);
    Aim(true);
    game.Step(2);
    Aim(false);
    game::Projectile* shell = nullptr;
    // The condition stores the shell it finds, so once the wait succeeds the pointer leads to the
    // exploded shell, whose position is then read before another step runs.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            shell = game.Find<game::Projectile>();
            return shell && shell->IsExploded();
        },
        3));
    const engine::Vector3 burst = shell->GetTransform().Position() - Origin;
    // The mount is 0.96 to the side, so a shell flying straight ahead would miss this tolerance of
    // 0.5; it has to converge on the crosshair.
    EXPECT_NEAR(burst.x, 0, 0.5);
    EXPECT_NEAR(burst.z, 30, 1.5);
    game.Run(0.2);
    EXPECT_LT(HealthOf(enemy), 1000);
}

TEST_F(PlayerWeapons, TheRailGunFiresOncePerReleaseAndNotAgainWithinASecond) {
    game.Play();
    game.RunUntil([&] { return Scope().IsBuilt(); });
    Database().Provide("RightHand", "RailGun");
    Build();
    Camera();
    Start();
    ASSERT_TRUE(rightRelease->Object().ActiveSelf());
    EXPECT_FALSE(rightHold->Object().ActiveSelf());
    game::Enemy& enemy = Target({0, 2.2f, 25});
    game.Step(2);
    // Two releases, twelve steps apart. The second falls within the pause of one second and must
    // not fire, so `once` is the health after a single shot.
    for (int release = 0; release < 2; ++release) {
        Aim(true);
        game.Step(2);
        Aim(false);
        game.Step(10);
    }
    const float once = HealthOf(enemy);
    EXPECT_LT(once, 1000);
    // Longer than the pause, so the next release may fire again.
    game.Run(1.2);
    Aim(true);
    game.Step(2);
    Aim(false);
    game.Step(10);
    // The total loss must be twice that of the first round. Had both early releases fired with a
    // damage of d, `once` would stand for 2d and the total would be 3d instead of 4d, so the check
    // also proves that one of them was refused.
    EXPECT_NEAR(1000 - HealthOf(enemy), 2 * (1000 - once), 1e-3);
    EXPECT_FALSE((player->ContainAttribute<EffectsTag, game::ShootEffectAttribute>()));
}

TEST_F(PlayerWeapons, TheSwitchButtonHandsTheActivityToTheLeftWeaponAndBackFlashingItAndTheReloadButtonFollows) {
    game.Play();
    game.RunUntil([&] { return Scope().IsBuilt(); });
    // The rocket launcher goes to the release controller and the cannon in the right hand to the
    // hold one, so the switch has to work across both kinds.
    Database().Provide("LeftHand", "RocketLauncher");
    Build();
    Start();
    ASSERT_TRUE(leftRelease->HasWeapon());
    // The screen shows the reload button of the hand that is active.
    auto reloadShown = [&](bool right) {
        const game::InGameScreen& screen = *controller->GetInGameScreen();
        return (right ? screen.ReloadRightHand() : screen.ReloadLeftHand())->Object().ActiveSelf();
    };
    EXPECT_TRUE(reloadShown(true));
    EXPECT_FALSE(reloadShown(false));
    // The shipped guns: each lights its body with its highlight colour, which is not its resting one.
    const auto lit = [](game::WeaponSpawner& hand) {
        // The first renderer stands for the whole gun. A hand without a gun or renderer counts as
        // not lit, which makes the positive checks below the ones that prove the highlight.
        auto* gun = dynamic_cast<game::RangedWeaponDevice*>(hand.Weapon().Get());
        if (!gun || gun->SkinnedRenderers().empty() || !gun->SkinnedRenderers().front()) return false;
        return gun->SkinnedRenderers().front()->GetMaterial()->Emission() == gun->BlickColor();
    };
    // Lets a highlight from the start, which lasts 100 ms, run out first, so a lit gun after the
    // tap is the work of the switch.
    game.Run(0.5);
    EXPECT_FALSE(lit(*left));
    EXPECT_FALSE(lit(*right));
    TapSwitch();
    EXPECT_FALSE(rightHold->IsActivate());
    EXPECT_TRUE(leftRelease->IsActivate());
    EXPECT_FALSE(reloadShown(true));
    EXPECT_TRUE(reloadShown(false));
    EXPECT_TRUE(lit(*left));
    EXPECT_FALSE(lit(*right));
    // Twice as long as the highlight, so the left gun is back to its resting colour before the
    // hands change again.
    game.Run(0.2);
    EXPECT_FALSE(lit(*left));
    TapSwitch();
    EXPECT_TRUE(rightHold->IsActivate());
    EXPECT_FALSE(leftRelease->IsActivate());
    EXPECT_TRUE(reloadShown(true));
    EXPECT_FALSE(reloadShown(false));
    // The highlight goes to the hand that becomes active; the one put away stays dark in both
    // directions.
    EXPECT_TRUE(lit(*right));
    EXPECT_FALSE(lit(*left));
}

}  // namespace
