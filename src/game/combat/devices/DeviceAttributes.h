#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/IAttribute.h"
#include "game/core/attributes/ValueAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class Device;

// Base of the valueless markers of devices and hands. Unlike the unit markers they compare by class (each
// declares its own equality) and a copy is a new marker of the same class; like them, they take over nothing and
// never raise OnChanged.
class DeviceAttribute : public Attribute {
public:
    void SetInstance(const IAttribute*) override {}

protected:
    DeviceAttribute() = default;
};

// A marker whose copy is a new instance of `Self`.
template <class Self, class Base = DeviceAttribute>
class DeviceMarker : public Base {
public:
    std::shared_ptr<IAttribute> CopyInstance() override { return std::make_shared<Self>(); }

private:
    friend Self;
    DeviceMarker() = default;
};

// Under EffectsTag. A use command to the unit's active device; the pistol also puts one on itself.
class UseEffectAttribute : public DeviceMarker<UseEffectAttribute> {
    GAME_CLASS_EQUALITY(UseEffectAttribute, IAttribute)
};
// Under EffectsTag: an alternative-use command.
class AlternativeUseEffectAttribute : public DeviceMarker<AlternativeUseEffectAttribute> {
    GAME_CLASS_EQUALITY(AlternativeUseEffectAttribute, IAttribute)
};
// Under EffectsTag: a refresh command.
class RefreshEffectAttribute : public DeviceMarker<RefreshEffectAttribute> {
    GAME_CLASS_EQUALITY(RefreshEffectAttribute, IAttribute)
};
// Under EffectsTag of a ranged device and its owner: a shot was fired.
class ShootEffectAttribute : public DeviceMarker<ShootEffectAttribute> {
    GAME_CLASS_EQUALITY(ShootEffectAttribute, IAttribute)
};
// Under EffectsTag of a ranged device and its owner: a reload is pending.
class ReloadEffectAttribute : public DeviceMarker<ReloadEffectAttribute> {
    GAME_CLASS_EQUALITY(ReloadEffectAttribute, IAttribute)
};
// Under EffectsTag of a rifle and its owner: the rifle is held at the aim position.
class AimEffectAttribute : public DeviceMarker<AimEffectAttribute> {
    GAME_CLASS_EQUALITY(AimEffectAttribute, IAttribute)
};
// Under EffectsTag of a flashlight and its owner: the light is on.
class ShineEffectAttribute : public DeviceMarker<ShineEffectAttribute> {
    GAME_CLASS_EQUALITY(ShineEffectAttribute, IAttribute)
};
// Under StaticsTag of a weapon template: the weapon is held in both hands.
class TwoHandedDeviceAttribute : public DeviceMarker<TwoHandedDeviceAttribute> {
    GAME_CLASS_EQUALITY(TwoHandedDeviceAttribute, IAttribute)
};
// The two one-hand markers, authored on weapon templates.
class OneHandedDeviceAttribute : public DeviceAttribute {
    GAME_CLASS_EQUALITY(OneHandedDeviceAttribute, IAttribute)
protected:
    OneHandedDeviceAttribute() = default;
};
class LeftHandedDeviceAttribute : public DeviceMarker<LeftHandedDeviceAttribute, OneHandedDeviceAttribute> {
    GAME_CLASS_EQUALITY(LeftHandedDeviceAttribute, IAttribute)
};
class RightHandedDeviceAttribute : public DeviceMarker<RightHandedDeviceAttribute, OneHandedDeviceAttribute> {
    GAME_CLASS_EQUALITY(RightHandedDeviceAttribute, IAttribute)
};

// A unit's current device, under ParametersTag. A destroyed device counts as none.
class ActiveDeviceAttribute : public ValueAttribute<engine::Ref<Device>> {
    GAME_CLASS_EQUALITY(ActiveDeviceAttribute, IAttribute)
public:
    static void Describe(engine::Fields<ActiveDeviceAttribute>& fields);

    ActiveDeviceAttribute() = default;

    // Nothing when `device` is the stored device (or both are none); else stores it and raises OnChanged, then
    // OnValueChanged with the device.
    void SetValue(engine::Ref<Device> device);
    // SetValue with the device of another ActiveDeviceAttribute (or derived); nothing for any other attribute.
    void SetInstance(const IAttribute* attribute) override;
    // A new attribute holding the same device.
    std::shared_ptr<IAttribute> CopyInstance() override;
};

}  // namespace game
