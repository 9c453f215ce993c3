/*
 * Spawns an enemy's shots and muzzle flashes and stops firing when the level ends. Injection
 * stores the managers, takes the attributes and asks the data manager for the level's controller,
 * whose OnLevelEnded leads to RevokeAssets. Shot then awaits a spawned object, places it at the
 * muzzle and starts the shot component it carries. _isCanShot is the gate between the two:
 * Initialize opens it and the level's end closes it.
 */
#include "game/combat/weapons/EnemyWeapon.h"

#include "engine/content/Fields.h"
#include "engine/injection/Inject.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/Trail.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"

namespace game {

void Weapon::Describe(engine::Fields<Weapon>&) {}

void EnemyWeapon::Describe(engine::Fields<EnemyWeapon>& fields) {
    fields.Field("_unit", &EnemyWeapon::_unit);
    fields.Field("_projectile", &EnemyWeapon::_projectile);
    fields.Field("_shotFlash", &EnemyWeapon::_shotFlash);
    fields.Field("_shootPoint", &EnemyWeapon::_shootPoint);
    fields.Field("_targetLayer", &EnemyWeapon::_targetLayer);
    fields.Inject(&EnemyWeapon::Construct);
}

void EnemyWeapon::Construct(AssetsManager& assetsManager, DataManager& dataManager) {
    _assetsManager = &assetsManager;
    _dataManager = &dataManager;
    // Comes last because it reads _dataManager at once.
    Initialize();
}

void EnemyWeapon::Initialize() {
    // The attributes are kept as pointers and read at each shot, so a value changed later counts
    // from the next shot on.
    _damageAttribute = GetAttribute<ParametersTag, DamageAttribute>();
    _forceAttribute = GetAttribute<ParametersTag, ForceAttribute>();
    _isCanShot = true;
    // The method handles both the value returned here and later updates, so a controller published
    // after the injection still arrives. OnDisable ends the registration with the same key and
    // method.
    SetGameplayController(_dataManager->GetData<engine::Object>(RegistryKeys::GameplayController, this,
                                                                &EnemyWeapon::SetGameplayController));
}

void EnemyWeapon::SetGameplayController(DataManager::Value value) {
    auto* controller = dynamic_cast<GameplayController*>(value.Get());
    // An empty value or one of another type leaves the present controller and its subscription as
    // they are.
    if (!controller) return;
    // Dropped before the new subscription, so the same controller published twice does not leave
    // two subscriptions behind.
    if (_gameplayController) _gameplayController->OnLevelEnded.Unsubscribe(this, &EnemyWeapon::RevokeAssets);
    _gameplayController = controller;
    controller->OnLevelEnded.Subscribe(this, &EnemyWeapon::RevokeAssets);
}

void EnemyWeapon::Place(engine::Transform& shot) const {
    if (!_shootPoint) return;
    shot.SetPosition(_shootPoint->Position());
    shot.SetForward(_shootPoint->Forward());
}

engine::Task<> EnemyWeapon::Shot() {
    if (!_isCanShot || !_assetsManager || !_projectile) co_return;
    const engine::Ref<SpawnObject> shot = co_await _assetsManager->GetAsset(_projectile, _unit.Get());
    // The level may have ended, or the weapon gone, while the shot was being made.
    if (!shot || !_shootPoint) co_return;
    Place(shot->GetTransform());
    // Not awaited: the shot starts without waiting for the flash, which is placed once its own
    // spawn completes.
    ShotFlash();

    const float damage = _damageAttribute ? _damageAttribute->Value() : 0;
    const float force = _forceAttribute ? _forceAttribute->Value() : 0;
    engine::SceneObject& object = shot->Object();
    // The first match wins: a template with both a BulletTrail and a Projectile starts the trail
    // alone.
    if (auto* tracer = object.GetComponent<BulletTrail>()) {
        const engine::Vector3 origin = _shootPoint->Position();
        const engine::Vector3 forward = _shootPoint->Forward();
        engine::RaycastHit hit;
        // With the muzzle at (0, 0, 0) facing (0, 0, 1), a hit 40 units ahead gives (0, 0, 40) and
        // a miss gives (0, 0, 90).
        const engine::Vector3 target = engine::Physics::Raycast(origin, forward, hit, Range, _targetLayer)
                                           ? hit.point
                                           : origin + forward * MissDistance;
        tracer->Initialize(target, damage, Range, force, _targetLayer);
    } else if (auto* projectile = object.GetComponent<Projectile>()) {
        projectile->Initialize(damage, force, Range, _targetLayer);
    } else if (auto* bullet = object.GetComponent<Bullet>()) {
        bullet->Initialize(damage, force, Range, _targetLayer);
    }
}

engine::Task<> EnemyWeapon::ShotFlash() {
    if (!_assetsManager || !_shotFlash) co_return;
    const engine::Ref<SpawnObject> flash = co_await _assetsManager->GetAsset(_shotFlash, _shootPoint.Get());
    if (flash) Place(flash->GetTransform());
}

void EnemyWeapon::RevokeAssets() {
    // Closed first, so a Shot called from here on returns before it asks for an asset.
    _isCanShot = false;
    if (!_assetsManager) return;
    if (_projectile) _assetsManager->RevokeAsset(_projectile);
    if (_shotFlash) _assetsManager->RevokeAsset(_shotFlash);
}

void EnemyWeapon::OnDisable() {
    // A weapon may be disabled before it was injected or before the level's controller was published.
    if (_assetsManager) {
        if (_projectile) _assetsManager->RevokeAsset(_projectile);
        if (_shotFlash) _assetsManager->RevokeAsset(_shotFlash);
    }
    if (_gameplayController) _gameplayController->OnLevelEnded.Unsubscribe(this, &EnemyWeapon::RevokeAssets);
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &EnemyWeapon::SetGameplayController);
}

}  // namespace game
