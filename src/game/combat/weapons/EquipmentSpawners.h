#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/core/attributes/IAttributable.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/RecordStore.h"

namespace engine {
class SceneObject;
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class AssetsManager;
class DatabaseManager;
class GameplayController;
class HoldWeaponController;
class IData;
class ItemsManager;
class ReleaseWeaponController;
class SpawnObject;
class UpgradeManager;

using SpawnContracts = std::map<std::string, std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>>>;

// What the two spawners share: the stored choice of one slot turned into a scene object at a socket, kept on the
// socket so that it follows the walker, and replaced by each later choice. Of choices made in quick succession the
// last one wins: an object whose spawn completes after a newer choice was made is put away at once.
class EquipmentSpawner : public engine::Component {
public:
    static void Describe(engine::Fields<EquipmentSpawner>& fields);

    const engine::Ref<engine::SceneObject>& Current() const { return _current; }
    const std::string& CurrentId() const { return _currentId; }
    // The template of an item id; null when the id has no entry (the empty id included).
    std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> GetCurrentWeapon(const std::string& key) const;

protected:
    EquipmentSpawner() = default;

    // The slot's record, attached to its key ("RightHand", "LeftHand" or "Body") by the spawner's injection.
    RecordStore _record;
    // The id stored under the record's key. An id without a template (save the slot's default) cannot be read: the
    // slot's previous generation stands in for it, and else the slot's default, which is written as on a first
    // start (EquipmentRecords::DefaultOf: the empty text for the left hand, which keeps it unlocked).
    std::string StoredChoice();
    // Replaces the current object by the template of `id` (none when it has no entry).
    engine::Task<> Replace(std::string id);
    // The choice has been made: its object, or none when its id has no template or the spawn failed.
    virtual void Spawned(engine::SceneObject* object) = 0;
    void SubscribeGameplayController();
    void UnsubscribeGameplayController();
    // The level's controller is constructed: the subscriptions of the level start and the workshop's choices.
    virtual void Subscribe(GameplayController& controller, bool subscribe) = 0;
    void OnDisable() override;

    engine::Ref<engine::Transform> _socket;
    SpawnContracts _templates;
    AssetsManager* _assetsManager = nullptr;
    DataManager* _dataManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    engine::Ref<GameplayController> _gameplayController;
    std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> _spawned;
    engine::Ref<engine::SceneObject> _current;
    std::string _currentId;

private:
    void SetGameplayController(DataManager::Value value);
    engine::Task<> WaitConstructed(engine::Ref<GameplayController> controller);

    std::uint64_t _choice = 0;
    bool _isSubscribed = false;
};

// Spawns the stored weapon of one hand ("RightHand" or "LeftHand", also the storage key) on the hand's mount, hands
// it to one of the hand's two fire controllers when the level starts (a two-handed weapon to the fire-on-release
// one, any other to the hold-to-fire one; only that controller's object is activated), and follows the workshop's
// weapon choices for the hand.
class WeaponSpawner : public EquipmentSpawner {
public:
    static void Describe(engine::Fields<WeaponSpawner>& fields);

    // The level has started: the weapon goes to its fire controller.
    void SetWeapon();
    // A workshop choice; one for the other hand is ignored.
    void SetWeapon(const std::string& hand, const std::string& part);

    const engine::Ref<IAttributable>& Weapon() const { return _attributable; }

    void Set(engine::Ref<HoldWeaponController> hold, engine::Ref<ReleaseWeaponController> release, std::string hand,
             engine::Ref<engine::Transform> socket, SpawnContracts templates);

protected:
    void Spawned(engine::SceneObject* object) override;
    void Subscribe(GameplayController& controller, bool subscribe) override;

private:
    void Construct(AssetsManager& assetsManager, DatabaseManager& databaseManager, DataManager& dataManager);
    // Spawns the weapon stored for the hand.
    engine::Task<> SpawnWeapon();
    engine::Task<> Choose(std::string part);

    engine::Ref<HoldWeaponController> _holdWeaponController;
    engine::Ref<ReleaseWeaponController> _releaseWeaponController;
    std::string _hand;
    engine::Ref<IAttributable> _attributable;
};

// Spawns the stored armour on the spawner itself (on the walker's torso), sets the player's health from the armour's
// current upgrade step when the level starts, and follows the workshop's armour choices.
class BodySpawner : public EquipmentSpawner {
public:
    static void Describe(engine::Fields<BodySpawner>& fields);

    void SetBodyHealth();
    void SetBody(const std::string& part);

    void Set(engine::Ref<IAttributable> player, SpawnContracts templates);

protected:
    void Spawned(engine::SceneObject* object) override;
    void Subscribe(GameplayController& controller, bool subscribe) override;

private:
    void Construct(AssetsManager& assetsManager, DatabaseManager& databaseManager, DataManager& dataManager,
                   UpgradeManager& upgradeManager);
    engine::Task<> SetBodyFlow(std::string part);

    engine::Ref<IAttributable> _playerAttributable;
    UpgradeManager* _upgradeManager = nullptr;
};

// On a weapon template: the item catalogue's values of the weapon (its record by the weapon's id) replace the
// template's own parameters of the same classes once the weapon is injected. A value the record lacks keeps the
// template's.
class WeaponInitializer : public engine::Component {
public:
    static void Describe(engine::Fields<WeaponInitializer>& fields);

    void Initialize(IData* data);

private:
    void Construct(ItemsManager& itemsManager);

    engine::Ref<IAttributable> _attributable;
};

}  // namespace game
