#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/framework/AbstractScreen.h"

namespace engine {
class AnimationPlayer;
class SceneObject;
template <class T>
class Fields;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Button;
class DatabaseManager;
class LevelsManager;
class MissionPanel;
class SwitchPanel;

// The HUD of a running level, shown on layer 5 a second after the level starts and hidden when it ends. It decides
// which controls are visible while the player aims, moves, reloads and switches hands; the combat parts push
// ammunition, icons and reloads into it and wire its buttons, the tutorial keeps its aim button hidden.
//
// Aiming: a press on the aim button hides the controls and shows the crosshair a quarter second later; the release
// hides the crosshair and brings the controls back a second later. Each of the two steps stops the other, so a quick
// tap never shows the crosshair and a new press cancels a pending restore.
//
// The screen is pooled and shown again for every level. Each show resets the controls; each hide forgets the aim,
// the movement, the tutorial mode and the reload button to bring back, since a level usually ends while the player
// aims and the next one starts with the right hand. Whether the left hand is unlocked is kept.
class InGameScreen : public AbstractScreen {
public:
    static void Describe(engine::Fields<InGameScreen>& fields);

    // The texts of the mission counter ("MISSION {0}", the current level minus 1) and of the ammunition ("{0}/{1}").
    static std::string MissionCounterText(int currentLevel);
    static std::string AmmoText(int value, int maxValue);

    void Construct(DatabaseManager& databaseManager, LevelsManager& levelsManager);

    const engine::Ref<Button>& AimButton() const { return _aimButton; }
    const engine::Ref<Button>& SwitchWeapon() const { return _switchWeapon; }
    const engine::Ref<Button>& ReloadRightHand() const { return _reloadRightHand; }
    const engine::Ref<Button>& ReloadLeftHand() const { return _reloadLeftHand; }
    bool IsMotion() const { return _isMotion; }
    bool IsAiming() const { return _isAiming; }
    bool IsConstructed() const { return _isConstructed; }
    // In tutorial mode the aim button stays hidden until the tutorial shows it.
    bool IsTutorial() const { return _isTutorial; }
    void SetIsTutorial(bool tutorial) { _isTutorial = tutorial; }

    // Opens the mission banner with the text.
    void SetMissionText(const std::string& missionText);

    // Movement ended (the joystick's release): the aim button (unless in tutorial mode), the reload button and the
    // switch button come back.
    void EnableAimButton();
    // Movement started (the joystick's press): the aim button goes.
    void DisableAimButton();
    // The aim button's press and release.
    void EnableAiming();
    void DisableAiming();

    // The hand that was active hands over to the other: its reload button takes the place of the active one's.
    // Nothing while the left hand is locked.
    void WeaponSwitch(const std::string& hand);
    // A reload of `hand` lasting `timer` seconds: the hand's countdown slider empties in timer - 0.5 seconds after
    // 100 ms, and the switch button counts down beside it. A reload that hands over swaps the reload buttons at
    // 100 ms; one that keeps the hand (the reload button's) leaves them. Runs on by itself; nothing cancels it.
    engine::Task<> Reload(std::string hand, float timer, bool handOver = true);
    // The switch button's countdown, with the other hand's weapon shown when the reload hands over to an unlocked
    // left hand, else the reload indicator.
    engine::Task<> SwitchCooldown(float timer, std::string hand, bool handOver = true);

    void SetAmmoCounters(int value, int maxValue);
    void SetWeaponIcon(const engine::ui::Sprite& sprite);
    // Whether the weapon in use fires on release: its hint to release the fire button shows while the crosshair
    // does, that is while the weapon is aimed, and never over an idle screen.
    void WeaponRelease(bool release);

    // The remembered reload button's object; none before the first switch or aim.
    const engine::Ref<engine::SceneObject>& TempReloadButton() const { return _tempReloadButton; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> Enable();
    engine::Routine AimOn();
    engine::Routine AimOff();
    bool IsFirstLevel() const;
    bool IsLeftHandUnlocked() const;
    void ShowReloadButtonToRestore();
    void ShowReleaseHint();
    engine::Task<> CountDown(engine::Ref<engine::ui::Slider> slider, float seconds);
    void SubscribeAimButton(bool subscribe);
    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);

    engine::Ref<Button> _aimButton;
    engine::Ref<Button> _switchWeapon;
    engine::Ref<engine::ui::Slider> _reloadSwitchWeaponTimer;
    engine::Ref<Button> _reloadRightHand;
    engine::Ref<engine::ui::Slider> _reloadRightHandTimer;
    engine::Ref<Button> _reloadLeftHand;
    engine::Ref<engine::ui::Slider> _reloadLeftHandTimer;
    engine::Ref<engine::SceneObject> _aim;
    engine::Ref<engine::ui::Image> _weaponIcon;
    std::vector<engine::Ref<engine::ui::Text>> _ammoCounters;
    engine::Ref<MissionPanel> _missionPanel;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::SceneObject> _levelCounter;
    engine::Ref<engine::SceneObject> _swichIcon;
    engine::Ref<engine::SceneObject> _reloadIndicator;
    engine::Ref<SwitchPanel> _switchIndicator;
    engine::Ref<engine::AnimationPlayer> _releaseToShoot;
    engine::Ref<engine::SceneObject> _tempReloadButton;
    LevelsManager* _levelsManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    bool _canSwitchWeapon = false;
    bool _isMotion = false;
    bool _isAiming = false;
    bool _firesOnRelease = false;
    bool _isConstructed = false;
    bool _isTutorial = false;
    bool _aimButtonSubscribed = false;
    engine::Task<> _enabling;
};

}  // namespace game
