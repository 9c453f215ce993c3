#include <string>
#include <string_view>

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "game/Registration.h"
#include "game/combat/devices/CharacterAttributeHandler.h"
#include "game/combat/devices/Characters.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/combat/devices/DeviceHandlers.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/core/attributes/AttributableComponent.h"

namespace game {

namespace {

template <class T, class Base = void>
void Add(engine::ClassRegistry& registry, std::string_view space, std::string_view name) {
    engine::Register<T, Base>(registry, "Implementations." + std::string(space) + "." + std::string(name));
}

}  // namespace

void RegisterDeviceClasses(engine::ClassRegistry& registry) {
    Add<Device, AttributableComponent>(registry, "Devices", "Device");
    Add<UsableDevice, Device>(registry, "Devices", "UsableDevice");
    Add<FlashlightDevice, UsableDevice>(registry, "Devices", "FlashlightDevice");
    Add<MapDevice, UsableDevice>(registry, "Devices", "MapDevice");
    Add<RangedWeaponDevice, UsableDevice>(registry, "Devices", "RangedWeaponDevice");
    Add<PistolDevice, RangedWeaponDevice>(registry, "Devices", "PistolDevice");
    Add<RifleDevice, RangedWeaponDevice>(registry, "Devices", "RifleDevice");

    Add<ActiveDeviceAttribute, IAttribute>(registry, "Devices", "ActiveDeviceAttribute");
    Add<UseEffectAttribute, IAttribute>(registry, "Devices", "UseEffectAttribute");
    Add<AlternativeUseEffectAttribute, IAttribute>(registry, "Devices", "AlternativeUseEffectAttribute");
    Add<RefreshEffectAttribute, IAttribute>(registry, "Devices", "RefreshEffectAttribute");
    Add<ShootEffectAttribute, IAttribute>(registry, "Devices", "ShootEffectAttribute");
    Add<ReloadEffectAttribute, IAttribute>(registry, "Devices", "ReloadEffectAttribute");
    Add<AimEffectAttribute, IAttribute>(registry, "Devices", "AimEffectAttribute");
    Add<ShineEffectAttribute, IAttribute>(registry, "Devices", "ShineEffectAttribute");
    Add<TwoHandedDeviceAttribute, IAttribute>(registry, "Devices", "TwoHandedDeviceAttribute");
    Add<OneHandedDeviceAttribute, IAttribute>(registry, "Devices", "OneHandedDeviceAttribute");
    Add<LeftHandedDeviceAttribute, OneHandedDeviceAttribute>(registry, "Devices", "LeftHandedDeviceAttribute");
    Add<RightHandedDeviceAttribute, OneHandedDeviceAttribute>(registry, "Devices", "RightHandedDeviceAttribute");

    Add<ActiveDeviceAttributeHandler, AttributeHandler>(registry, "Devices", "ActiveDeviceAttributeHandler");
    Add<AimAttributeHandler, AttributeHandler>(registry, "Devices", "AimAttributeHandler");
    Add<FlashlightShineAttributeHandler, AttributeHandler>(registry, "Devices", "FlashlightShineAttributeHandler");
    Add<ReloadAttributeHandler, AttributeHandler>(registry, "Devices", "ReloadAttributeHandler");
    Add<ShootAttributeHandler, AttributeHandler>(registry, "Devices", "ShootAttributeHandler");

    Add<CharactersTag, ITag>(registry, "Characters", "CharactersTag");
    Add<CharacterData, AttributableAssetData>(registry, "Characters", "CharacterData");
    Add<CharacterAttribute, IAttribute>(registry, "Characters", "CharacterAttribute");
    Add<CharactersConfig, engine::DataAsset>(registry, "Characters", "CharactersConfig");
    Add<CharactersManager>(registry, "Characters", "CharactersManager");
    Add<CharactersManagerInstaller, engine::IInstaller>(registry, "Characters", "CharactersManagerInstaller");
    Add<CharacterAttributeHandler, AttributeHandler>(registry, "Characters", "CharacterAttributeHandler");
}

}  // namespace game
