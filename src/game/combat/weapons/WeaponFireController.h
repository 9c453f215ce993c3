#pragma once

#include <memory>
#include <string>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Flow.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/IAttributable.h"
#include "game/core/data/DataManager.h"

namespace engine {
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class AddressableInstantiateContract;
class AmmoCountAttribute;
class AssetsManager;
class CameraController;
class DamageAttribute;
class DamageReceiver;
class Device;
class ForceAttribute;
class GameplayController;
class InGameScreen;
class ObjectificationAttribute;
class Projectile;
class RangedWeaponDevice;
class ReloadTimeAttribute;
class SpawnObject;
class SpriteAttribute;
class UpgradeManager;
class WeaponSwitchController;

// What a hand's two fire controllers share: the weapon hand-over, the hand's activity, the reload, the screen's
// ammunition counter and weapon icon, and the steps of a shot (the aim sweep from the aim camera, the target sweep,
// the shot spawned at the muzzle and the hit on what the target sweep found). The two kinds differ in when they fire:
// while the player aims (hold-to-fire) or when the aim is released (fire-on-release).
//
// The controller's object starts inactive; the hand's weapon spawner activates it right before the hand-over, once
// per level. Until the hand-over, aiming, activation and screen updates do nothing.
class WeaponFireController : public units::UnitController {
public:
    static constexpr const char* RightHand = "RightHand";
    // The sweeps from the aim camera, and the range handed to projectiles.
    static constexpr float SweepRadius = 0.1f;
    static constexpr float SweepLength = 500;
    static constexpr float ShotRange = 200;
    // How long into a reload the hands switch, in milliseconds.
    static constexpr double SwitchDelay = 500;

    static void Describe(engine::Fields<WeaponFireController>& fields);

    // The hand-over of the hand's weapon (its ranged device) at level start: the weapon's attributes are taken by
    // reference, the current upgrade step's magazine and damage are copied onto it, the device is bound to the owner
    // unit, and the right hand becomes active. The reload button is wired once the in-game screen is known.
    engine::Task<> SetWeapon(engine::Ref<IAttributable> weapon, std::string hand);
    // Ignored before the hand-over. Activation shows this hand's counter and icon, and starts a reload that was asked
    // for while the hand was inactive.
    void SetActivate(bool activate);
    bool IsActivate() const { return _isActivate; }
    bool HasWeapon() const { return _isWeaponSpawned; }
    // The hand's gun from the hand-over on; null before.
    const engine::Ref<RangedWeaponDevice>& Gun() const { return _rangedWeaponDevice; }
    // A reload of this hand is under way.
    bool IsReloading() const { return _isReloading; }
    const std::string& Hand() const { return _hand; }
    // This hand becomes the active one: the weapon's highlight, its counter and its icon.
    engine::Task<> WeaponSwitched();
    // Asks the weapon for a fresh magazine; a reload that it starts hands over to the other hand 500 ms in, so that
    // the player can fire on (the empty magazine's reload).
    void Reload();
    // The hand's reload button: the same, but the hand stays active; the button reloads this weapon and nothing else.
    void ReloadKeepingHand();

    // For controllers put together in code.
    void Set(engine::Ref<IAttributable> player, engine::Ref<WeaponSwitchController> switcher,
             engine::LayerMask targetLayer) {
        _playerAttributable = std::move(player);
        _weaponSwitchController = std::move(switcher);
        _targetLayer = targetLayer;
    }

protected:
    WeaponFireController() = default;

    void OnEnable() override;
    void OnDisable() override;

    // The subscriptions to the player's aiming, while enabled.
    virtual void SubscribePlayer(bool subscribe) = 0;
    // Reads of the weapon's own kind, taken during the hand-over before the device is bound.
    virtual void TakeWeapon(IAttributable& weapon) = 0;
    // Whether the counter shows the hint to release the fire button.
    virtual bool ShowsReleaseHint() const = 0;

    // A reload of this hand holds it back, as does the owner's reload marker while it lasts (the player's unit clears
    // it at once, so that the other hand can fire during a reload).
    bool IsOwnerReloading();
    // The sweep from the aim camera on the default cast layers; false without a camera or a hit.
    bool AimSweep(engine::RaycastHit& hit) const;
    // The sweep along the same ray on the target layers, up to `reach`: remembers a receiver, or else a projectile,
    // with its point.
    void FindTarget(float reach = SweepLength);
    // The shot template spawned under the projectiles' container at the muzzle, along its forward; none when it
    // could not be made or the weapon has gone meanwhile.
    engine::Task<engine::Ref<SpawnObject>> SpawnShot();
    // Starts a spawned projectile with the weapon's damage and force.
    void StartProjectile(SpawnObject& shot) const;
    // Damages the remembered receiver, or else explodes the remembered projectile, and forgets both.
    void HitTarget();
    // A shot has been fired: the shoot marker leaves the owner, then the device.
    void ClearShootEffect();
    void UpdateAmmoCounter();
    void UpdateWeaponIcon();

    engine::Ref<IAttributable> _playerAttributable;
    engine::Ref<WeaponSwitchController> _weaponSwitchController;
    engine::LayerMask _targetLayer;

    std::shared_ptr<AddressableInstantiateContract> _projectile;
    AssetsManager* _assetsManager = nullptr;
    DataManager* _dataManager = nullptr;
    UpgradeManager* _upgradeManager = nullptr;
    engine::Ref<Device> _device;
    engine::Ref<RangedWeaponDevice> _rangedWeaponDevice;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<InGameScreen> _inGameScreen;
    engine::Ref<engine::Transform> _shootPoint;
    engine::Ref<engine::Transform> _spawnContainer;

    engine::Vector3 _targetPoint{0};
    engine::Ref<DamageReceiver> _damageReceiver;
    engine::Ref<Projectile> _enemyProjectile;

    std::shared_ptr<AmmoCountAttribute> _ammoCountAttribute;
    std::shared_ptr<DamageAttribute> _damageAttribute;
    std::shared_ptr<ReloadTimeAttribute> _reloadTimeAttribute;
    std::shared_ptr<SpriteAttribute> _spriteAttribute;
    std::shared_ptr<ForceAttribute> _forceAttribute;
    std::shared_ptr<ObjectificationAttribute> _objectificationAttribute;

    bool _isWeaponSpawned = false;
    bool _isActivate = false;
    bool _isReloading = false;
    std::string _hand;

private:
    void Construct(AssetsManager& assetsManager, DataManager& dataManager, UpgradeManager& upgradeManager);
    void SetCameraController(DataManager::Value value);
    void SetGameplayController(DataManager::Value value);
    engine::Task<> WaitForLevel(engine::Ref<GameplayController> controller);
    void SetProjectilesContainer(DataManager::Value value);
    engine::Task<> HookReloadButton();
    void HookReloadButton(bool hook);
    void ReloadingWeapon(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    engine::Task<> ReloadFlow(bool handOver);
    engine::Task<> Switch();
    engine::Task<> ShowAmmoCounter();
    engine::Task<> ShowWeaponIcon();

    bool _isReloadHooked = false;
    // Set while the reload button's request is with the device.
    bool _keepsHand = false;
    engine::Ref<IAttributable> _weapon;
};

}  // namespace game
