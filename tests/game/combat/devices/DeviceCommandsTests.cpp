/*
 * Checks the way a command takes from a unit to its active device. A command marker added to the
 * unit is met by a handler, which passes the command to the device held in the active-device
 * attribute and leaves no marker behind on the unit. The rig keeps a shared pointer to that
 * attribute, so tests can change the choice directly. The last test changes it through key events
 * instead, which need a world step to reach the controller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DeviceRig.h"
#include "engine/input/InputSystem.h"
#include "game/combat/devices/ActiveDeviceController.h"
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
        // The object stays inactive until the handlers have their unit, so none of them is enabled
        // without a container.
        handlers.SetActive(false);
        handlers.AddComponent<game::UseAttributeHandler>().SetAttributable(engine::Ref<game::IAttributable>(unit));
        handlers.AddComponent<game::RefreshAttributeHandler>().SetAttributable(engine::Ref<game::IAttributable>(unit));
        handlers.AddComponent<game::AlternativeUseAttributeHandler>().SetAttributable(
            engine::Ref<game::IAttributable>(unit));
        handlers.SetActive(true);
        // This rig has no handler that follows the active device, so setting the value does not
        // activate the pistol; the call after it does.
        active->SetValue(engine::Ref<game::Device>(pistol));
        Activate(pistol);
    }
};

TEST(DeviceCommands, ReachTheActiveDeviceAndLeaveNoCommandOnTheUnit) {
    {
        CommandRig rig;
        rig.unit.AddAttribute<EffectsTag, game::UseEffectAttribute>();
        // The pistol starts with one round of six, so one use that reaches it takes the counter
        // from 1 to 0.
        EXPECT_EQ(rig.pistol.CheckAmmoCounter(), 0);
        EXPECT_FALSE(rig.Holds<game::UseEffectAttribute>(rig.unit));
    }
    {
        CommandRig rig;
        rig.unit.AddAttribute<EffectsTag, game::RefreshEffectAttribute>();
        // With one round of six there is room to reload, so Refresh marks the pistol. The marker
        // stays, as no reload handler sits on this pistol to take it off.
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
    // The count of 1 shows that no shot was fired. The command is still taken off the unit, so it
    // cannot act later on a device chosen afterwards.
    EXPECT_EQ(rig.pistol.CheckAmmoCounter(), 1);
    EXPECT_FALSE(rig.Holds<game::UseEffectAttribute>(rig.unit));
}

}  // namespace
}  // namespace device_tests

namespace device_tests {
namespace {

// Keys reach the input system as the host reports them; the controller reads what went down this frame.
TEST(ActiveDevice, DigitKeysPickTheDeviceOfTheirNumberAndZeroPicksNone) {
    CommandRig rig;
    engine::InputSystem input{rig.t.world};
    game::PistolDevice& second = rig.MakeDevice<game::PistolDevice>("second", 1, 6);
    engine::SceneObject& keys = rig.t.Make("keys");
    keys.SetActive(false);
    auto& controller = keys.AddComponent<game::ActiveDeviceController>();
    controller.SetAttributable(engine::Ref<game::IAttributable>(rig.unit));
    controller.SetDevices({engine::Ref<game::Device>(rig.pistol), engine::Ref<game::Device>(second)});
    keys.SetActive(true);
    // Queues the keys together before one step, so the controller sees them go down in the same
    // frame. The second step releases them, which lets the same key count as newly pressed next
    // time.
    const auto press = [&](std::initializer_list<engine::Key> pressed) {
        for (engine::Key key : pressed) input.Queue(engine::KeyEvent{key, true});
        rig.t.Step();
        for (engine::Key key : pressed) input.Queue(engine::KeyEvent{key, false});
        rig.t.Step();
    };

    press({engine::Key::Digit2});
    EXPECT_EQ(rig.active->Value(), engine::Ref<game::Device>(second));
    press({engine::Key::Digit3});  // no third device: ignored
    EXPECT_EQ(rig.active->Value(), engine::Ref<game::Device>(second));
    // Digit2 is queued first, yet the pistol under 1 is chosen: the number decides, not the order
    // of pressing.
    press({engine::Key::Digit2, engine::Key::Digit1});  // the lowest digit wins
    EXPECT_EQ(rig.active->Value(), engine::Ref<game::Device>(rig.pistol));
    press({engine::Key::Digit1, engine::Key::Digit0});  // 0 wins over any digit
    EXPECT_FALSE(rig.active->Value());
}

}  // namespace
}  // namespace device_tests
