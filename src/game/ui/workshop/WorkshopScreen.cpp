#include "game/ui/workshop/WorkshopScreen.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/MissionPanel.h"
#include "game/ui/workshop/UnlockItem.h"
#include "game/ui/workshop/WeaponPanel.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An available slot takes taps and hides its lock; a locked one shows the lock and takes none.
void ShowSlot(const engine::Ref<game::Button>& button, const engine::Ref<engine::SceneObject>& lock, bool available) {
    if (button) button->SetIsInteractable(available);
    Show(lock, !available);
}

}  // namespace

void WorkshopScreen::Describe(engine::Fields<WorkshopScreen>& fields) {
    fields.Field("_startMission", &WorkshopScreen::_startMission);
    fields.Field("_weaponPanel", &WorkshopScreen::_weaponPanel);
    fields.Field("_unlockItem", &WorkshopScreen::_unlockItem);
    fields.Field("_missionText", &WorkshopScreen::_missionText);
    fields.Field("_levelCounter", &WorkshopScreen::_levelCounter);
    fields.Field("_openWorkchop", &WorkshopScreen::_openWorkchop);
    fields.Field("_missionPanel", &WorkshopScreen::_missionPanel);
    fields.Field("_leftHandButton", &WorkshopScreen::_leftHandButton);
    fields.Field("_leftHandButtonLock", &WorkshopScreen::_leftHandButtonLock);
    fields.Field("_bodyArmorButton", &WorkshopScreen::_bodyArmorButton);
    fields.Field("_bodyArmorButtonLock", &WorkshopScreen::_bodyArmorButtonLock);
    fields.Inject(&WorkshopScreen::Construct);
    fields.Operation("OpenWeaponPanel", &WorkshopScreen::OpenWeaponPanel);
    fields.Operation("OpenWorkshop", &WorkshopScreen::OpenWorkshop);
    fields.Operation("CloseWorkshop", &WorkshopScreen::CloseWorkshop);
    fields.Operation("EnableDisabledObjects", &WorkshopScreen::EnableDisabledObjects);
    fields.Operation("SetWeapon", &WorkshopScreen::SetWeapon);
    fields.Operation("SetBody", &WorkshopScreen::SetBody);
}

void WorkshopScreen::Construct(DatabaseManager& databaseManager, ItemsManager& itemsManager,
                               LevelsManager& levelsManager) {
    _databaseManager = &databaseManager;
    _itemsManager = &itemsManager;
    _levelsManager = &levelsManager;
    _isConstructed = true;
}

void WorkshopScreen::OnEnable() {
    AbstractScreen::OnEnable();
    // Pressing the start button plays the screen's display animation as the level starts.
    if (_startMission) _startMission->OnPointerDown.Subscribe(this, &WorkshopScreen::OnStartMissionDown);
    OnBodyChanged.Subscribe(this, &WorkshopScreen::BodyChosen);
    EnableFlow();
}

void WorkshopScreen::OnDisable() {
    AbstractScreen::OnDisable();
    if (_startMission) _startMission->OnPointerDown.Unsubscribe(this, &WorkshopScreen::OnStartMissionDown);
    OnBodyChanged.Unsubscribe(this, &WorkshopScreen::BodyChosen);
    _isNewItemShown = false;
}

engine::Routine WorkshopScreen::EnableFlow() {
    CheckActiveButton();
    while (!_isConstructed) co_await engine::NextFrame();
    // What a pop-up that came meanwhile hides stays hidden until it is taken.
    if (!_isNewItemShown) Show(_openWorkchop, _databaseManager->Contain(EquipmentRecords::LeftHand));

    // A left hand unlocked on an earlier visit whose pop-up was never answered (the game was left in between) is
    // still empty: it gets the weapon the pop-up would have given. The spawners listen only once the level is set
    // up, and by then a pop-up of this visit is up if there is one, so the check waits for them.
    while (!OnWeaponChanged.HasSubscribers()) co_await engine::NextFrame();
    if (!_isNewItemShown && _databaseManager->Contain(EquipmentRecords::LeftHand) &&
        _databaseManager->Receive(EquipmentRecords::LeftHand).empty())
        OnWeaponChanged.Raise(std::string(EquipmentRecords::LeftHand), std::string(EquipmentRecords::UnlockedLeftHand));
}

