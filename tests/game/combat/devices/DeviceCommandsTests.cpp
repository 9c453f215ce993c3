#include <gtest/gtest.h>

#include <memory>

#include "DeviceRig.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/combat/devices/DeviceCommands.h"
#include "game/combat/devices/RangedWeaponDevice.h"

namespace device_tests {
namespace {

using game::EffectsTag;
using game::ParametersTag;

// A unit whose active device is a pistol, with the three command handlers on it.
struct CommandRig : DeviceRig {
    game::PistolDevice& pistol = MakeDevice<game::PistolDevice>("pistol", 1, 6);
    std::shared_ptr<game::ActiveDeviceAttribute> active = std::make_shared<game::ActiveDeviceAttribute>();

    CommandRig() {
        unit.AddAttribute<ParametersTag, game::ActiveDeviceAttribute>(nullptr, active);
        engine::SceneObject& handlers = t.Make("handlers");
        handlers.SetActive(false);
        handlers.AddComponent<game::UseAttributeHandler>().SetAttributable(engine::Ref<game::IAttributable>(unit));
        handlers.AddComponent<game::RefreshAttributeHandler>().SetAttributable(engine::Ref<game::IAttributable>(unit));
        handlers.AddComponent<game::AlternativeUseAttributeHandler>().SetAttributable(
            engine::Ref<game::IAttributable>(unit));
        handlers.SetActive(true);
        active->SetValue(engine::Ref<game::Device>(pistol));
        Activate(pistol);
    }
};

TEST(DeviceCommands, ReachTheActiveDeviceAndLeaveNoCommandOnTheUnit) {
    {
        CommandRig rig;
        rig.unit.AddAttribute<EffectsTag, game::UseEffectAttribute>();
        EXPECT_EQ(rig.pistol.CheckAmmoCounter(), 0);
        EXPECT_FALSE(rig.Holds<game::UseEffectAttribute>(rig.unit));
    }
    {
        CommandRig rig;
        rig.unit.AddAttribute<EffectsTag, game::RefreshEffectAttribute>();
        EXPECT_TRUE(rig.Holds<game::ReloadEffectAttribute>(rig.pistol));
        EXPECT_FALSE(rig.Holds<game::RefreshEffectAttribute>(rig.unit));
    }
    {
        CommandRig rig;
        rig.unit.AddAttribute<EffectsTag, game::AlternativeUseEffectAttribute>();
        EXPECT_TRUE(rig.Holds<game::UseEffectAttribute>(rig.pistol));
        EXPECT_FALSE(rig.Holds<game::AlternativeUseEffectAttribute>(rig.unit));
    }
}

TEST(DeviceCommands, WithoutAnActiveDeviceAreConsumedWithoutEffect) {
    CommandRig rig;
    rig.active->SetValue(nullptr);
    rig.unit.AddAttribute<EffectsTag, game::UseEffectAttribute>();
    EXPECT_EQ(rig.pistol.CheckAmmoCounter(), 1);
    EXPECT_FALSE(rig.Holds<game::UseEffectAttribute>(rig.unit));
}

}  // namespace
}  // namespace device_tests
