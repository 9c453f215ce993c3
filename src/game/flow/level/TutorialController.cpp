#include "game/flow/level/TutorialController.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/flow/joystick/IDirectionProvider.h"
#include "game/flow/joystick/Joystick.h"
#include "game/flow/level/GameplayController.h"
#include "game/ui/framework/Button.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/JoystickController.h"
#include "game/ui/hud/TutorialScreen.h"

namespace game {

namespace {
constexpr int ScreensLayer = 5;
}  // namespace

void TutorialController::Describe(engine::Fields<TutorialController>& fields) {
    fields.Field("_gameplayController", &TutorialController::_gameplayController)
        .Field("_startDisableObjects", &TutorialController::_startDisableObjects);
    fields.Inject(&TutorialController::Constrict);
    fields.Operation("NextStep", &TutorialController::NextStep);
    fields.Operation("EnemyKilled", &TutorialController::EnemyKilled);
}

void TutorialController::Constrict(UiManager& uiManager) {
    _uiManager = &uiManager;
    SetUp();
}

engine::Task<> TutorialController::SetUp() {
    _tutorialScreen = co_await _uiManager->ShowUiElement<TutorialScreen>(ScreensLayer);
    _screenShown = static_cast<bool>(_tutorialScreen);
    // Gone while the screen was being made: it goes too.
    if (!IsActiveAndEnabled()) {
        OnDisable();
        co_return;
    }
    if (_motionHintPending) ShowMotionHint(true);

    // The in-game screen comes a second after the level's start.
    while (!(_inGameScreen = _uiManager->GetUiElement<InGameScreen>())) co_await engine::NextFrame{};
    _inGameScreen->AimButton()->SetActive(false);
    _inGameScreen->SetIsTutorial(true);

    while (!(_joystickController = _uiManager->GetUiElement<JoystickController>())) co_await engine::NextFrame{};
    if (const engine::Ref<IDirectionProvider>& provider = _joystickController->DirectionProvider()) {
        provider->OnDirectionChanged().Subscribe(this, &TutorialController::MotionTutorialDisabled);
        _motionSubscribed = true;
    }
    _hudTaken = true;
    if (_aimStepAsked) StartAimStep();
}

void TutorialController::OnFirstFrame() {
    if (_gameplayController) _gameplayController->OnLevelStarted.Subscribe(this, &TutorialController::LevelStarted);
}

void TutorialController::LevelStarted() {
    _gameplayController->OnLevelStarted.Unsubscribe(this, &TutorialController::LevelStarted);
    if (_screenShown)
        ShowMotionHint(true);
    else
        _motionHintPending = true;
}

void TutorialController::MotionTutorialDisabled(engine::Vector2) {
    if (_motionSubscribed && _joystickController && _joystickController->DirectionProvider())
        _joystickController->DirectionProvider()->OnDirectionChanged().Unsubscribe(
            this, &TutorialController::MotionTutorialDisabled);
    _motionSubscribed = false;
    _motionHintPending = false;
    for (const engine::Ref<engine::SceneObject>& object : _startDisableObjects)
        if (object) object->SetActive(false);
    ShowMotionHint(false);
}

void TutorialController::NextStep() {
    if (_aimStepAsked) return;
    _aimStepAsked = true;
    if (_hudTaken) StartAimStep();
}

void TutorialController::StartAimStep() {
    if (_aimStepTaken || !_inGameScreen) return;
    _aimStepTaken = true;
    if (_joystickController)
        if (auto joystick = _joystickController->DirectionProvider().As<Joystick>()) joystick->DisableJoystick();

    _inGameScreen->SetIsTutorial(false);
    const engine::Ref<Button>& aimButton = _inGameScreen->AimButton();
    aimButton->SetActive(true);
    if (auto* group = aimButton->Object().GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1);
    // A tutorial that ended before its aim step shows no aim hint.
    if (_endTutorial) return;
    ShowAimHint(true);
    aimButton->OnPointerDown.Subscribe(this, &TutorialController::HideTutor);
    aimButton->OnPointerUp.Subscribe(this, &TutorialController::UnHideTutor);
}

void TutorialController::HideTutor() { ShowAimHint(false); }

void TutorialController::UnHideTutor() { ReshowAimHint(); }

engine::Task<> TutorialController::ReshowAimHint() {
    co_await engine::Delay(ReshowDelayMilliseconds);
    if (_endTutorial) co_return;
    const engine::Ref<InGameScreen> screen = _inGameScreen;
    co_await engine::WaitWhile([screen] { return screen && screen->IsMotion(); });
    if (screen && !screen->IsAiming()) ShowAimHint(true);
}

void TutorialController::EnemyKilled() {
    if (_endTutorial) return;
    _endTutorial = true;
    ShowAimHint(false);
    if (_inGameScreen && _inGameScreen->AimButton()) {
        _inGameScreen->AimButton()->OnPointerDown.Unsubscribe(this, &TutorialController::HideTutor);
        _inGameScreen->AimButton()->OnPointerUp.Unsubscribe(this, &TutorialController::UnHideTutor);
    }
}

// Only while this tutorial shows the screen: a pooled one belongs to whoever shows it next.
void TutorialController::ShowMotionHint(bool shown) {
    if (_screenShown && _tutorialScreen) _tutorialScreen->TutorMotion(shown);
}

void TutorialController::ShowAimHint(bool shown) {
    if (_screenShown && _tutorialScreen) _tutorialScreen->TutorAim(shown);
}

void TutorialController::OnDisable() {
    if (!_screenShown) return;
    _screenShown = false;
    if (_uiManager) _uiManager->HideUiElement(_tutorialScreen);
}

void TutorialController::OnDestroy() { Unsubscribe(); }

// The in-game screen, its aim button and the joystick are pooled and serve the next level: nothing of this
// tutorial stays subscribed to them.
void TutorialController::Unsubscribe() {
    if (_gameplayController) _gameplayController->OnLevelStarted.Unsubscribe(this, &TutorialController::LevelStarted);
    if (_motionSubscribed && _joystickController && _joystickController->DirectionProvider())
        _joystickController->DirectionProvider()->OnDirectionChanged().Unsubscribe(
            this, &TutorialController::MotionTutorialDisabled);
    _motionSubscribed = false;
    if (_inGameScreen && _inGameScreen->AimButton()) {
        _inGameScreen->AimButton()->OnPointerDown.Unsubscribe(this, &TutorialController::HideTutor);
        _inGameScreen->AimButton()->OnPointerUp.Unsubscribe(this, &TutorialController::UnHideTutor);
    }
}

}  // namespace game
