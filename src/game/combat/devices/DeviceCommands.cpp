/*
 * Enters the three command handlers and the two unit controllers in the class registry, each with
 * the base class it is looked up under and a full dotted name. The names are plain strings, so
 * renaming a C++ class leaves its registered name unchanged.
 */
#include "game/combat/devices/DeviceCommands.h"

#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/combat/devices/ActiveDeviceController.h"
#include "game/combat/devices/WeaponSwitchController.h"

namespace game {

void RegisterDeviceCommandClasses(engine::ClassRegistry& registry) {
    // The three handlers are instances of one template, DeviceCommandHandler, yet AttributeHandler
    // is the base named here.
    engine::Register<UseAttributeHandler, AttributeHandler>(registry, "Implementations.Devices.UseAttributeHandler");
    engine::Register<RefreshAttributeHandler, AttributeHandler>(registry,
                                                                "Implementations.Devices.RefreshAttributeHandler");
    engine::Register<AlternativeUseAttributeHandler, AttributeHandler>(
        registry, "Implementations.Devices.AlternativeUseAttributeHandler");
    engine::Register<ActiveDeviceController, units::UnitController>(registry,
                                                                    "Implementations.Devices.ActiveDeviceController");
    engine::Register<WeaponSwitchController, units::UnitController>(registry,
                                                                    "Implementations.Devices.WeaponSwitchController");
}

}  // namespace game
