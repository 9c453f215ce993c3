/*
 * Keeps a gun's magazine and announces what happens to it through markers on the gun and its
 * owner. Use spends a round and Refresh asks for a reload; the refill itself is left to Reload,
 * which ReloadAttributeHandler calls when it sees the marker. Deactivation takes the gun's markers
 * off the owner, so they do not outlast its time in hand.
 */
#include "game/combat/devices/RangedWeaponDevice.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/devices/DeviceAttributes.h"

namespace game {

void RangedWeaponDevice::Describe(engine::Fields<RangedWeaponDevice>& fields) {
    fields.Field("_skinnedRenderers", &RangedWeaponDevice::_skinnedRenderers);
    fields.Field("_animation", &RangedWeaponDevice::_animation);
    fields.Field("_blickColor", &RangedWeaponDevice::_blickColor);
    fields.Field("_basicColor", &RangedWeaponDevice::_basicColor);
}

void RangedWeaponDevice::OnFirstFrame() {
    if (!Magazine())
        engine::Log::Error("the ranged device on '{}' has no AmmoCountAttribute under ParametersTag", Object().Name());
}

AmmoCountAttribute* RangedWeaponDevice::Magazine() {
    // A failed look-up is not remembered, so the next call tries again and finds an attribute
    // added later.
    if (!_ammoCountAttribute) _ammoCountAttribute = GetAttribute<ParametersTag, AmmoCountAttribute>();
    return _ammoCountAttribute.get();
}

std::int32_t RangedWeaponDevice::CheckAmmoCounter() {
    const AmmoCountAttribute* magazine = Magazine();
    return magazine ? magazine->Value() : 0;
}

void RangedWeaponDevice::SpendRound() {
    AmmoCountAttribute* magazine = Magazine();
    if (!magazine || magazine->Value() < 1) return;
    // The count is lowered before the markers go out, so handlers that react to them read the new
    // value. With 1 round left, this call leaves 0 and adds both markers; the next call returns
    // above.
    magazine->SetValue(magazine->Value() - 1);
    AddToSelf<ShootEffectAttribute>();
    AddToOwner<ShootEffectAttribute>();
}

void RangedWeaponDevice::RequestReload() {
    const AmmoCountAttribute* magazine = Magazine();
    // At 12 of 12 the request is dropped; at 11 of 12 it goes through.
    if (!magazine || magazine->Value() >= magazine->MaxValue()) return;
    AddToSelf<ReloadEffectAttribute>();
    AddToOwner<ReloadEffectAttribute>();
}

void RangedWeaponDevice::Reload() {
    if (AmmoCountAttribute* magazine = Magazine()) magazine->SetValue(magazine->MaxValue());
    // Both removals run even without a magazine, so a pending request never outlives this call.
    RemoveFromSelf<ReloadEffectAttribute>();
    RemoveFromOwner<ReloadEffectAttribute>();
}

void RangedWeaponDevice::ClearOwnerShotAndReload() {
    RemoveFromOwner<ShootEffectAttribute>();
    RemoveFromOwner<ReloadEffectAttribute>();
}

void RangedWeaponDevice::SelectWeapon() { Highlight(); }

engine::Task<> RangedWeaponDevice::Highlight() {
    SetEmission(_blickColor);
    if (_animation) _animation->Play();
    co_await engine::Delay(100);
    SetEmission(_basicColor);
}

void RangedWeaponDevice::SetEmission(const engine::Color& color) {
    for (const auto& renderer : _skinnedRenderers) {
        if (!renderer) continue;
        if (engine::Material* material = renderer->GetMaterial())
            material->SetColor(engine::Material::EmissionProperty, color);
    }
}

void PistolDevice::AlternativeUse() { AddToSelf<UseEffectAttribute>(); }

void PistolDevice::Deactivate() {
    ClearOwnerShotAndReload();
    UsableDevice::Deactivate();
}

void RifleDevice::AlternativeUse() {
    // The rifle's own marker alone decides the direction of the toggle; the owner's copy just
    // follows.
    if (HoldsOnSelf<AimEffectAttribute>()) {
        RemoveFromSelf<AimEffectAttribute>();
        RemoveFromOwner<AimEffectAttribute>();
    } else {
        AddToSelf<AimEffectAttribute>();
        AddToOwner<AimEffectAttribute>();
    }
}

void RifleDevice::Deactivate() {
    // Taking the marker off the rifle also lets an enabled AimAttributeHandler there move the
    // weapon back to its hip position.
    RemoveFromSelf<AimEffectAttribute>();
    ClearOwnerShotAndReload();
    RemoveFromOwner<AimEffectAttribute>();
    UsableDevice::Deactivate();
}

}  // namespace game
