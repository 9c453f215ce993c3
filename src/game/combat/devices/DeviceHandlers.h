#pragma once

#include <memory>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/core/attributes/AttributeHandler.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The handlers that sit beside a device or on its unit. Each follows its container's events while enabled and
// recognises its marker by class (or a derived class) under EffectsTag.

// On a unit: follows the unit's ActiveDeviceAttribute under ParametersTag (taken when the handler wakes). A new
// device deactivates the one it last activated, then is activated with the unit as its owner; choosing none only
// deactivates the old one. A device destroyed since it was activated is not deactivated: it has gone, and with it
// whatever it would have shown.
class ActiveDeviceAttributeHandler : public AttributeHandler {
public:
    const engine::Ref<Device>& ActiveDevice() const { return _activeDevice; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ActiveDeviceChanged(const engine::Ref<Device>& device);

    std::shared_ptr<ActiveDeviceAttribute> _activeDeviceAttribute;
    engine::Ref<Device> _activeDevice;
};

// On a rifle: the aim marker's addition moves the weapon to the aim position, its removal back to the hip
// position. Both positions are local to the weapon transform's parent (the holder), so the weapon stays in the
// hands wherever the unit goes.
class AimAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<AimAttributeHandler>& fields);

    // For weapons put together in code.
    void SetPositions(engine::Ref<engine::Transform> weapon, const engine::Vector3& hip, const engine::Vector3& aim) {
        _weaponTransform = std::move(weapon);
        _hipShootingPosition = hip;
        _aimShootingPosition = aim;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttributeAdded(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void AttributeRemoved(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void MoveTo(const engine::Vector3& position);

    engine::Ref<engine::Transform> _weaponTransform;
    engine::Vector3 _hipShootingPosition{0, 0, 0};
    engine::Vector3 _aimShootingPosition{0, 0, 0};
};

// On a flashlight: the shine marker's addition switches the light object on, its removal off.
class FlashlightShineAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<FlashlightShineAttributeHandler>& fields);

    void SetLightObject(engine::Ref<engine::SceneObject> light) { _lightObject = std::move(light); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttributeAdded(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void AttributeRemoved(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);

    engine::Ref<engine::SceneObject> _lightObject;
};

// On a ranged device: reloads at once. A reload marker's addition removes it from the container again and, when
// the container is a ranged device, reloads it and logs "Reloaded". Inside the device's Refresh this happens
// between the device's marker and the owner's, so the owner still receives its marker.
class ReloadAttributeHandler : public AttributeHandler {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttributeAdded(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
};

// On a device or a unit: a shot marker's addition removes it again and logs "Shoot".
class ShootAttributeHandler : public AttributeHandler {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttributeAdded(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
};

}  // namespace game
