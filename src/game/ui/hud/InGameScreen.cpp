/*
 * Decides from a few flags (aiming, moving, tutorial, left hand unlocked) which of the level's
 * controls are visible. Showing the screen starts Enable, which waits for the managers, resets the
 * widgets and only then listens to the aim button, whose press and release run AimOn and AimOff.
 * Those two are routines that stop each other, while reload countdowns are tasks that run on
 * beside them. Both sides meet in _tempReloadButton: aiming and hand switches write it, and
 * whatever brings the controls back reads it.
 */
#include "game/ui/hud/InGameScreen.h"

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/MissionPanel.h"
#include "game/ui/hud/SwitchPanel.h"

namespace game {

namespace {
constexpr float ReloadLead = 0.5f;     // seconds of a reload that the countdowns leave out
constexpr float CountdownStep = 0.1f;  // the countdowns' step, one per 100 ms
constexpr double CountdownStepMs = 100;
constexpr float CrosshairDelay = 0.25f;
constexpr float RestoreDelay = 1;
}  // namespace

void InGameScreen::Describe(engine::Fields<InGameScreen>& fields) {
    fields.Field("_aimButton", &InGameScreen::_aimButton)
        .Field("_switchWeapon", &InGameScreen::_switchWeapon)
        .Field("_reloadSwitchWeaponTimer", &InGameScreen::_reloadSwitchWeaponTimer)
        .Field("_reloadRightHand", &InGameScreen::_reloadRightHand)
        .Field("_reloadRightHandTimer", &InGameScreen::_reloadRightHandTimer)
        .Field("_reloadLeftHand", &InGameScreen::_reloadLeftHand)
        .Field("_reloadLeftHandTimer", &InGameScreen::_reloadLeftHandTimer)
        .Field("_aim", &InGameScreen::_aim)
        .Field("_weaponIcon", &InGameScreen::_weaponIcon)
        .Field("_ammoCounters", &InGameScreen::_ammoCounters)
        .Field("_missionPanel", &InGameScreen::_missionPanel)
        .Field("_levelText", &InGameScreen::_levelText)
        .Field("_levelCounter", &InGameScreen::_levelCounter)
        .Field("_swichIcon", &InGameScreen::_swichIcon)
        .Field("_reloadIndicator", &InGameScreen::_reloadIndicator)
        .Field("_switchIndicator", &InGameScreen::_switchIndicator)
        .Field("_releaseToShoot", &InGameScreen::_releaseToShoot)
        .Inject(&InGameScreen::Construct);
}

// Level 2 gives "MISSION 1". Level 1 and below would give 0 or less, but the counter stays hidden
// there, see IsFirstLevel.
std::string InGameScreen::MissionCounterText(int currentLevel) { return "MISSION " + std::to_string(currentLevel - 1); }

std::string InGameScreen::AmmoText(int value, int maxValue) {
    return std::to_string(value) + "/" + std::to_string(maxValue);
}

void InGameScreen::Construct(DatabaseManager& databaseManager, LevelsManager& levelsManager) {
    _databaseManager = &databaseManager;
    _levelsManager = &levelsManager;
    _isConstructed = true;
}

void InGameScreen::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) { object->SetActive(shown); }

// The first level, and the developer's test range before it, count no missions.
bool InGameScreen::IsFirstLevel() const { return _levelsManager->CurrentLevel() <= 1; }

bool InGameScreen::IsLeftHandUnlocked() const { return EquipmentRecords::IsLeftHandUnlocked(*_databaseManager); }

void InGameScreen::OnEnable() {
    AbstractScreen::OnEnable();
    // The task is kept so that OnDisable can cancel it while it still waits for Construct;
    // otherwise it would set up and subscribe a hidden screen.
    _enabling = Enable();
}

