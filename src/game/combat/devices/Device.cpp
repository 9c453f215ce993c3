/*
 * Shows and hides devices by switching their scene object, and keeps the flashlight's marker in
 * step on the device and its owner.
 */
#include "game/combat/devices/Device.h"

#include "engine/scene/SceneObject.h"
#include "game/combat/devices/DeviceAttributes.h"

namespace game {

void UsableDevice::Activate(engine::Ref<IAttributable> owner) {
    _ownerAttributable = std::move(owner);
    Object().SetActive(true);
}

void UsableDevice::Deactivate() {
    _ownerAttributable.Reset();
    Object().SetActive(false);
}

void FlashlightDevice::Use() {
    // The flashlight's own marker is its on/off state; the owner's is not consulted.
    if (HoldsOnSelf<ShineEffectAttribute>()) {
        RemoveFromSelf<ShineEffectAttribute>();
        RemoveFromOwner<ShineEffectAttribute>();
    } else {
        AddToSelf<ShineEffectAttribute>();
        AddToOwner<ShineEffectAttribute>();
    }
}

void FlashlightDevice::Deactivate() {
    // Must come before the base call, which forgets the owner.
    RemoveFromOwner<ShineEffectAttribute>();
    RemoveFromSelf<ShineEffectAttribute>();
    UsableDevice::Deactivate();
}

}  // namespace game
