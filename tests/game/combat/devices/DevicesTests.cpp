/*
 * Checks the devices by calling their commands directly and reading which markers they put on
 * themselves and on their owner. A device is made inactive, gets its handlers, and is then
 * activated for the unit; commands given before that would have no owner to mark. The journal
 * records device and unit in one list, so the expected lines also fix the order in which the two
 * are changed. Handlers react inside the marker events, which is why some lists show a removal
 * before the owner's addition.
 */
#include <gtest/gtest.h>

#include "DeviceRig.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/devices/DeviceHandlers.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "support/LogCapture.h"

namespace {

using namespace device_tests;
using game::AimEffectAttribute;
using game::ReloadEffectAttribute;
using game::ShineEffectAttribute;
using game::ShootEffectAttribute;
using game::UseEffectAttribute;

class Devices : public ::testing::Test, public DeviceRig {};

TEST_F(Devices, AGunSpendsOneRoundPerShotAndMarksItselfThenItsOwnerUntilTheMagazineIsEmpty) {
    auto& pistol = MakeDevice<game::PistolDevice>("pistol", 1, 6);
    Activate(pistol);
    EXPECT_TRUE(pistol.Object().ActiveSelf());
    EXPECT_EQ(pistol.Owner(), engine::Ref<game::IAttributable>(unit));

    pistol.Use();
    EXPECT_EQ(pistol.CheckAmmoCounter(), 0);
    EXPECT_EQ(journal.Take(), (Lines{"pistol+ ShootEffectAttribute", "unit+ ShootEffectAttribute"}));
    // With no round left the counter stays at 0 instead of going to -1, and no marker is added.
    pistol.Use();
    EXPECT_EQ(pistol.CheckAmmoCounter(), 0);
    EXPECT_TRUE(journal.Take().empty());

    // The rifle's shot is the same.
    auto& rifle = MakeDevice<game::RifleDevice>("rifle", 3, 3);
    Activate(rifle);
    rifle.Use();
    EXPECT_EQ(rifle.CheckAmmoCounter(), 2);
    EXPECT_EQ(journal.Take(), (Lines{"rifle+ ShootEffectAttribute"}));  // the unit still holds the pistol's shot
}

TEST_F(Devices, RefreshOnlyAsksForAReloadAndReloadFillsTheMagazineAndClearsTheDeviceThenTheOwner) {
    auto& rifle = MakeDevice<game::RifleDevice>("rifle", 4, 4);
    Activate(rifle);
    rifle.Refresh();
    EXPECT_TRUE(journal.Take().empty());  // a full magazine needs nothing

    // One shot makes room in the magazine, 4 to 3; without it Refresh would again have nothing to
    // ask for.
    rifle.Use();
    journal.Take();
    rifle.Refresh();
    // Refresh adds the markers and leaves the count at 3. Filling up to the maximum of 4 and
    // clearing the markers is left to Reload.
    EXPECT_EQ(rifle.CheckAmmoCounter(), 3);
    EXPECT_EQ(journal.Take(), (Lines{"rifle+ ReloadEffectAttribute", "unit+ ReloadEffectAttribute"}));
    rifle.Reload();
    EXPECT_EQ(rifle.CheckAmmoCounter(), 4);
    EXPECT_EQ(journal.Take(), (Lines{"rifle- ReloadEffectAttribute", "unit- ReloadEffectAttribute"}));
}

TEST_F(Devices, AReloadHandlerReloadsInsideRefreshAndTheOwnerStillReceivesItsMarker) {
    testing_support::LogCapture log;
    auto& pistol = MakeDevice<game::PistolDevice>("pistol", 2, 6);
    // The handler sits on the pistol alone. Nothing on the unit answers its reload marker, so that
    // one is still there at the end.
    AddHandler<game::ReloadAttributeHandler>(pistol);
    Activate(pistol);
    pistol.Use();
    journal.Take();

    // The shot has left one round. Refresh marks the pistol, and the handler reloads at once,
    // inside that event, filling the magazine to 6 and clearing the pistol's marker. Then Refresh
    // continues and marks the unit, after the clearing is over, so the unit keeps its marker.
    pistol.Refresh();
    EXPECT_EQ(pistol.CheckAmmoCounter(), 6);
    EXPECT_TRUE(log.Contains("Reloaded"));
    EXPECT_FALSE(Holds<ReloadEffectAttribute>(pistol));
    EXPECT_TRUE(Holds<ReloadEffectAttribute>(unit));
    EXPECT_EQ(journal.Take(),
              (Lines{"pistol+ ReloadEffectAttribute", "pistol- ReloadEffectAttribute", "unit+ ReloadEffectAttribute"}));
}

TEST_F(Devices, AShootHandlerTakesTheShotBackFromItsContainerAndLogsIt) {
    testing_support::LogCapture log;
    auto& pistol = MakeDevice<game::PistolDevice>("pistol", 6, 6);
    AddHandler<game::ShootAttributeHandler>(pistol);
    // The rig's unit is already active, so it is switched off while the handler is added and
    // bound, and on again afterwards.
    unitObject.SetActive(false);
    unitObject.AddComponent<game::ShootAttributeHandler>().SetAttributable(engine::Ref<game::IAttributable>(unit));
    unitObject.SetActive(true);
    Activate(pistol);

    pistol.Use();
    // The second shot can add its markers again because the handlers have removed the first ones;
    // a marker still in place would swallow the addition, as in the rifle case above.
    pistol.Use();
    EXPECT_EQ(journal.Take(),
              (Lines{"pistol+ ShootEffectAttribute", "pistol- ShootEffectAttribute", "unit+ ShootEffectAttribute",
                     "unit- ShootEffectAttribute", "pistol+ ShootEffectAttribute", "pistol- ShootEffectAttribute",
                     "unit+ ShootEffectAttribute", "unit- ShootEffectAttribute"}));
    int shots = 0;
    for (const auto& line : log.Lines()) shots += line.find("Shoot") != std::string::npos ? 1 : 0;
    // Two shots, each logged once by the pistol's handler and once by the unit's, make four lines.
    EXPECT_EQ(shots, 4);
}

TEST_F(Devices, APistolsDeactivateClearsTheOwnersShotAndReloadKeepsItsOwnAndHidesIt) {
    auto& pistol = MakeDevice<game::PistolDevice>("pistol", 6, 6);
    Activate(pistol);
    pistol.Use();
    pistol.Refresh();
    pistol.AlternativeUse();
    pistol.AlternativeUse();  // without a use handler the marker stays: no second addition
    journal.Take();

    pistol.Deactivate();
    // Just the owner's markers are cleared, shot before reload. The pistol keeps its three, shot,
    // reload and use, and its use marker had never been passed to the unit.
    EXPECT_EQ(journal.Take(), (Lines{"unit- ShootEffectAttribute", "unit- ReloadEffectAttribute"}));
    EXPECT_TRUE(Holds<ShootEffectAttribute>(pistol));
    EXPECT_TRUE(Holds<ReloadEffectAttribute>(pistol));
    EXPECT_TRUE(Holds<UseEffectAttribute>(pistol));
    EXPECT_FALSE(Holds<UseEffectAttribute>(unit));
    EXPECT_FALSE(pistol.Object().ActiveSelf());
    EXPECT_FALSE(pistol.Owner());

    // Without an owner a command changes only the device.
    pistol.Reload();
    EXPECT_EQ(journal.Take(), (Lines{"pistol- ReloadEffectAttribute"}));
}

TEST_F(Devices, TheRiflesAlternativeUseTogglesTheAimAndMovesTheWeaponBetweenItsPositionsInTheHands) {
    auto& rifle = MakeDevice<game::RifleDevice>("rifle", 5, 5);
    // The weapon hangs under the unit, which has moved away from the origin.
    unitObject.GetTransform().SetPosition({10, 0, 20});
    // The positions are meant in the parent's space. With the parent at 10, 0, 20, a handler that
    // wrote them as world positions would leave a different local position and fail the
    // comparisons below.
    engine::SceneObject& model = t.Make("model", &unitObject.GetTransform());
    const engine::Vector3 hip{0.3f, 1.0f, 0.2f};
    const engine::Vector3 aim{0.0f, 1.5f, 0.4f};
    AddHandler<game::AimAttributeHandler>(rifle).SetPositions(engine::Ref(model.GetTransform()), hip, aim);
    Activate(rifle);

    rifle.AlternativeUse();
    EXPECT_EQ(model.GetTransform().LocalPosition(), aim);
    EXPECT_EQ(journal.Take(), (Lines{"rifle+ AimEffectAttribute", "unit+ AimEffectAttribute"}));
    rifle.AlternativeUse();
    EXPECT_EQ(model.GetTransform().LocalPosition(), hip);
    EXPECT_EQ(journal.Take(), (Lines{"rifle- AimEffectAttribute", "unit- AimEffectAttribute"}));
    EXPECT_FALSE(Holds<AimEffectAttribute>(rifle));
    EXPECT_FALSE(Holds<AimEffectAttribute>(unit));

    // Deactivating while aimed clears the aim from both, with the owner's shot and reload.
    rifle.AlternativeUse();
    rifle.Use();
    journal.Take();
    rifle.Deactivate();
    // The rifle clears its own aim first, then the owner's markers. Its own shot marker stays, so
    // it has no line, and as no reload was asked for there is none for that either.
    EXPECT_EQ(journal.Take(),
              (Lines{"rifle- AimEffectAttribute", "unit- ShootEffectAttribute", "unit- AimEffectAttribute"}));
    // Removing the aim marker is what moves the model back, so the rifle must clear it while its
    // handler can still react.
    EXPECT_EQ(model.GetTransform().LocalPosition(), hip);
    EXPECT_FALSE(rifle.Object().ActiveSelf());
}

TEST_F(Devices, TheFlashlightSwitchesItsLightWithEachUseAndOffWhenDeactivated) {
    auto& flashlight = MakeDevice<game::FlashlightDevice>("flashlight");
    engine::SceneObject& light = t.Make("light", &flashlight.GetTransform());
    // The light starts dark, so the first use has to switch it on for the check to pass.
    light.SetActive(false);
    AddHandler<game::FlashlightShineAttributeHandler>(flashlight).SetLightObject(engine::Ref(light));
    Activate(flashlight);

    flashlight.Use();
    EXPECT_TRUE(light.ActiveSelf());
    flashlight.Use();
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_EQ(journal.Take(), (Lines{"flashlight+ ShineEffectAttribute", "unit+ ShineEffectAttribute",
                                     "flashlight- ShineEffectAttribute", "unit- ShineEffectAttribute"}));

    flashlight.Use();
    journal.Take();
    flashlight.Deactivate();
    // Deactivation clears the owner before the flashlight, the reverse of the order in which Use
    // switches the shine off.
    EXPECT_EQ(journal.Take(), (Lines{"unit- ShineEffectAttribute", "flashlight- ShineEffectAttribute"}));
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_FALSE(flashlight.Object().ActiveSelf());

    // The map answers no command.
    auto& map = MakeDevice<game::MapDevice>("map");
    Activate(map);
    map.Use();
    map.Refresh();
    map.AlternativeUse();
    map.Deactivate();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(Devices, SelectingAWeaponLightsItsRenderersFor100MillisecondsAndTheLastRestoreWins) {
    auto& rifle = MakeDevice<game::RifleDevice>("rifle", 5, 5);
    // Skinned or plain, a gun's renderers light up alike.
    auto& first = t.Make("a", &rifle.GetTransform()).AddComponent<engine::SkinnedRenderer>();
    auto& second = t.Make("b", &rifle.GetTransform()).AddComponent<engine::MeshRenderer>();
    // Both renderers start from one material, so a highlight written into the shared object would
    // show up in the check on `shared` below.
    auto shared = std::make_shared<engine::Material>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);
    const engine::Color blick{1, 0.5f, 0, 1};
    const engine::Color basic{0.1f, 0.1f, 0.1f, 1};
    rifle.SetSkinnedRenderers({engine::Ref(first), engine::Ref(second)});
    rifle.SetColors(blick, basic);
    Activate(rifle);
    const auto emission = [](engine::Renderer& r) { return r.GetMaterial()->Emission(); };

    rifle.SelectWeapon();
    EXPECT_EQ(emission(first), blick);
    EXPECT_EQ(emission(second), blick);
    EXPECT_EQ(shared->Emission(), (engine::Color{0, 0, 0, 1}));  // each renderer lights its own copy
    t.Run(50);
    // The first highlight began at 0 ms and ends at 100, this one begins at 50 and ends at 150. At
    // 110 ms the first restore has already put the basic colour back, and at 160 ms the second has
    // written the same colour again.
    rifle.SelectWeapon();
    t.Run(60);  // the first restore has come, while the second highlight runs
    EXPECT_EQ(emission(first), basic);
    t.Run(50);
    EXPECT_EQ(emission(first), basic);
    EXPECT_EQ(emission(second), basic);

    // A renderer destroyed meanwhile is passed over.
    rifle.SelectWeapon();
    t.world.Destroy(second.Object());
    // 120 ms takes the clock past the restore at 100 ms, which meets the destroyed renderer and
    // must still restore the other.
    t.Run(120);
    EXPECT_EQ(emission(first), basic);
}

TEST_F(Devices, AGunTemplateWithoutAMagazineIsReportedAndNeverShoots) {
    testing_support::LogCapture log;
    // Without a size MakeDevice adds no ammunition attribute, which is the state this test needs.
    auto& pistol = MakeDevice<game::PistolDevice>("pistol");
    Activate(pistol);
    // Read right after activation, so the one error comes from activating the gun and not from the
    // commands that follow.
    EXPECT_EQ(log.Errors().size(), 1u);
    pistol.Use();
    pistol.Refresh();
    // A missing magazine reads as 0 rounds, so Use has nothing to fire, and Refresh asks for no
    // reload either.
    EXPECT_EQ(pistol.CheckAmmoCounter(), 0);
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
