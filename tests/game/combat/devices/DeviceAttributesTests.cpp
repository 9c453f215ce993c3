/*
 * Checks the attributes through which units and devices are told what to do: markers that are
 * equal by class, and the attribute that holds a unit's active device. The marker test works on
 * bare objects, while the fixture tests use a rig whose unit reports attribute events to a
 * journal. The last fixture adds a handler that follows the active-device attribute, so choosing a
 * device puts the old one away and activates the new one. Taking a journal or log empties it, so
 * an expectation sees the events since the previous take.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "DeviceRig.h"
#include "game/combat/devices/DeviceHandlers.h"
#include "game/combat/devices/RangedWeaponDevice.h"

namespace {

using namespace device_tests;
using game::IAttribute;

class DeviceAttributes : public ::testing::Test, public DeviceRig {};

template <class Marker>
void ExpectMarkerContract(std::string_view name) {
    // Names the marker class in a failure message; without it the ten instantiations would report
    // the same lines and could not be told apart.
    SCOPED_TRACE(std::string(name));
    auto marker = std::make_shared<Marker>();
    const std::shared_ptr<IAttribute> copy = marker->CopyInstance();
    // Comparing the shared pointers compares addresses, so the copy must be a second object
    // although Equals below treats the two as the same.
    EXPECT_NE(copy, marker);
    EXPECT_EQ(ClassName(*copy), name);
    EXPECT_EQ(marker->GetInstance(), marker);
    EXPECT_TRUE(marker->Equals(*copy));
    // ShootEffectAttribute serves as the foreign marker, so it is left out here: compared with
    // itself by class it would be equal.
    if (name != "ShootEffectAttribute") EXPECT_FALSE(marker->Equals(game::ShootEffectAttribute{}));
    EXPECT_EQ(marker->Hash(), std::hash<std::string_view>{}(name));
}

TEST(DeviceMarkers, AreEqualByClassCopyIntoNewMarkersAndHashTheirClassName) {
    ExpectMarkerContract<game::UseEffectAttribute>("UseEffectAttribute");
    ExpectMarkerContract<game::AlternativeUseEffectAttribute>("AlternativeUseEffectAttribute");
    ExpectMarkerContract<game::RefreshEffectAttribute>("RefreshEffectAttribute");
    ExpectMarkerContract<game::ShootEffectAttribute>("ShootEffectAttribute");
    ExpectMarkerContract<game::ReloadEffectAttribute>("ReloadEffectAttribute");
    ExpectMarkerContract<game::AimEffectAttribute>("AimEffectAttribute");
    ExpectMarkerContract<game::ShineEffectAttribute>("ShineEffectAttribute");
    ExpectMarkerContract<game::TwoHandedDeviceAttribute>("TwoHandedDeviceAttribute");
    ExpectMarkerContract<game::LeftHandedDeviceAttribute>("LeftHandedDeviceAttribute");
    ExpectMarkerContract<game::RightHandedDeviceAttribute>("RightHandedDeviceAttribute");

    const game::LeftHandedDeviceAttribute left;
    const game::RightHandedDeviceAttribute right;
    EXPECT_FALSE(left.Equals(right));
    EXPECT_FALSE(right.Equals(left));
}

TEST_F(DeviceAttributes, AMarkerAddedTwiceIsAddedOnceAndAFreshOneRemovesTheStoredOne) {
    auto stored = std::make_shared<game::ShootEffectAttribute>();
    // The first addition passes a ready instance and the second lets the container make one from
    // the type. The single journal line shows that the second is dropped as a duplicate.
    unit.AddAttribute<game::EffectsTag, IAttribute>(nullptr, stored);
    unit.AddAttribute<game::EffectsTag, game::ShootEffectAttribute>();
    EXPECT_EQ(journal.Take(), (Lines{"unit+ ShootEffectAttribute"}));
    // The instance passed here was never added, so the stored marker has to be found by equality,
    // not by address. The removal after it finds nothing and raises no event.
    unit.RemoveAttribute<game::EffectsTag, IAttribute>(nullptr, std::make_shared<game::ShootEffectAttribute>());
    unit.RemoveAttribute<game::EffectsTag, game::ShootEffectAttribute>();
    EXPECT_EQ(journal.Take(), (Lines{"unit- ShootEffectAttribute"}));
    EXPECT_FALSE(Holds<game::ShootEffectAttribute>(unit));
}

TEST_F(DeviceAttributes, TheActiveDeviceRaisesOnlyForAnotherDeviceAndItsCopyHoldsTheSame) {
    auto& pistol = MakeDevice<game::PistolDevice>("pistol", 1, 1);
    auto& map = MakeDevice<game::MapDevice>("map");
    game::ActiveDeviceAttribute active;
    attribute_tests::EventLog log;
    log.Watch(active);

    active.SetValue(engine::Ref<game::Device>(pistol));
    active.SetValue(engine::Ref<game::Device>(pistol));
    // Two assignments of the pistol give one pair of events, because the second one changes
    // nothing.
    EXPECT_EQ(log.Take(), (Lines{"changed", "value"}));
    const auto copy = std::dynamic_pointer_cast<game::ActiveDeviceAttribute>(active.CopyInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Value().Get(), &pistol);
    EXPECT_TRUE(active.Equals(*copy));
    EXPECT_EQ(active.Hash(), std::hash<std::string_view>{}("ActiveDeviceAttribute"));

    // The copy holds the same pistol, and the shoot marker is of another class, so neither call
    // may raise an event. The temporary marker lives until the end of its statement, which keeps
    // the raw pointer valid during the call.
    active.SetInstance(copy.get());
    active.SetInstance(std::make_shared<game::ShootEffectAttribute>().get());
    EXPECT_TRUE(log.Take().empty());
    copy->SetValue(engine::Ref<game::Device>(map));
    active.SetInstance(copy.get());
    EXPECT_EQ(active.Value().Get(), &map);

    // A destroyed device counts as none.
    t.world.Destroy(map.Object());
    // Drops the events of the change to the map, so that the next take shows just what setting
    // none over a destroyed device raises.
    log.Take();
    active.SetValue(nullptr);
    EXPECT_TRUE(log.Take().empty());
}

// A unit whose ActiveDeviceAttributeHandler follows its active device.
class ActiveDeviceHandler : public DeviceAttributes {
protected:
    ActiveDeviceHandler() {
        // The unit is inactive while the handler is added and bound, so the handler is first
        // enabled with its container and the attribute already in place.
        unitObject.SetActive(false);
        unit.AddAttribute<game::ParametersTag, IAttribute>(nullptr, active);
        auto& handler = unitObject.AddComponent<game::ActiveDeviceAttributeHandler>();
        handler.SetAttributable(engine::Ref<game::IAttributable>(unit));
        unitObject.SetActive(true);
    }
    void Choose(game::Device* device) { active->SetValue(engine::Ref<game::Device>(device)); }

    // Initialised before the constructor's body runs, although it is declared below it. The unit
    // holds the same object, so a value set through Choose is the one the handler sees.
    std::shared_ptr<game::ActiveDeviceAttribute> active = std::make_shared<game::ActiveDeviceAttribute>();
};

TEST_F(ActiveDeviceHandler, DeactivatesTheOldDeviceAndActivatesTheNewOneForTheUnit) {
    auto& flashlight = MakeDevice<game::FlashlightDevice>("flashlight");
    auto& rifle = MakeDevice<game::RifleDevice>("rifle", 2, 2);

    Choose(&flashlight);
    EXPECT_TRUE(flashlight.Object().ActiveSelf());
    EXPECT_EQ(flashlight.Owner(), engine::Ref<game::IAttributable>(unit));
    flashlight.Use();
    // Use has switched the shine on for both flashlight and unit; those additions are dropped so
    // that the next take shows the removals alone.
    journal.Take();

    Choose(&rifle);
    EXPECT_EQ(journal.Take(), (Lines{"unit- ShineEffectAttribute", "flashlight- ShineEffectAttribute"}));
    EXPECT_FALSE(flashlight.Object().ActiveSelf());
    EXPECT_TRUE(rifle.Object().ActiveSelf());

    // The same device again changes nothing; none only puts the old one away.
    Choose(&rifle);
    EXPECT_TRUE(rifle.Object().ActiveSelf());
    Choose(nullptr);
    EXPECT_FALSE(rifle.Object().ActiveSelf());
    EXPECT_FALSE(rifle.Owner());

    // Disabled, the handler follows nothing.
    unitObject.GetComponent<game::ActiveDeviceAttributeHandler>()->SetEnabled(false);
    Choose(&flashlight);
    EXPECT_FALSE(flashlight.Object().ActiveSelf());
}

TEST_F(ActiveDeviceHandler, ADeviceDestroyedWhileActiveIsPassedOverAndTheNextOneIsStillActivated) {
    auto& pistol = MakeDevice<game::PistolDevice>("pistol", 2, 2);
    auto& map = MakeDevice<game::MapDevice>("map");
    Choose(&pistol);
    t.world.Destroy(pistol.Object());
    t.Step();  // its memory is gone

    // Leaving the pistol now means leaving a device that no longer exists. The handler has to skip
    // its deactivation and still go on to activate the map.
    Choose(&map);
    EXPECT_TRUE(map.Object().ActiveSelf());
    EXPECT_EQ(map.Owner(), engine::Ref<game::IAttributable>(unit));
}

}  // namespace