engine::Task<> InGameScreen::Enable() {
    while (!_isConstructed) co_await engine::NextFrame{};

    // Read once per showing and never set back to false. A left hand unlocked while the screen is
    // up counts for WeaponSwitch from the next showing on, whereas SwitchCooldown asks the
    // database each time.
    if (IsLeftHandUnlocked()) {
        _canSwitchWeapon = true;
        SetShown(_swichIcon, true);
    }
    if (IsFirstLevel()) {
        SetShown(_levelCounter, false);
    } else {
        SetShown(_levelCounter, true);
        _levelText->SetText(MissionCounterText(_levelsManager->CurrentLevel()));
    }
    // Tutorial mode leaves the button as it is; it does not hide it here.
    if (!_isTutorial) _aimButton->SetActive(true);
    // The crosshair goes first, because the release hint reads whether it is active.
    SetShown(_aim, false);
    ShowReleaseHint();
    _switchWeapon->SetActive(true);

    // Zero also ends a countdown still looping from an earlier showing: CountDown reads the value
    // back from the slider and stops at its next step.
    for (const engine::Ref<engine::ui::Slider>* slider :
         {&_reloadSwitchWeaponTimer, &_reloadRightHandTimer, &_reloadLeftHandTimer}) {
        (*slider)->SetMaxValue(0);
        (*slider)->SetValue(0);
        (*slider)->Object().SetActive(false);
    }
    _reloadRightHand->SetActive(true);
    _reloadLeftHand->SetActive(false);
    SubscribeAimButton(true);
}

void InGameScreen::OnDisable() {
    AbstractScreen::OnDisable();
    _enabling.Cancel();
    SubscribeAimButton(false);
    // A level usually ends while the player aims; the next one starts idle, with the right hand's reload button and
    // with the aim button shown unless its tutorial hides it again.
    _isAiming = false;
    _isMotion = false;
    _tempReloadButton.Reset();
    _isTutorial = false;
}

// The flag makes repeated calls harmless: a second subscription does not double the handlers, and
// a hide before Enable has finished unsubscribes nothing. Without a button the flag stays
// unchanged, so a later call can still subscribe.
void InGameScreen::SubscribeAimButton(bool subscribe) {
    if (subscribe == _aimButtonSubscribed || !_aimButton) return;
    _aimButtonSubscribed = subscribe;
    if (subscribe) {
        _aimButton->OnPointerDown.Subscribe(this, &InGameScreen::EnableAiming);
        _aimButton->OnPointerUp.Subscribe(this, &InGameScreen::DisableAiming);
    } else {
        _aimButton->OnPointerDown.Unsubscribe(this, &InGameScreen::EnableAiming);
        _aimButton->OnPointerUp.Unsubscribe(this, &InGameScreen::DisableAiming);
    }
}

void InGameScreen::SetMissionText(const std::string& missionText) { _missionPanel->SetMissionText(missionText); }

void InGameScreen::EnableAiming() {
    // Stopping comes before starting, or the new routine would be stopped as well.
    StopAllRoutines();
    AimOn();
}

void InGameScreen::DisableAiming() {
    StopAllRoutines();
    AimOff();
}

engine::Routine InGameScreen::AimOn() {
    _isAiming = true;
    _aimButton->SetActive(false);
    SetShown(_levelCounter, false);
    _switchWeapon->SetActive(false);
    // When neither button is visible, as on a new press while AimOff still waits, the earlier
    // memory is kept. The left hand's button is thus not lost to the right hand's default.
    if (_reloadRightHand->Object().ActiveInHierarchy())
        _tempReloadButton = engine::Ref(_reloadRightHand->Object());
    else if (_reloadLeftHand->Object().ActiveInHierarchy())
        _tempReloadButton = engine::Ref(_reloadLeftHand->Object());
    _reloadRightHand->SetActive(false);
    _reloadLeftHand->SetActive(false);

    co_await engine::WaitForSeconds(CrosshairDelay);
    SetShown(_aim, true);
    ShowReleaseHint();
}

engine::Routine InGameScreen::AimOff() {
    _isAiming = false;
    SetShown(_aim, false);
    ShowReleaseHint();

    co_await engine::WaitForSeconds(RestoreDelay);
    if (!IsFirstLevel()) SetShown(_levelCounter, true);
    ShowReloadButtonToRestore();
    // Tested after the wait, so movement that began within that second keeps the aim button
    // hidden; EnableAimButton then shows it when the movement ends.
    if (!_isMotion && !_isTutorial) _aimButton->SetActive(true);
    _switchWeapon->SetActive(true);
}