engine::Routine WorkshopScreen::CheckActiveButton() {
    while (!_isConstructed) co_await engine::NextFrame();
    const std::int32_t level = _levelsManager->CurrentLevel();
    // The first level, and the developer's test range before it, count no missions.
    Show(_levelCounter, level > 1 && !_isNewItemShown);
    if (level > 1 && _missionText) _missionText->SetText(fmt::format("MISSION {}", level - 1));
    ShowSlot(_leftHandButton, _leftHandButtonLock, _databaseManager->Contain(EquipmentRecords::LeftHand));
    ShowSlot(_bodyArmorButton, _bodyArmorButtonLock, _databaseManager->Contain(EquipmentRecords::Body));
}

void WorkshopScreen::ShowControls(bool shown) {
    Show(_levelCounter, shown);
    if (_startMission) _startMission->SetActive(shown);
    Show(_openWorkchop, shown);
}

void WorkshopScreen::GetNewItem(const std::shared_ptr<ItemData>& itemData) {
    ShowControls(false);
    _isNewItemShown = true;
    if (_unlockItem) _unlockItem->EnablePanel(itemData, *this);
}

void WorkshopScreen::EnableDisabledObjects() {
    _isNewItemShown = false;
    if (_databaseManager && _databaseManager->Contain(EquipmentRecords::LeftHand) &&
        _databaseManager->Receive(EquipmentRecords::LeftHand).empty())
        OnWeaponChanged.Raise(std::string(EquipmentRecords::LeftHand), std::string(EquipmentRecords::UnlockedLeftHand));
    ShowControls(true);
    // The counter stays hidden on the first level, and on the developer's test range before it.
    if (_levelsManager && _levelsManager->CurrentLevel() <= 1) Show(_levelCounter, false);
}

std::string WorkshopScreen::Stored(const std::string& hand) const {
    // A slot that no choice has been stored for yet holds its default.
    return _databaseManager ? EquipmentRecords::Shown(*_databaseManager, hand) : std::string();
}

void WorkshopScreen::OpenWeaponPanel(const std::string& hand) {
    _hand = hand;
    if (!_weaponPanel) return;
    const std::string id = Stored(hand);
    std::shared_ptr<ItemData> itemData = _itemsManager && !id.empty() ? _itemsManager->GetItemData(id) : nullptr;
    _weaponPanel->Set(itemData, hand != EquipmentRecords::Body, hand);
    _weaponPanel->Object().SetActive(true);
}

void WorkshopScreen::OpenWorkshop() {
    CheckActiveButton();
    if (ScreenAnimator()) ScreenAnimator()->SetTrigger("Open");
}

void WorkshopScreen::CloseWorkshop() {
    if (ScreenAnimator()) ScreenAnimator()->SetTrigger("Close");
}

void WorkshopScreen::SetWeapon(const std::string& part) {
    std::string otherHand;
    if (_hand == EquipmentRecords::RightHand && _databaseManager &&
        _databaseManager->Contain(EquipmentRecords::LeftHand))
        otherHand = EquipmentRecords::LeftHand;
    else if (_hand == EquipmentRecords::LeftHand)
        otherHand = EquipmentRecords::RightHand;
    // An empty slot has nothing to hand over: the other hand keeps its weapon rather than be left with none.
    const std::string current = Stored(_hand);
    if (!otherHand.empty() && !current.empty() && Stored(otherHand) == part) OnWeaponChanged.Raise(otherHand, current);
    OnWeaponChanged.Raise(_hand, part);
    ShowChosen(_hand, part);
}

void WorkshopScreen::BodyChosen(const std::string& part) { ShowChosen(std::string(EquipmentRecords::Body), part); }

void WorkshopScreen::ShowChosen(const std::string& hand, const std::string& part) {
    if (!_weaponPanel || !_itemsManager || hand != _hand || !_weaponPanel->Object().ActiveSelf()) return;
    _weaponPanel->Set(_itemsManager->GetItemData(part), hand != EquipmentRecords::Body, hand);
}

void WorkshopScreen::SetBody(const std::string& part) { OnBodyChanged.Raise(part); }

void WorkshopScreen::SetMissionText(const std::string& missionText) {
    if (_missionPanel) _missionPanel->SetMissionText(missionText);
}

}  // namespace game
