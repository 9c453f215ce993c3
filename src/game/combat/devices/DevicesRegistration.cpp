/*
 * Fills the class registry with the device side of combat, in the space "Devices", and with the
 * character classes, in the space "Characters". A call ties a C++ class to its base and to a name
 * within its space. Where a base is itself registered here, it comes before the classes derived
 * from it. The handlers for the use, refresh and alternative-use commands are not in this list;
 * RegisterDeviceCommandClasses enters those under full dotted names.
 */
#include <string>
#include <string_view>

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "game/GameClassNames.h"
#include "game/Registration.h"
#include "game/combat/devices/CharacterAttributeHandler.h"
#include "game/combat/devices/Characters.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/combat/devices/DeviceHandlers.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/core/attributes/AttributableComponent.h"

namespace game {

void RegisterDeviceClasses(engine::ClassRegistry& registry) {
    RegisterInSpace<Device, AttributableComponent>(registry, "Devices", "Device");
    RegisterInSpace<UsableDevice, Device>(registry, "Devices", "UsableDevice");
    RegisterInSpace<FlashlightDevice, UsableDevice>(registry, "Devices", "FlashlightDevice");
    RegisterInSpace<MapDevice, UsableDevice>(registry, "Devices", "MapDevice");
    // The default constructor of RangedWeaponDevice is protected, so a plain one cannot be created
    // from outside its class family; this entry stands as the registered base of the pistol and
    // the rifle.
    RegisterInSpace<RangedWeaponDevice, UsableDevice>(registry, "Devices", "RangedWeaponDevice");
    RegisterInSpace<PistolDevice, RangedWeaponDevice>(registry, "Devices", "PistolDevice");
    RegisterInSpace<RifleDevice, RangedWeaponDevice>(registry, "Devices", "RifleDevice");

    RegisterInSpace<ActiveDeviceAttribute, IAttribute>(registry, "Devices", "ActiveDeviceAttribute");
    // The use, alternative-use and refresh markers are commands, which DeviceCommandHandler
    // removes once it has handled them. Aim differs: the rifle keeps it until the next toggle or
    // its deactivation.
    RegisterInSpace<UseEffectAttribute, IAttribute>(registry, "Devices", "UseEffectAttribute");
    RegisterInSpace<AlternativeUseEffectAttribute, IAttribute>(registry, "Devices", "AlternativeUseEffectAttribute");
    RegisterInSpace<RefreshEffectAttribute, IAttribute>(registry, "Devices", "RefreshEffectAttribute");
    RegisterInSpace<ShootEffectAttribute, IAttribute>(registry, "Devices", "ShootEffectAttribute");
    RegisterInSpace<ReloadEffectAttribute, IAttribute>(registry, "Devices", "ReloadEffectAttribute");
    RegisterInSpace<AimEffectAttribute, IAttribute>(registry, "Devices", "AimEffectAttribute");
    RegisterInSpace<ShineEffectAttribute, IAttribute>(registry, "Devices", "ShineEffectAttribute");
    RegisterInSpace<TwoHandedDeviceAttribute, IAttribute>(registry, "Devices", "TwoHandedDeviceAttribute");
    RegisterInSpace<OneHandedDeviceAttribute, IAttribute>(registry, "Devices", "OneHandedDeviceAttribute");
    // The left and right variants name OneHandedDeviceAttribute as their base, while the
    // two-handed attribute sits directly under IAttribute. Code that tests for the one-handed
    // class by dynamic_cast therefore accepts either hand.
    RegisterInSpace<LeftHandedDeviceAttribute, OneHandedDeviceAttribute>(registry, "Devices",
                                                                         "LeftHandedDeviceAttribute");
    RegisterInSpace<RightHandedDeviceAttribute, OneHandedDeviceAttribute>(registry, "Devices",
                                                                          "RightHandedDeviceAttribute");

    // Registering a handler attaches it to nothing. A gun without an enabled
    // ReloadAttributeHandler, for example, still gets its reload marker from RequestReload, but
    // the magazine stays as it was until something calls Reload.
    RegisterInSpace<ActiveDeviceAttributeHandler, AttributeHandler>(registry, "Devices",
                                                                    "ActiveDeviceAttributeHandler");
    RegisterInSpace<AimAttributeHandler, AttributeHandler>(registry, "Devices", "AimAttributeHandler");
    RegisterInSpace<FlashlightShineAttributeHandler, AttributeHandler>(registry, "Devices",
                                                                       "FlashlightShineAttributeHandler");
    RegisterInSpace<ReloadAttributeHandler, AttributeHandler>(registry, "Devices", "ReloadAttributeHandler");
    RegisterInSpace<ShootAttributeHandler, AttributeHandler>(registry, "Devices", "ShootAttributeHandler");

    RegisterInSpace<CharactersTag, ITag>(registry, "Characters", "CharactersTag");
    RegisterInSpace<CharacterData, AttributableAssetData>(registry, "Characters", "CharacterData");
    RegisterInSpace<CharacterAttribute, IAttribute>(registry, "Characters", "CharacterAttribute");
    RegisterInSpace<CharactersConfig, engine::DataAsset>(registry, "Characters", "CharactersConfig");
    // This is the one call here that names no base class.
    RegisterInSpace<CharactersManager>(registry, "Characters", "CharactersManager");
    RegisterInSpace<CharactersManagerInstaller, engine::IInstaller>(registry, "Characters",
                                                                    "CharactersManagerInstaller");
    RegisterInSpace<CharacterAttributeHandler, AttributeHandler>(registry, "Characters", "CharacterAttributeHandler");
}

}  // namespace game
