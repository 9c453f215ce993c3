/*
 * Passes the active state between a unit's right and left hand, each served by a hold and a
 * release controller. Enabling starts a chain: wait for injection, subscribe to the gameplay
 * controller in the data manager, wait for the level to start, then hook the switch button of its
 * in-game screen. A click runs SwitchWeapon, which is also exposed as a named operation. Disabling
 * undoes the hook and the subscription, and two flags keep either from being made twice.
 */
#include "game/combat/devices/WeaponSwitchController.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "game/combat/weapons/ReleaseWeaponController.h"
#include "game/core/data/DatabaseManager.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"

namespace game {

void WeaponSwitchController::Describe(engine::Fields<WeaponSwitchController>& fields) {
    fields.Field("_rightHoldWeapon", &WeaponSwitchController::_rightHoldWeapon);
    fields.Field("_rightReleaseWeapon", &WeaponSwitchController::_rightReleaseWeapon);
    fields.Field("_leftHoldWeapon", &WeaponSwitchController::_leftHoldWeapon);
    fields.Field("_leftReleaseWeapon", &WeaponSwitchController::_leftReleaseWeapon);
    fields.Inject(&WeaponSwitchController::Construct);
    fields.Operation("SwitchWeapon", &WeaponSwitchController::SwitchWeapon);
}

void WeaponSwitchController::Set(engine::Ref<HoldWeaponController> rightHold,
                                 engine::Ref<ReleaseWeaponController> rightRelease,
                                 engine::Ref<HoldWeaponController> leftHold,
                                 engine::Ref<ReleaseWeaponController> leftRelease) {
    _rightHoldWeapon = std::move(rightHold);
    _rightReleaseWeapon = std::move(rightRelease);
    _leftHoldWeapon = std::move(leftHold);
    _leftReleaseWeapon = std::move(leftRelease);
}

void WeaponSwitchController::Construct(DataManager& dataManager, DatabaseManager& databaseManager) {
    // Only the addresses are kept, so both managers must outlive their use here. The flag is set
    // last because it releases the wait in Enable, which then uses _dataManager.
    _dataManager = &dataManager;
    _databaseManager = &databaseManager;
    _isConstructed = true;
}

void WeaponSwitchController::OnEnable() { Enable(); }

engine::Task<> WeaponSwitchController::Enable() {
    co_await engine::WaitWhile([this] { return !_isConstructed; });
    // Both conditions can change during the wait. If the component is disabled and enabled again
    // before injection, two of these tasks are waiting: the first to resume sets the flag, and the
    // second leaves here instead of subscribing again.
    if (!IsActiveAndEnabled() || _isSubscribed) co_return;
    _isSubscribed = true;
    // The value returned now and later updates go through the same method, so it makes no
    // difference whether the gameplay controller is registered before or after this point.
    SetGameplayController(_dataManager->GetData<engine::Object>(RegistryKeys::GameplayController, this,
                                                                &WeaponSwitchController::SetGameplayController));
}

void WeaponSwitchController::SetGameplayController(DataManager::Value value) {
    auto controller = value.As<GameplayController>();
    // A missing controller leaves the present button hook untouched; a later update can still
    // bring one.
    if (!controller) {
        engine::Log::Error("The weapon switch found no gameplay controller");
        return;
    }
    WireSwitchButton(controller);
}

engine::Task<> WeaponSwitchController::WireSwitchButton(engine::Ref<GameplayController> controller) {
    co_await WaitForLevelStart(controller);
    // The controller may have been destroyed while the level was starting, so the reference is
    // tested again.
    if (!controller) co_return;
    // The unhooking must come before _inGameScreen is replaced, since HookSwitchButton reaches the
    // button through that field; afterwards the old screen's button could no longer be found.
    HookSwitchButton(false);
    _inGameScreen = controller->GetInGameScreen();
    // The component may have been disabled during the wait; the screen is then remembered but its
    // button is left alone.
    if (IsActiveAndEnabled()) HookSwitchButton(true);
}

void WeaponSwitchController::HookSwitchButton(bool hook) {
    if (!_inGameScreen || hook == _isButtonHooked) return;
    const engine::Ref<Button>& button = _inGameScreen->SwitchWeapon();
    if (!button) return;
    if (hook)
        button->OnPointerClick.Subscribe(this, &WeaponSwitchController::SwitchWeapon);
    else
        button->OnPointerClick.Unsubscribe(this, &WeaponSwitchController::SwitchWeapon);
    _isButtonHooked = hook;
}

void WeaponSwitchController::OnDisable() {
    HookSwitchButton(false);
    // When the component is disabled before Enable got past its wait, the flag is still false and
    // there is nothing to unsubscribe.
    if (_dataManager && _isSubscribed)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &WeaponSwitchController::SetGameplayController);
    _isSubscribed = false;
}

