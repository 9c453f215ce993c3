/*
 * Turns attribute events into visible or logged effects: a handler subscribes in OnEnable, filters
 * what arrives by tag and class, acts, and unsubscribes in OnDisable. The aim and shine handlers
 * treat their marker as a state, acting when it comes and again when it goes. The reload and shoot
 * handlers treat theirs as a single event and take it off themselves. ActiveDeviceAttributeHandler
 * instead follows the value of one attribute and passes activation from the old device to the new.
 */
#include "game/combat/devices/DeviceHandlers.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/core/attributes/Tags.h"

namespace game {

namespace {

// True for a marker of class Marker (or derived) under EffectsTag.
template <class Marker>
bool IsEffect(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
    // Casting a null pointer yields null, so an event with a null tag or attribute counts as no
    // match.
    return dynamic_cast<const EffectsTag*>(tag.get()) && dynamic_cast<const Marker*>(attribute.get());
}

}  // namespace

// While this pointer is null, OnEnable subscribes to nothing and the handler stays idle.
void ActiveDeviceAttributeHandler::OnWake() { LookUp(std::make_shared<ParametersTag>(), _activeDeviceAttribute); }

void ActiveDeviceAttributeHandler::OnEnable() {
    if (_activeDeviceAttribute)
        _activeDeviceAttribute->OnValueChanged().Subscribe(this, &ActiveDeviceAttributeHandler::ActiveDeviceChanged);
}

void ActiveDeviceAttributeHandler::OnDisable() {
    if (_activeDeviceAttribute)
        _activeDeviceAttribute->OnValueChanged().Unsubscribe(this, &ActiveDeviceAttributeHandler::ActiveDeviceChanged);
}

void ActiveDeviceAttributeHandler::ActiveDeviceChanged(const engine::Ref<Device>& device) {
    // The old device goes first because a gun's Deactivate removes shot, reload and aim markers
    // from the owner; run after the new device's Activate, it could take away markers that belong
    // to the new one. Equality is not tested: a call with the device already held deactivates it
    // and activates it again.
    if (_activeDevice) _activeDevice->Deactivate();
    _activeDevice = device;
    if (_activeDevice) _activeDevice->Activate(Attributable());
}

void AimAttributeHandler::Describe(engine::Fields<AimAttributeHandler>& fields) {
    fields.Field("_weaponTransform", &AimAttributeHandler::_weaponTransform);
    fields.Field("_hipShootingPosition", &AimAttributeHandler::_hipShootingPosition);
    fields.Field("_aimShootingPosition", &AimAttributeHandler::_aimShootingPosition);
}

void AimAttributeHandler::OnEnable() {
    Container().OnAttributeAdded().Subscribe(this, &AimAttributeHandler::AttributeAdded);
    Container().OnAttributeRemoved().Subscribe(this, &AimAttributeHandler::AttributeRemoved);
}

void AimAttributeHandler::OnDisable() {
    // Container() is used only after Attributable() has proved non-null; with no container there
    // is nothing to unsubscribe from.
    if (!Attributable()) return;
    Container().OnAttributeAdded().Unsubscribe(this, &AimAttributeHandler::AttributeAdded);
    Container().OnAttributeRemoved().Unsubscribe(this, &AimAttributeHandler::AttributeRemoved);
}

void AimAttributeHandler::AttributeAdded(const std::shared_ptr<ITag>& tag,
                                         const std::shared_ptr<IAttribute>& attribute) {
    if (IsEffect<AimEffectAttribute>(tag, attribute)) MoveTo(_aimShootingPosition);
}

void AimAttributeHandler::AttributeRemoved(const std::shared_ptr<ITag>& tag,
                                           const std::shared_ptr<IAttribute>& attribute) {
    if (IsEffect<AimEffectAttribute>(tag, attribute)) MoveTo(_hipShootingPosition);
}

void AimAttributeHandler::MoveTo(const engine::Vector3& position) {
    // The position is set in one step, without a blend. With both positions left at their default
    // of (0, 0, 0), aiming and lowering the weapon both put it at its parent's origin.
    if (_weaponTransform) _weaponTransform->SetLocalPosition(position);
}

void FlashlightShineAttributeHandler::Describe(engine::Fields<FlashlightShineAttributeHandler>& fields) {
    fields.Field("_lightObject", &FlashlightShineAttributeHandler::_lightObject);
}

void FlashlightShineAttributeHandler::OnEnable() {
    Container().OnAttributeAdded().Subscribe(this, &FlashlightShineAttributeHandler::AttributeAdded);
    Container().OnAttributeRemoved().Subscribe(this, &FlashlightShineAttributeHandler::AttributeRemoved);
}

void FlashlightShineAttributeHandler::OnDisable() {
    if (!Attributable()) return;
    Container().OnAttributeAdded().Unsubscribe(this, &FlashlightShineAttributeHandler::AttributeAdded);
    Container().OnAttributeRemoved().Unsubscribe(this, &FlashlightShineAttributeHandler::AttributeRemoved);
}

void FlashlightShineAttributeHandler::AttributeAdded(const std::shared_ptr<ITag>& tag,
                                                     const std::shared_ptr<IAttribute>& attribute) {
    // The marker is tested before the light, so an unset light object simply makes the shine
    // marker have no visible effect here.
    if (IsEffect<ShineEffectAttribute>(tag, attribute) && _lightObject) _lightObject->SetActive(true);
}

void FlashlightShineAttributeHandler::AttributeRemoved(const std::shared_ptr<ITag>& tag,
                                                       const std::shared_ptr<IAttribute>& attribute) {
    if (IsEffect<ShineEffectAttribute>(tag, attribute) && _lightObject) _lightObject->SetActive(false);
}

void ReloadAttributeHandler::OnEnable() {
    Container().OnAttributeAdded().Subscribe(this, &ReloadAttributeHandler::AttributeAdded);
}

void ReloadAttributeHandler::OnDisable() {
    if (Attributable()) Container().OnAttributeAdded().Unsubscribe(this, &ReloadAttributeHandler::AttributeAdded);
}

void ReloadAttributeHandler::AttributeAdded(const std::shared_ptr<ITag>& tag,
                                            const std::shared_ptr<IAttribute>& attribute) {
    if (!IsEffect<ReloadEffectAttribute>(tag, attribute)) return;
    // The marker goes before the type test, so it is also cleared from a container that is not a
    // ranged device. For a gun holding 3 of 12 rounds, Reload then sets the count to 12.
    Container().RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
    if (auto* device = dynamic_cast<RangedWeaponDevice*>(&Container())) {
        device->Reload();
        engine::Log::Info("Reloaded");
    }
}

void ShootAttributeHandler::OnEnable() {
    Container().OnAttributeAdded().Subscribe(this, &ShootAttributeHandler::AttributeAdded);
}

void ShootAttributeHandler::OnDisable() {
    if (Attributable()) Container().OnAttributeAdded().Unsubscribe(this, &ShootAttributeHandler::AttributeAdded);
}

void ShootAttributeHandler::AttributeAdded(const std::shared_ptr<ITag>& tag,
                                           const std::shared_ptr<IAttribute>& attribute) {
    if (!IsEffect<ShootEffectAttribute>(tag, attribute)) return;
    // No ammunition is counted here: SpendRound has already lowered the magazine by the time it
    // adds this marker.
    Container().RemoveAttribute<EffectsTag, ShootEffectAttribute>();
    engine::Log::Info("Shoot");
}

}  // namespace game
