/*
 * Turns stored equipment ids into scene objects and carries catalogue values onto weapon
 * templates. On injection a spawner attaches its record, reads the stored choice and passes it to
 * Replace, which spawns the object and reports it through Spawned. Meanwhile the base class waits
 * for the level's controller and then calls the virtual Subscribe, which connects the level start
 * and the workshop's choices. A workshop choice runs through Replace again and is saved afterwards
 * if it is still the current one. The _choice counter keeps overlapping spawns apart.
 */
#include "game/combat/weapons/EquipmentSpawners.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "game/combat/weapons/ReleaseWeaponController.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/core/data/DatabaseManager.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace game {

void EquipmentSpawner::Describe(engine::Fields<EquipmentSpawner>&) {}

std::string EquipmentSpawner::StoredChoice() {
    std::string fallback(EquipmentRecords::DefaultOf(_record.Key()));
    std::string id;
    const RecordFound found = _record.LoadText(id, [&](const std::string& text) {
        // Left as it is, the slot would hold nothing at every start; a right hand without a weapon cannot win.
        constexpr std::size_t Shown = 40;
        // The default passes without a template. For the left hand it is the empty text, so an
        // unlocked hand without a weapon is a valid record and not an error.
        if (text != fallback && !GetCurrentWeapon(text))
            throw std::runtime_error(fmt::format("the item {:?}{} has no template", text.substr(0, Shown),
                                                 text.size() > Shown ? "..." : ""));
    });
    // Absent is the case that writes: the default is stored, so the next start finds a record.
    if (found != RecordFound::Absent) return id;
    _record.SaveText(fallback);
    return fallback;
}

std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> EquipmentSpawner::GetCurrentWeapon(
    const std::string& key) const {
    const auto found = _templates.find(key);
    return found != _templates.end() ? found->second : nullptr;
}

// The id is taken by value because the coroutine may outlive the caller's string while it waits
// for the asset.
engine::Task<> EquipmentSpawner::Replace(std::string id) {
    // Each call takes a new number and compares it after the wait. If A takes 1 and B takes 2
    // before A's object arrives, A resumes with 1 against 2 and puts its object away.
    const std::uint64_t choice = ++_choice;
    if (_current) _current->SetActive(false);
    if (_spawned && _assetsManager) _assetsManager->RevokeAsset(_spawned);
    _current = nullptr;
    // Set before the wait, so that callers can compare it with their own id afterwards to learn
    // whether a newer choice has replaced theirs.
    _currentId = id;
    _spawned = GetCurrentWeapon(id);
    if (!_spawned || !_assetsManager) {
        Spawned(nullptr);
        co_return;
    }
    // A copy of its own, since a newer call changes _spawned during the wait.
    const auto contract = _spawned;
    const engine::Ref<SpawnObject> made = co_await _assetsManager->GetAsset(contract, nullptr);
    if (choice != _choice) {
        // A newer choice has taken over; it has given back this contract already unless it chose the same one.
        if (made) {
            made->Object().SetActive(false);
            // The object arrived after the newer call had revoked this contract, so it is revoked
            // once more. With the same contract in use again, revoking would also take the newer
            // choice's object, so hiding this one has to do.
            if (contract != _spawned) _assetsManager->RevokeAsset(contract);
        }
        co_return;
    }
    if (!made) {
        Spawned(nullptr);
        co_return;
    }
    engine::Transform& transform = made->GetTransform();
    // Without a socket the spawner's own transform serves; this is the armour's case, as
    // BodySpawner sets no _socket.
    engine::Transform& socket = _socket ? *_socket : GetTransform();
    transform.SetPosition(socket.Position());
    transform.SetForward(socket.Forward());
    transform.SetParent(&socket, true);
    _current = &made->Object();
    Spawned(_current.Get());
}

void EquipmentSpawner::SubscribeGameplayController() {
    // Keeps the registration single and lets UnsubscribeGameplayController end just what was begun
    // here.
    if (_isSubscribed) return;
    _isSubscribed = true;
    SetGameplayController(_dataManager->GetData<engine::Object>(RegistryKeys::GameplayController, this,
                                                                &EquipmentSpawner::SetGameplayController));
}

void EquipmentSpawner::UnsubscribeGameplayController() {
    if (!_isSubscribed || !_dataManager) return;
    _isSubscribed = false;
    _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                           &EquipmentSpawner::SetGameplayController);
}

void EquipmentSpawner::SetGameplayController(DataManager::Value value) {
    if (auto controller = value.As<GameplayController>()) WaitConstructed(controller);
}

engine::Task<> EquipmentSpawner::WaitConstructed(engine::Ref<GameplayController> controller) {
    // The lambda holds its own reference, and a controller that goes away ends the wait too. Hence
    // the second check below, before the controller is used.
    co_await engine::WaitWhile([controller] { return controller && !controller->IsConstructed(); });
    if (!controller) co_return;
    // The old controller is let go before the new one is stored, because Subscribe with false must
    // still reach the old one's events.
    if (_gameplayController) Subscribe(*_gameplayController, false);
    _gameplayController = controller;
    Subscribe(*controller, true);
}