void WeaponSwitchController::Hand(bool right, WeaponFireController*& hold, WeaponFireController*& release) const {
    // Either result may be null when that slot has no controller, so the caller tests both before
    // use.
    hold = right ? static_cast<WeaponFireController*>(_rightHoldWeapon.Get()) : _leftHoldWeapon.Get();
    release = right ? static_cast<WeaponFireController*>(_rightReleaseWeapon.Get()) : _leftReleaseWeapon.Get();
}

bool WeaponSwitchController::IsRightActive() const {
    return (_rightHoldWeapon && _rightHoldWeapon->IsActivate()) ||
           (_rightReleaseWeapon && _rightReleaseWeapon->IsActivate());
}

bool WeaponSwitchController::IsLeftActive() const {
    return (_leftHoldWeapon && _leftHoldWeapon->IsActivate()) ||
           (_leftReleaseWeapon && _leftReleaseWeapon->IsActivate());
}

bool WeaponSwitchController::RightHasWeapon() const {
    return (_rightHoldWeapon && _rightHoldWeapon->HasWeapon()) ||
           (_rightReleaseWeapon && _rightReleaseWeapon->HasWeapon());
}

bool WeaponSwitchController::LeftHasWeapon() const {
    return (_leftHoldWeapon && _leftHoldWeapon->HasWeapon()) || (_leftReleaseWeapon && _leftReleaseWeapon->HasWeapon());
}

bool WeaponSwitchController::IsReloading() const {
    // The casts give the braced list a single element type, which the loop needs because the hold
    // and release controllers are different classes.
    for (const WeaponFireController* c : {static_cast<const WeaponFireController*>(_rightHoldWeapon.Get()),
                                          static_cast<const WeaponFireController*>(_rightReleaseWeapon.Get()),
                                          static_cast<const WeaponFireController*>(_leftHoldWeapon.Get()),
                                          static_cast<const WeaponFireController*>(_leftReleaseWeapon.Get())})
        if (c && c->IsReloading()) return true;
    return false;
}

void WeaponSwitchController::SwitchWeapon() {
    // While the left hand is locked the whole operation is off, the way back to the right hand
    // included.
    if (!_databaseManager || !EquipmentRecords::IsLeftHandUnlocked(*_databaseManager)) return;
    bool toLeft;
    // The right hand is asked first, so if both hands are active the switch goes to the left.
    if (IsRightActive())
        toLeft = true;
    else if (IsLeftActive())
        toLeft = false;
    else
        return;
    // A hand without a weapon never becomes active: no hand would be left to fire.
    if (toLeft ? !LeftHasWeapon() : !RightHasWeapon()) return;
    WeaponFireController *fromHold, *fromRelease, *toHold, *toRelease;
    // Going left, Hand(true) yields the right pair as the source and Hand(false) the left pair as
    // the target; going right, the two are swapped.
    Hand(toLeft, fromHold, fromRelease);
    Hand(!toLeft, toHold, toRelease);
    if (toHold) toHold->WeaponSwitched();
    if (toRelease) toRelease->WeaponSwitched();
    // In both directions the right pair is set before the left one. Going left, the right is
    // switched off and then the left on, so for a moment neither is active; going right, the right
    // comes on before the left goes off, so for a moment both are.
    if (toLeft) {
        if (fromHold) fromHold->SetActivate(false);
        if (fromRelease) fromRelease->SetActivate(false);
        if (toHold) toHold->SetActivate(true);
        if (toRelease) toRelease->SetActivate(true);
    } else {
        if (toHold) toHold->SetActivate(true);
        if (toRelease) toRelease->SetActivate(true);
        if (fromHold) fromHold->SetActivate(false);
        if (fromRelease) fromRelease->SetActivate(false);
    }
    // The screen is given the hand that was put away, not the one now active: a switch to the left
    // passes RightHand. Without a screen the switch has still taken place.
    if (_inGameScreen)
        _inGameScreen->WeaponSwitch(std::string(toLeft ? EquipmentRecords::RightHand : EquipmentRecords::LeftHand));
}

}  // namespace game
