/*
 * Fires a weapon for as long as its owner carries the aiming attribute. Adding that attribute
 * starts the Shooting loop and removing it clears _isShooting, which the loop notices after its
 * current wait. Each round of the loop reloads an empty weapon or lets Shot aim, add spread, use
 * the device and spawn the shot, then pauses for the weapon's SpeedAttribute. _isLooping keeps a
 * second loop from starting beside the first.
 */
#include "game/combat/weapons/HoldWeaponController.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/FlagAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/VectorAttributes.h"

namespace game {

void HoldWeaponController::Describe(engine::Fields<HoldWeaponController>& fields) {
    fields.Field("_checkLayer", &HoldWeaponController::_checkLayer);
}

void HoldWeaponController::SubscribePlayer(bool subscribe) {
    if (!_playerAttributable) return;
    if (subscribe) {
        _playerAttributable->OnAttributeAdded().Subscribe(this, &HoldWeaponController::CheckAddedAttribute);
        _playerAttributable->OnAttributeRemoved().Subscribe(this, &HoldWeaponController::CheckRemovedAttribute);
    } else {
        _playerAttributable->OnAttributeAdded().Unsubscribe(this, &HoldWeaponController::CheckAddedAttribute);
        _playerAttributable->OnAttributeRemoved().Unsubscribe(this, &HoldWeaponController::CheckRemovedAttribute);
    }
}

void HoldWeaponController::TakeWeapon(IAttributable& weapon) {
    // A weapon may lack either of these: without a speed the loop's pause is 0, without a spread
    // AddSpread does nothing.
    _speedAttribute = weapon.GetAttribute<ParametersTag, SpeedAttribute>();
    _spreadAttribute = weapon.GetAttribute<ParametersTag, SpreadAttribute>();
    // Angles and firing mode keep their present values when the weapon does not state its own.
    if (auto angles = weapon.GetAttribute<StaticsTag, MoveDirectionAttribute>()) _defaultEulerAngles = angles->Value();
    if (auto lobbed = weapon.GetAttribute<StaticsTag, BoolAttribute>()) _isCanopyShooting = lobbed->Value();
}

void HoldWeaponController::CheckAddedAttribute(const std::shared_ptr<ITag>&,
                                               const std::shared_ptr<IAttribute>& attribute) {
    // The event reports other attributes too; those, and a null one, fail the cast and are
    // ignored.
    if (!_isWeaponSpawned || !dynamic_cast<const AimingEffectAttribute*>(attribute.get())) return;
    _isShooting = true;
    // A loop still waiting out its pause carries on; a second one would double the rate of fire.
    if (!_isLooping) Shooting();
}

void HoldWeaponController::CheckRemovedAttribute(const std::shared_ptr<ITag>&,
                                                 const std::shared_ptr<IAttribute>& attribute) {
    if (!_isWeaponSpawned || !dynamic_cast<const AimingEffectAttribute*>(attribute.get())) return;
    _isShooting = false;
    // An emptied weapon reloads on release, since the loop that would otherwise do it is about to
    // end.
    if (_rangedWeaponDevice && _rangedWeaponDevice->CheckAmmoCounter() == 0) Reload();
}

engine::Task<> HoldWeaponController::Shooting() {
    _isLooping = true;
    while (_isShooting) {
        if (!_isActivate) {
            // Every path through the loop that skips the pause waits a frame, otherwise it would
            // spin without giving control back.
            co_await engine::NextFrame();
            continue;
        }
        if (!_rangedWeaponDevice || _rangedWeaponDevice->CheckAmmoCounter() < 1) {
            Reload();
            co_await engine::NextFrame();
            continue;
        }
        if (!IsOwnerReloading()) {
            // Undoes the last shot's aim and spread. AddSpread adds to the present angles, so
            // without this the deviations would pile up whenever a lobbed shot finds nothing to
            // aim at.
            if (_shootPoint) _shootPoint->SetLocalEulerAngles(_defaultEulerAngles);
            co_await Shot();
        }
        const float pause = _speedAttribute ? _speedAttribute->Value() : 0;
        // The fraction is cut off and negatives become 0: 250.9 waits 250, and -5 waits 0.
        co_await engine::Delay(static_cast<double>(std::max<std::int64_t>(0, static_cast<std::int64_t>(pause))));
    }
    ClearShootEffect();
    // Cleared at the very end, so that an aim starting from here on begins a new loop.
    _isLooping = false;
}

engine::Task<> HoldWeaponController::Shot() {
    engine::RaycastHit aim;
    const bool aimed = AimSweep(aim);
    if (_isCanopyShooting) {
        // A lobbed shot is fired even without a contact; it then leaves along the default
        // direction.
        if (aimed) AimLobbed(aim.point);
        AddSpread();
        _device->Use();
        if (engine::Ref<SpawnObject> shot = co_await SpawnShot()) StartProjectile(*shot);
        UpdateAmmoCounter();
        co_return;
    }
    // A hitscan shot is fired only at what the crosshair's first contact allows, and hits a target only where that
    // contact is: what stands behind a wall that the crosshair is on takes nothing.
    if (!aimed || !aim.collider || !(_checkLayer & engine::LayerMask::Of(aim.collider->Object().Layer())).bits)
        co_return;
    // The search reaches slightly past the contact, so that a target lying right at that distance
    // is not lost to rounding.
    FindTarget(aim.distance + ContactSlack);
    if (_shootPoint) _shootPoint->LookAt(aim.point);
    // Follows LookAt, which would otherwise overwrite the spread.
    AddSpread();
    _device->Use();
    co_await SpawnShot();
    HitTarget();
    UpdateAmmoCounter();
}

void HoldWeaponController::AddSpread() {
    if (!_spreadAttribute || !_shootPoint) return;
    engine::Random& random = GetWorld().GetRandom();
    const engine::Vector3 angles = _shootPoint->EulerAngles();
    // Pitch and yaw are drawn separately from the same range and roll stays as it is: at a pitch
    // of 10, a draw of 1.5 gives 11.5.
    const float pitch = random.Range(_spreadAttribute->MinValue(), _spreadAttribute->MaxValue());
    const float yaw = random.Range(_spreadAttribute->MinValue(), _spreadAttribute->MaxValue());
    _shootPoint->SetEulerAngles({angles.x + pitch, angles.y + yaw, angles.z});
}

void HoldWeaponController::AimLobbed(const engine::Vector3& point) {
    if (!_shootPoint) return;
    const engine::Vector3 way = point - _shootPoint->Position();
    // Compares squares, which spares the root. A point exactly at ShotRange is still aimed at; one
    // beyond it leaves the muzzle's direction unchanged.
    if (way.x * way.x + way.y * way.y + way.z * way.z > ShotRange * ShotRange) return;
    _shootPoint->LookAt(point);
}

}  // namespace game
