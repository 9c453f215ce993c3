#pragma once

#include <memory>

#include "game/combat/devices/Device.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/core/attributes/AttributeHandler.h"

namespace game {

// On a unit: turns a command marker (Command or derived, under EffectsTag) into a call on the unit's active device
// (its ActiveDeviceAttribute under ParametersTag, taken when the handler wakes) and removes the marker again, with
// or without a device. A command added while the handler is disabled stays on the unit.
template <class Command, void (Device::*Operation)()>
class DeviceCommandHandler : public AttributeHandler {
protected:
    void OnWake() override { LookUp(std::make_shared<ParametersTag>(), _activeDeviceAttribute); }
    void OnEnable() override {
        Container().OnAttributeAdded().Subscribe(this, &DeviceCommandHandler::HandleAttributeAdding);
    }
    void OnDisable() override {
        if (Attributable())
            Attributable()->OnAttributeAdded().Unsubscribe(this, &DeviceCommandHandler::HandleAttributeAdding);
    }

private:
    void HandleAttributeAdding(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
        if (!dynamic_cast<const EffectsTag*>(tag.get()) || !dynamic_cast<const Command*>(attribute.get())) return;
        if (_activeDeviceAttribute && _activeDeviceAttribute->Value())
            (_activeDeviceAttribute->Value().Get()->*Operation)();
        Container().template RemoveAttribute<EffectsTag, Command>();
    }

    std::shared_ptr<ActiveDeviceAttribute> _activeDeviceAttribute;
};

class UseAttributeHandler : public DeviceCommandHandler<UseEffectAttribute, &Device::Use> {};
class RefreshAttributeHandler : public DeviceCommandHandler<RefreshEffectAttribute, &Device::Refresh> {};
class AlternativeUseAttributeHandler
    : public DeviceCommandHandler<AlternativeUseEffectAttribute, &Device::AlternativeUse> {};

}  // namespace game
