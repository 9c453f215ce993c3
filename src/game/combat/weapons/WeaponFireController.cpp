/*
 * Carries one hand's weapon from its hand-over through aiming, shots and reloads to the numbers on
 * the screen. Construct collects the shared services, and flows that need the in-game screen or
 * the gun suspend until it exists. SetWeapon caches the attributes, binds the device and listens
 * to attributes added to it; from then on a reload marker appearing on the device starts
 * ReloadFlow. The steps of a shot are left for derived classes to put in order: FindTarget fills
 * the target that HitTarget consumes, and SpawnShot yields the object that StartProjectile
 * launches.
 */
#include "game/combat/weapons/WeaponFireController.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/combat/devices/WeaponSwitchController.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/ObjectificationAttribute.h"
#include "game/core/attributes/RenderAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/core/audio/SingleAudioPlayer.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/level/GameplayController.h"
#include "game/progression/economy/Upgrades.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"

namespace game {

void WeaponFireController::Describe(engine::Fields<WeaponFireController>& fields) {
    fields.Field("_playerAttributable", &WeaponFireController::_playerAttributable);
    fields.Field("_weaponSwitchController", &WeaponFireController::_weaponSwitchController);
    fields.Field("_targetLayer", &WeaponFireController::_targetLayer);
    fields.Inject(&WeaponFireController::Construct);
    fields.Operation("Reload", &WeaponFireController::Reload);
}

void WeaponFireController::Construct(AssetsManager& assetsManager, DataManager& dataManager,
                                     UpgradeManager& upgradeManager) {
    _assetsManager = &assetsManager;
    _dataManager = &dataManager;
    _upgradeManager = &upgradeManager;
    // Each key is read through its setter, and the same setter is passed along as the callback for
    // later updates. OnDisable unsubscribes with the same key and method, so the two lists must be
    // kept in step.
    SetCameraController(dataManager.GetData<engine::Object>(RegistryKeys::CameraController, this,
                                                            &WeaponFireController::SetCameraController));
    SetGameplayController(dataManager.GetData<engine::Object>(RegistryKeys::GameplayController, this,
                                                              &WeaponFireController::SetGameplayController));
    SetProjectilesContainer(dataManager.GetData<engine::Transform>(RegistryKeys::ProjectilesContainer, this,
                                                                   &WeaponFireController::SetProjectilesContainer));
}

void WeaponFireController::SetCameraController(DataManager::Value value) {
    _cameraController = value.As<CameraController>();
}

void WeaponFireController::SetGameplayController(DataManager::Value value) {
    if (auto controller = value.As<GameplayController>()) WaitForLevel(controller);
}

engine::Task<> WeaponFireController::WaitForLevel(engine::Ref<GameplayController> controller) {
    // The reference is tested again after the wait, because the controller may have gone while
    // this was suspended. The screen is then left unset, and the flows waiting for it stay
    // suspended.
    co_await WaitForLevelStart(controller);
    if (controller) _inGameScreen = controller->GetInGameScreen();
}

void WeaponFireController::SetProjectilesContainer(DataManager::Value value) {
    _spawnContainer = value.As<engine::Transform>();
}

engine::Task<> WeaponFireController::SetWeapon(engine::Ref<IAttributable> weapon, std::string hand) {
    if (!weapon) co_return;
    // Set before anything below, because SetActivate and the two screen updates return early while
    // it is false.
    _isWeaponSpawned = true;
    _hand = std::move(hand);
    _weapon = weapon;
    _ammoCountAttribute = weapon->GetAttribute<ParametersTag, AmmoCountAttribute>();
    _damageAttribute = weapon->GetAttribute<ParametersTag, DamageAttribute>();
    _reloadTimeAttribute = weapon->GetAttribute<ParametersTag, ReloadTimeAttribute>();
    _spriteAttribute = weapon->GetAttribute<ParametersTag, SpriteAttribute>();
    _forceAttribute = weapon->GetAttribute<ParametersTag, ForceAttribute>();
    _objectificationAttribute = weapon->GetAttribute<ParametersTag, ObjectificationAttribute>();
    // This runs before the upgrade step is applied. An override that copies a magazine or damage
    // number here would keep the catalogue's, while one that keeps the attribute itself sees the
    // later change.
    TakeWeapon(*weapon);

    // The current upgrade step's magazine and damage replace the catalogue's.
    if (auto id = weapon->GetAttribute<StaticsTag, IdAttribute>(); id && _upgradeManager) {
        if (auto step = _upgradeManager->GetUpgradeData(id->Value().value_or(""))) {
            auto ammo = step->GetAttribute<ParametersTag, AmmoCountAttribute>();
            // The numbers are written into the weapon's own attribute object, so the pointers
            // cached above stay valid. A step that lacks one of the two attributes leaves that one
            // as it was.
            if (ammo && _ammoCountAttribute) _ammoCountAttribute->SetAllValues(ammo.get());
            auto damage = step->GetAttribute<ParametersTag, DamageAttribute>();
            if (damage && _damageAttribute) _damageAttribute->SetAllValues(damage.get());
        }
    }

    _projectile = _objectificationAttribute ? _objectificationAttribute->ObjectTemplate() : nullptr;
    _device = weapon.As<Device>();
    // Cleared first, so that a weapon without a ShootPoint does not keep an earlier muzzle;
    // SpawnShot then returns nothing.
    _shootPoint = nullptr;
    if (_device) {
        if (auto* point = _device->Object().GetComponentInChildren<ShootPoint>()) _shootPoint = &point->GetTransform();
        // Activation precedes the subscription, so markers added during it do not reach
        // ReloadingWeapon. A reload marker already on the device is found by SetActivate instead.
        _device->Activate(Attributable());
        _device->OnAttributeAdded().Subscribe(this, &WeaponFireController::ReloadingWeapon);
    }
    _rangedWeaponDevice = _device.As<RangedWeaponDevice>();
    if (_hand == RightHand) SetActivate(true);
    // Left to the end because it may suspend for long: the weapon is fully usable before the
    // screen is known.
    co_await HookReloadButton();
}

engine::Task<> WeaponFireController::HookReloadButton() {
    co_await engine::WaitWhile([this] { return !_inGameScreen; });
    HookReloadButton(true);
}

void WeaponFireController::HookReloadButton(bool hook) {
    // The flag makes this safe to repeat: a second hook does not subscribe twice, and an unhook
    // without a hook does nothing.
    if (!_inGameScreen || hook == _isReloadHooked) return;
    // The hand picks the button both times, so it must not change between hooking and unhooking.
    // Any name other than RightHand means the left button.
    const engine::Ref<Button>& button =
        _hand == RightHand ? _inGameScreen->ReloadRightHand() : _inGameScreen->ReloadLeftHand();
    if (!button) return;
    if (hook)
        button->OnPointerClick.Subscribe(this, &WeaponFireController::ReloadKeepingHand);
    else
        button->OnPointerClick.Unsubscribe(this, &WeaponFireController::ReloadKeepingHand);
    _isReloadHooked = hook;
}

void WeaponFireController::SetActivate(bool activate) {
    if (!_isWeaponSpawned) return;
    _isActivate = activate;
    if (!activate) return;
    UpdateAmmoCounter();
    UpdateWeaponIcon();
    // A reload asked for while this hand was inactive waits on the device for the hand to become active; left
    // unserved, its marker on the owner would hold back every hand for the rest of the level.
    if (_device && !_isReloading && _device->ContainAttribute<EffectsTag, ReloadEffectAttribute>()) ReloadFlow(true);
}

// May be called before the hand-over; it then waits until SetWeapon has stored the gun.
engine::Task<> WeaponFireController::WeaponSwitched() {
    co_await engine::WaitWhile([this] { return !_rangedWeaponDevice; });
    _rangedWeaponDevice->SelectWeapon();
    UpdateAmmoCounter();
    UpdateWeaponIcon();
}

// Only makes the request. No timer starts here: that happens if the device answers by adding a
// ReloadEffectAttribute, which ReloadingWeapon receives.
void WeaponFireController::Reload() {
    if (_device) _device->Refresh();
}

void WeaponFireController::ReloadKeepingHand() {
    // The device starts the reload (its marker's event) within Refresh.
    _keepsHand = true;
    Reload();
    _keepsHand = false;
}

// Hears of every attribute added to the device and lets through only a reload marker, for an
// active hand with no reload running, so a repeated marker starts no second timer. The keep-hand
// flag is passed by value, so clearing it afterwards does not alter the running flow.
void WeaponFireController::ReloadingWeapon(const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>& attribute) {
    if (!_isActivate || _isReloading || !dynamic_cast<const ReloadEffectAttribute*>(attribute.get())) return;
    ReloadFlow(!_keepsHand);
}

engine::Task<> WeaponFireController::ReloadFlow(bool handOver) {
    // Raised before the first suspension, so that IsOwnerReloading holds this hand back from the
    // very start.
    _isReloading = true;
    const float seconds = _reloadTimeAttribute ? _reloadTimeAttribute->Value() : 0;
    if (_inGameScreen) _inGameScreen->Reload(_hand, seconds, handOver);
    if (_device)
        if (auto* sound = _device->Object().GetComponent<SingleAudioPlayer>()) sound->Play();
    // Not awaited, so the switch delay runs inside the reload time. With a reload of 1.5 seconds
    // the hands switch at 500 ms and the magazine is refilled at 1500 ms.
    if (handOver) Switch();
    // Seconds become whole milliseconds, with the fraction cut off: 1.5 gives 1500, and 0.0125
    // gives 12 rather than 12.5.
    co_await engine::Delay(static_cast<double>(static_cast<std::int64_t>(seconds * 1000.0f)));
    _isReloading = false;
    if (_rangedWeaponDevice) _rangedWeaponDevice->Reload();
    // After a hand-over this hand is usually inactive, so the counter update waits and shows the
    // new count once the hand is active again.
    UpdateAmmoCounter();
}

engine::Task<> WeaponFireController::Switch() {
    co_await engine::Delay(SwitchDelay);
    if (_weaponSwitchController) _weaponSwitchController->SwitchWeapon();
}

bool WeaponFireController::IsOwnerReloading() {
    if (_isReloading) return true;
    return Attributable() && Attributable()->ContainAttribute<EffectsTag, ReloadEffectAttribute>();
}

bool WeaponFireController::AimSweep(engine::RaycastHit& hit) const {
    engine::VirtualCamera* camera = _cameraController ? _cameraController->AimCamera() : nullptr;
    if (!camera) return false;
    const engine::Transform& view = camera->GetTransform();
    return engine::Physics::SphereCast(view.Position(), SweepRadius, view.Forward(), hit, SweepLength);
}

// A miss, or a hit on an object with neither component, leaves the remembered target untouched;
// HitTarget is what clears it.
void WeaponFireController::FindTarget(float reach) {
    engine::VirtualCamera* camera = _cameraController ? _cameraController->AimCamera() : nullptr;
    if (!camera) return;
    const engine::Transform& view = camera->GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(view.Position(), SweepRadius, view.Forward(), hit, reach, _targetLayer)) return;
    if (!hit.collider) return;
    engine::SceneObject& object = hit.collider->Object();
    // The lookup is on the collider's own object, and a receiver takes precedence over a
    // projectile on the same object.
    if (auto* receiver = object.GetComponent<DamageReceiver>()) {
        _damageReceiver = receiver;
        _targetPoint = hit.point;
    } else if (auto* projectile = object.GetComponent<Projectile>()) {
        _enemyProjectile = projectile;
        _targetPoint = hit.point;
    }
}

