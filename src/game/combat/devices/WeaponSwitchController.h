#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/combat/units/Unit.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class DatabaseManager;
class GameplayController;
class HoldWeaponController;
class InGameScreen;
class ReleaseWeaponController;
class WeaponFireController;

// Hands the activity between the player's two hands, each served by a hold-to-fire and a fire-on-release
// controller. The in-game screen's switch button calls it once the level has started, and the fire controllers do
// so 500 ms into a reload. It switches only while the left hand is unlocked and only to a hand that holds a weapon,
// so one hand always stays active.
class WeaponSwitchController : public units::UnitController {
public:
    static void Describe(engine::Fields<WeaponSwitchController>& fields);

    // The active hand hands over to the other; the screen hears the hand that was active.
    void SwitchWeapon();
    // A reload of either hand is under way.
    bool IsReloading() const;
    bool IsConstructed() const { return _isConstructed; }

    // For switchers put together in code.
    void Set(engine::Ref<HoldWeaponController> rightHold, engine::Ref<ReleaseWeaponController> rightRelease,
             engine::Ref<HoldWeaponController> leftHold, engine::Ref<ReleaseWeaponController> leftRelease);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(DataManager& dataManager, DatabaseManager& databaseManager);
    engine::Task<> Enable();
    void SetGameplayController(DataManager::Value value);
    engine::Task<> WireSwitchButton(engine::Ref<GameplayController> controller);
    void HookSwitchButton(bool hook);
    bool IsRightActive() const;
    bool IsLeftActive() const;
    bool RightHasWeapon() const;
    bool LeftHasWeapon() const;
    // The two controllers of a hand, right first.
    void Hand(bool right, WeaponFireController*& hold, WeaponFireController*& release) const;

    engine::Ref<HoldWeaponController> _rightHoldWeapon;
    engine::Ref<ReleaseWeaponController> _rightReleaseWeapon;
    engine::Ref<HoldWeaponController> _leftHoldWeapon;
    engine::Ref<ReleaseWeaponController> _leftReleaseWeapon;
    DataManager* _dataManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    engine::Ref<InGameScreen> _inGameScreen;
    bool _isConstructed = false;
    bool _isSubscribed = false;
    bool _isButtonHooked = false;
};

}  // namespace game