void InGameScreen::ShowReloadButtonToRestore() {
    if (_tempReloadButton)
        _tempReloadButton->SetActive(true);
    else
        _reloadRightHand->SetActive(true);
}

void InGameScreen::DisableAimButton() {
    _isMotion = true;
    _aimButton->SetActive(false);
}

void InGameScreen::EnableAimButton() {
    _isMotion = false;
    if (!_isTutorial) _aimButton->SetActive(true);
    ShowReloadButtonToRestore();
    _switchWeapon->SetActive(true);
}

// For "RightHand" the right button goes and the left one comes; any other text counts as the left
// hand. While aiming, the new button is only remembered, and AimOff shows it later.
void InGameScreen::WeaponSwitch(const std::string& hand) {
    if (!_canSwitchWeapon) return;
    const bool fromRight = hand == EquipmentRecords::RightHand;
    const engine::Ref<Button>& from = fromRight ? _reloadRightHand : _reloadLeftHand;
    const engine::Ref<Button>& to = fromRight ? _reloadLeftHand : _reloadRightHand;
    from->SetActive(false);
    if (!_isAiming) to->SetActive(true);
    _tempReloadButton = engine::Ref(to->Object());
}

// The text is taken by value because the task outlives the caller's statement. The switch
// countdown is started without being awaited, so both sliders run side by side, and it starts even
// for an unknown hand. With a timer of 2 the hand's slider appears at once, waits 100 ms and then
// empties in about 1.5 seconds.
engine::Task<> InGameScreen::Reload(std::string hand, float timer, bool handOver) {
    SwitchCooldown(timer, hand, handOver);
    engine::Ref<engine::ui::Slider> slider;
    if (hand == EquipmentRecords::RightHand)
        slider = _reloadRightHandTimer;
    else if (hand == EquipmentRecords::LeftHand)
        slider = _reloadLeftHandTimer;
    else
        co_return;

    slider->Object().SetActive(true);
    co_await engine::Delay(CountdownStepMs);
    if (_canSwitchWeapon && handOver) WeaponSwitch(hand);
    co_await CountDown(slider, timer - ReloadLead);
    slider->Object().SetActive(false);
}

engine::Task<> InGameScreen::SwitchCooldown(float timer, std::string hand, bool handOver) {
    // The switch panel hides itself after its own delay, so only the reload indicator is hidden at
    // the end.
    if (handOver && IsLeftHandUnlocked()) {
        _switchIndicator->SetIcons(hand);
        _switchIndicator->Object().SetActive(true);
    } else {
        SetShown(_reloadIndicator, true);
    }
    _reloadSwitchWeaponTimer->Object().SetActive(true);
    co_await CountDown(_reloadSwitchWeaponTimer, timer - ReloadLead);
    _reloadSwitchWeaponTimer->Object().SetActive(false);
    SetShown(_reloadIndicator, false);
}

// The slider itself holds the seconds left, so anything else that writes its value changes when
// the loop ends. For 1.5 seconds it takes about 15 steps of 0.1, one per 100 ms; zero seconds end
// at once.
engine::Task<> InGameScreen::CountDown(engine::Ref<engine::ui::Slider> slider, float seconds) {
    // The maximum first: the slider keeps its value inside its range.
    slider->SetMaxValue(seconds);
    slider->SetValue(seconds);
    while (slider->Value() > 0) {
        slider->SetValue(slider->Value() - CountdownStep);
        co_await engine::Delay(CountdownStepMs);
    }
}

void InGameScreen::SetAmmoCounters(int value, int maxValue) {
    const std::string text = AmmoText(value, maxValue);
    for (const engine::Ref<engine::ui::Text>& counter : _ammoCounters) counter->SetText(text);
}

void InGameScreen::SetWeaponIcon(const engine::ui::Sprite& sprite) { _weaponIcon->SetSprite(sprite); }

void InGameScreen::WeaponRelease(bool release) {
    _firesOnRelease = release;
    ShowReleaseHint();
}

// Has to be called after each change of the crosshair or of _firesOnRelease, since nothing else
// updates the hint.
void InGameScreen::ShowReleaseHint() { _releaseToShoot->Object().SetActive(_firesOnRelease && _aim->ActiveSelf()); }

}  // namespace game