engine::Task<engine::Ref<SpawnObject>> WeaponFireController::SpawnShot() {
    if (!_assetsManager || !_projectile) co_return nullptr;
    engine::Ref<SpawnObject> shot = co_await _assetsManager->GetAsset<SpawnObject>(_projectile, _spawnContainer.Get());
    // The muzzle is checked and read after the wait, since the weapon may go while the asset is
    // being made. The shot therefore starts where the muzzle is now, not where it was at the
    // request.
    if (!shot || !_shootPoint) co_return nullptr;
    engine::Transform& transform = shot->GetTransform();
    transform.SetPosition(_shootPoint->Position());
    transform.SetForward(_shootPoint->Forward());
    co_return shot;
}

// An object without a Projectile component is left as spawned. A missing damage or force attribute
// counts as zero.
void WeaponFireController::StartProjectile(SpawnObject& shot) const {
    if (auto* projectile = shot.Object().GetComponent<Projectile>())
        projectile->Initialize(_damageAttribute ? _damageAttribute->Value() : 0,
                               _forceAttribute ? _forceAttribute->Value() : 0, ShotRange, _targetLayer);
}

void WeaponFireController::HitTarget() {
    if (_damageReceiver) {
        DamageReceiver& receiver = *_damageReceiver;
        receiver.Contact(_targetPoint);
        // The vector from this object to the receiver is scaled but not normalised, so its length
        // grows with distance: a receiver 8 units away gets a direction of length 2.
        const engine::Vector3 direction = (receiver.GetTransform().Position() - GetTransform().Position()) * 0.25f;
        receiver.ReceiveDamage(_damageAttribute ? _damageAttribute->Value() : 0, direction);
    } else if (_enemyProjectile) {
        _enemyProjectile->Explosion();
    }
    // Forgotten after use, so that another call without a new FindTarget hits nothing.
    _damageReceiver = nullptr;
    _enemyProjectile = nullptr;
}