void EquipmentSpawner::OnDisable() {
    if (_spawned && _assetsManager) _assetsManager->RevokeAsset(_spawned);
    // Reaches the derived class's override, which undoes both the level start and the workshop
    // subscriptions.
    if (_gameplayController) Subscribe(*_gameplayController, false);
    UnsubscribeGameplayController();
}

// Weapons.

void WeaponSpawner::Describe(engine::Fields<WeaponSpawner>& fields) {
    fields.Field("_holdWeaponController", &WeaponSpawner::_holdWeaponController);
    fields.Field("_releaseWeaponController", &WeaponSpawner::_releaseWeaponController);
    fields.Field("_hand", &WeaponSpawner::_hand);
    // The type is spelled out because _socket is inherited: a pointer to it has the base class as
    // its class, not WeaponSpawner. The same holds for _templates below.
    fields.Field<engine::Ref<engine::Transform>>("_weaponSocket", &WeaponSpawner::_socket);
    fields.Field<SpawnContracts>("_weaponsTemplates", &WeaponSpawner::_templates);
    fields.Inject(&WeaponSpawner::Construct);
}

void WeaponSpawner::Set(engine::Ref<HoldWeaponController> hold, engine::Ref<ReleaseWeaponController> release,
                        std::string hand, engine::Ref<engine::Transform> socket, SpawnContracts templates) {
    _holdWeaponController = std::move(hold);
    _releaseWeaponController = std::move(release);
    _hand = std::move(hand);
    _socket = std::move(socket);
    _templates = std::move(templates);
}

void WeaponSpawner::Construct(AssetsManager& assetsManager, DatabaseManager& databaseManager,
                              DataManager& dataManager) {
    _assetsManager = &assetsManager;
    _databaseManager = &databaseManager;
    _dataManager = &dataManager;
    // Must precede SpawnWeapon, since StoredChoice takes both the slot's default and its text from
    // the attached record.
    _record.Attach(databaseManager, _hand);
    // The right hand always holds a weapon; the left one only once it is unlocked.
    if (_hand == EquipmentRecords::RightHand || databaseManager.Contain(_hand)) SpawnWeapon();
    SubscribeGameplayController();
}

engine::Task<> WeaponSpawner::SpawnWeapon() { co_await Replace(StoredChoice()); }

void WeaponSpawner::Spawned(engine::SceneObject* object) {
    // Without an object or a Device on it the reference becomes null, and SetWeapon then activates
    // neither fire controller.
    _attributable = object ? engine::Ref<IAttributable>(object->GetComponent<Device>()) : nullptr;
}

void WeaponSpawner::Subscribe(GameplayController& controller, bool subscribe) {
    using LevelStart = void (WeaponSpawner::*)();
    using Choice = void (WeaponSpawner::*)(const std::string&, const std::string&);
    // The workshop screen may be null; the level start is subscribed regardless.
    WorkshopScreen* workshop = controller.GetWorkshopScreen().Get();
    if (subscribe) {
        // SetWeapon is overloaded, so the cast picks the version without arguments. Unsubscribing
        // needs the same cast to name the same method.
        controller.OnLevelStarted.Subscribe(this, static_cast<LevelStart>(&WeaponSpawner::SetWeapon));
        if (workshop) workshop->OnWeaponChanged.Subscribe(this, static_cast<Choice>(&WeaponSpawner::SetWeapon));
    } else {
        controller.OnLevelStarted.Unsubscribe(this, static_cast<LevelStart>(&WeaponSpawner::SetWeapon));
        if (workshop) workshop->OnWeaponChanged.Unsubscribe(this, static_cast<Choice>(&WeaponSpawner::SetWeapon));
    }
}

void WeaponSpawner::SetWeapon() {
    // Unsubscribes itself first, so the weapon is handed over once per subscription, even when one
    // of the returns below is taken.
    if (_gameplayController)
        _gameplayController->OnLevelStarted.Unsubscribe(
            this, static_cast<void (WeaponSpawner::*)()>(&WeaponSpawner::SetWeapon));
    if (!_attributable) return;
    // The attribute's presence decides, not its value.
    if (_attributable->ContainAttribute<StaticsTag, TwoHandedDeviceAttribute>()) {
        if (!_releaseWeaponController) return;
        _releaseWeaponController->Object().SetActive(true);
        _releaseWeaponController->SetWeapon(_attributable, _hand);
    } else {
        if (!_holdWeaponController) return;
        _holdWeaponController->Object().SetActive(true);
        _holdWeaponController->SetWeapon(_attributable, _hand);
    }
}

void WeaponSpawner::SetWeapon(const std::string& hand, const std::string& part) {
    // Choose copies the text into its coroutine, so the event's string need not outlive this call.
    if (hand == _hand) Choose(part);
}

