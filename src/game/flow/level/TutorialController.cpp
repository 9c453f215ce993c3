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
    // A controller that goes while its screen is being made lets it go: the screen is taken down as it arrives, and
    // this flow ends with the controller. One that is not yet enabled (a scene still being built) keeps it.
    if (!co_await _tutorialScreen.Show(*_uiManager, ScreensLayer)) co_return;
    // A pooled screen comes back as the last tutorial left it: its hints follow this one's steps.
    ShowMotionHint(_motionStep == MotionStep::Hinted);
    ShowAimHint(false);

    // The in-game screen comes a second after the level's start.
    engine::Ref<InGameScreen> screen;
    while (!(screen = _uiManager->GetUiElement<InGameScreen>())) co_await engine::NextFrame{};
    screen->AimButton()->SetActive(false);
    screen->SetIsTutorial(true);

    engine::Ref<JoystickController> joystick;
    while (!(joystick = _uiManager->GetUiElement<JoystickController>())) co_await engine::NextFrame{};
    if (_motionStep != MotionStep::Done)
        if (const engine::Ref<IDirectionProvider>& provider = joystick->DirectionProvider()) {
            provider->OnDirectionChanged().Subscribe(this, &TutorialController::MotionTutorialDisabled);
            _motionSource = provider;
        }
    _inGameScreen = screen;
    _joystickController = joystick;
    if (_aimStep == AimStep::Asked) StartAimStep();
}

void TutorialController::OnFirstFrame() {
    if (!_gameplayController) return;
    _gameplayController->OnLevelStarted.Subscribe(this, &TutorialController::LevelStarted);
    _gameplayController->OnLevelEnded.Subscribe(this, &TutorialController::LevelEnded);
}

// The aim button comes and goes with the player's walks and aims, and with its screen.
void TutorialController::OnLateFrame() { ApplyAimHint(); }

// The hint shows now, or as soon as the tutorial screen is up.
void TutorialController::LevelStarted() {
    _gameplayController->OnLevelStarted.Unsubscribe(this, &TutorialController::LevelStarted);
    if (_motionStep != MotionStep::BeforeStart) return;
    _motionStep = MotionStep::Hinted;
    ShowMotionHint(true);
}

// The HUD goes: so do the hints, the motion hint included when the stick never moved.
void TutorialController::LevelEnded() {
    _gameplayController->OnLevelEnded.Unsubscribe(this, &TutorialController::LevelEnded);
    _levelEnded = true;
    ShowMotionHint(false);
    ShowAimHint(false);
}

void TutorialController::MotionTutorialDisabled(engine::Vector2) {
    StopListeningToMotion();
    _motionStep = MotionStep::Done;
    for (const engine::Ref<engine::SceneObject>& object : _startDisableObjects)
        if (object) object->SetActive(false);
    ShowMotionHint(false);
}

void TutorialController::StopListeningToMotion() {
    if (const engine::Ref<IDirectionProvider> source = std::exchange(_motionSource, {}))
        source->OnDirectionChanged().Unsubscribe(this, &TutorialController::MotionTutorialDisabled);
}

void TutorialController::NextStep() {
    if (_aimStep != AimStep::NotAsked) return;
    _aimStep = AimStep::Asked;
    if (_inGameScreen && _joystickController) StartAimStep();
}

void TutorialController::StartAimStep() {
    _aimStep = AimStep::Taken;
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
    if (_tutorialScreen.IsShown() && _tutorialScreen.Get()) _tutorialScreen.Get()->TutorMotion(shown && !_levelEnded);
}

void TutorialController::ShowAimHint(bool shown) {
    _aimHintWanted = shown && !_levelEnded;
    ApplyAimHint();
}

void TutorialController::ApplyAimHint() {
    if (!_tutorialScreen.IsShown()) return;
    const engine::Ref<TutorialScreen>& screen = _tutorialScreen.Get();
    if (!screen || !screen->AimHint()) return;
    const bool buttonShown =
        _inGameScreen && _inGameScreen->AimButton() && _inGameScreen->AimButton()->Object().ActiveInHierarchy();
    const bool shown = _aimHintWanted && buttonShown;
    if (screen->AimHint()->ActiveSelf() != shown) screen->TutorAim(shown);
}

void TutorialController::OnDisable() { _tutorialScreen.LetGo(_uiManager); }

void TutorialController::OnDestroy() { Unsubscribe(); }

// The in-game screen, its aim button and the joystick are pooled and serve the next level: nothing of this
// tutorial stays subscribed to them.
void TutorialController::Unsubscribe() {
    if (_gameplayController) {
        _gameplayController->OnLevelStarted.Unsubscribe(this, &TutorialController::LevelStarted);
        _gameplayController->OnLevelEnded.Unsubscribe(this, &TutorialController::LevelEnded);
    }
    StopListeningToMotion();
    if (_inGameScreen && _inGameScreen->AimButton()) {
        _inGameScreen->AimButton()->OnPointerDown.Unsubscribe(this, &TutorialController::HideTutor);
        _inGameScreen->AimButton()->OnPointerUp.Unsubscribe(this, &TutorialController::UnHideTutor);
    }
}

}  // namespace game