void WeaponFireController::ClearShootEffect() {
    if (Attributable()) Attributable()->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
    if (_device) _device->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

void WeaponFireController::UpdateAmmoCounter() {
    if (_isWeaponSpawned) ShowAmmoCounter();
}

engine::Task<> WeaponFireController::ShowAmmoCounter() {
    // The numbers are read after this wait, so a call made while the hand is inactive shows the
    // values current when it resumes, not those at the time of the call.
    co_await engine::WaitWhile([this] { return !_inGameScreen || !_isActivate; });
    _inGameScreen->WeaponRelease(ShowsReleaseHint());
    if (_ammoCountAttribute)
        _inGameScreen->SetAmmoCounters(_ammoCountAttribute->Value(), _ammoCountAttribute->MaxValue());
}

void WeaponFireController::UpdateWeaponIcon() {
    if (_isWeaponSpawned) ShowWeaponIcon();
}

engine::Task<> WeaponFireController::ShowWeaponIcon() {
    // Unlike the counter, the icon waits for the screen alone and not for the hand to be active.
    co_await engine::WaitWhile([this] { return !_inGameScreen; });
    if (_spriteAttribute) _inGameScreen->SetWeaponIcon(_spriteAttribute->Value());
}

void WeaponFireController::OnEnable() { SubscribePlayer(true); }

// Releases what Construct and SetWeapon set up as well as what OnEnable did. The reload button
// needs the hand and the screen to be still set here, as they identify the button to unhook from.
void WeaponFireController::OnDisable() {
    SubscribePlayer(false);
    if (_device) _device->OnAttributeAdded().Unsubscribe(this, &WeaponFireController::ReloadingWeapon);
    HookReloadButton(false);
    if (_dataManager) {
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::CameraController, this,
                                                               &WeaponFireController::SetCameraController);
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &WeaponFireController::SetGameplayController);
        _dataManager->UnsubscribeToDataUpdates<engine::Transform>(RegistryKeys::ProjectilesContainer, this,
                                                                  &WeaponFireController::SetProjectilesContainer);
    }
    // The template that SpawnShot passes to GetAsset is also the key for giving the asset back.
    if (_assetsManager && _projectile) _assetsManager->RevokeAsset(_projectile);
}

}  // namespace game