engine::Task<> WeaponSpawner::Choose(std::string part) {
    co_await Replace(part);
    // Saved after the spawn and only if no other id has taken over. If "MachineGun" is followed at
    // once by "Cannon", the first call finds "Cannon" in _currentId and writes nothing.
    if (_currentId == part && _record.IsAttached()) _record.SaveText(part);
}

// Armour.

void BodySpawner::Describe(engine::Fields<BodySpawner>& fields) {
    fields.Field<SpawnContracts>("_bodiesTemplates", &BodySpawner::_templates);
    fields.Field("_playerAttributable", &BodySpawner::_playerAttributable);
    fields.Inject(&BodySpawner::Construct);
}

void BodySpawner::Set(engine::Ref<IAttributable> player, SpawnContracts templates) {
    _playerAttributable = std::move(player);
    _templates = std::move(templates);
}

void BodySpawner::Construct(AssetsManager& assetsManager, DatabaseManager& databaseManager, DataManager& dataManager,
                            UpgradeManager& upgradeManager) {
    _assetsManager = &assetsManager;
    _databaseManager = &databaseManager;
    _dataManager = &dataManager;
    _upgradeManager = &upgradeManager;
    _record.Attach(databaseManager, std::string(EquipmentRecords::Body));
    SubscribeGameplayController();
    // Unlike the left hand, armour has no locked state, so an absent record may be filled with the
    // default straight away.
    Replace(StoredChoice());
}

void BodySpawner::Spawned(engine::SceneObject*) {}

void BodySpawner::Subscribe(GameplayController& controller, bool subscribe) {
    WorkshopScreen* workshop = controller.GetWorkshopScreen().Get();
    if (subscribe) {
        controller.OnLevelStarted.Subscribe(this, &BodySpawner::SetBodyHealth);
        if (workshop) workshop->OnBodyChanged.Subscribe(this, &BodySpawner::SetBody);
    } else {
        controller.OnLevelStarted.Unsubscribe(this, &BodySpawner::SetBodyHealth);
        if (workshop) workshop->OnBodyChanged.Unsubscribe(this, &BodySpawner::SetBody);
    }
}

void BodySpawner::SetBodyHealth() {
    // Runs once per subscription, like the weapon's handover.
    if (_gameplayController) _gameplayController->OnLevelStarted.Unsubscribe(this, &BodySpawner::SetBodyHealth);
    if (!_upgradeManager || !_playerAttributable) return;
    // Goes by _currentId rather than the spawned object, so the health is found even while the
    // armour is still being spawned. Without a step or its health attribute the player keeps the
    // health he has.
    const auto step = _upgradeManager->GetUpgradeData(_currentId);
    const auto health = step ? step->GetAttribute<ParametersTag, HealthAttribute>() : nullptr;
    const auto playerHealth = _playerAttributable->GetAttribute<ParametersTag, HealthAttribute>();
    if (health && playerHealth) playerHealth->SetValue(health->Value());
}

void BodySpawner::SetBody(const std::string& part) { SetBodyFlow(part); }

engine::Task<> BodySpawner::SetBodyFlow(std::string part) {
    co_await Replace(part);
    if (_currentId == part && _record.IsAttached()) _record.SaveText(part);
}

// The catalogue's values.

void WeaponInitializer::Describe(engine::Fields<WeaponInitializer>& fields) {
    fields.Field("_attributable", &WeaponInitializer::_attributable);
    fields.Inject(&WeaponInitializer::Construct);
}

void WeaponInitializer::Construct(ItemsManager& itemsManager) {
    if (!_attributable) return;
    const auto id = _attributable->GetAttribute<StaticsTag, IdAttribute>();
    if (!id) return;
    // A missing id value becomes the empty text for the lookup. A null record needs no check here:
    // the cast in Initialize turns it into null and returns.
    const auto record = itemsManager.GetItemData(id->Value().value_or(""));
    Initialize(record.get());
}

void WeaponInitializer::Initialize(IData* data) {
    auto* record = dynamic_cast<IAttributable*>(data);
    if (!record || !_attributable) return;
    for (const std::shared_ptr<IAttribute>& value : record->GetAttributes<ParametersTag, IAttribute>()) {
        // The record's attribute serves as the pattern for finding the weapon's own one; a value
        // without a counterpart on the weapon is skipped, not added.
        const auto own = _attributable->GetAttribute<ParametersTag, IAttribute>(nullptr, value);
        if (!own) continue;
        // The weapon's attribute is written in place, not exchanged, so pointers to it taken
        // earlier stay valid. Whole and real numbers go through SetAllValues, other kinds through
        // SetInstance.
        if (auto* number = dynamic_cast<IntAttribute*>(own.get()))
            number->SetAllValues(value.get());
        else if (auto* real = dynamic_cast<FloatAttribute*>(own.get()))
            real->SetAllValues(value.get());
        else
            own->SetInstance(value.get());
    }
}

}  // namespace game
