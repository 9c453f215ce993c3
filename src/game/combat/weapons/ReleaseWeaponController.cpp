/*
 * Turns the end of aiming into a single shot. The player's attribute-removed event leads to
 * Shooting, which checks that the weapon may fire, aims the muzzle, uses the device and then
 * either applies a hit or launches a projectile. Timer runs beside it and shares the countdown
 * that blocks the next shot.
 */
#include "game/combat/weapons/ReleaseWeaponController.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/FlagAttributes.h"
#include "game/core/attributes/Tags.h"

namespace game {

void ReleaseWeaponController::Describe(engine::Fields<ReleaseWeaponController>&) {}

void ReleaseWeaponController::SubscribePlayer(bool subscribe) {
    if (!_playerAttributable) return;
    if (subscribe)
        _playerAttributable->OnAttributeRemoved().Subscribe(this, &ReleaseWeaponController::CheckRemovedAttribute);
    else
        _playerAttributable->OnAttributeRemoved().Unsubscribe(this, &ReleaseWeaponController::CheckRemovedAttribute);
}

void ReleaseWeaponController::TakeWeapon(IAttributable& weapon) {
    _raycastAttribute = weapon.GetAttribute<StaticsTag, RaycastAttribute>();
}

void ReleaseWeaponController::CheckRemovedAttribute(const std::shared_ptr<ITag>&,
                                                    const std::shared_ptr<IAttribute>& attribute) {
    if (_isWeaponSpawned && dynamic_cast<const AimingEffectAttribute*>(attribute.get())) Shooting();
}

engine::Task<> ReleaseWeaponController::Shooting() {
    const bool ready = _isActivate && _shotTimer <= 0 && _rangedWeaponDevice &&
                       _rangedWeaponDevice->CheckAmmoCounter() >= 1 && !IsOwnerReloading();
    if (ready) {
        // Started before the first wait below, so a second release while the shot is still
        // spawning finds the countdown running.
        Timer();
        // Undoes the turn of the previous shot; without it a sweep that finds nothing would fire
        // along the old aim.
        if (_shootPoint) _shootPoint->SetLocalEulerAngles(engine::Vector3{0});
        engine::RaycastHit aim;
        const bool aimed = AimSweep(aim);
        if (aimed && _shootPoint) _shootPoint->LookAt(aim.point);
        _device->Use();
        // A weapon without the attribute counts as false and launches a projectile.
        if (_raycastAttribute && _raycastAttribute->Value()) {
            FindTarget();
            co_await SpawnShot();
            HitTarget();
        } else if (engine::Ref<SpawnObject> shot = co_await SpawnShot()) {
            StartProjectile(*shot);
        }
        UpdateAmmoCounter();
        // Must follow the counter update, so that the last round is already taken off.
        if (_rangedWeaponDevice && _rangedWeaponDevice->CheckAmmoCounter() == 0) Reload();
    }
    // Runs after a refused shot too.
    ClearShootEffect();
}

engine::Task<> ReleaseWeaponController::Timer() {
    _shotTimer = ShotPause;
    // With frames of 0.25 s the countdown goes 0.75, 0.5, 0.25, 0; uneven frames can leave it
    // below zero, which also counts as ready.
    while (_shotTimer > 0) {
        _shotTimer -= GetWorld().GetTime().deltaTime;
        co_await engine::NextFrame();
    }
}

}  // namespace game
