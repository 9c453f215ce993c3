#include "game/flow/level/GameplayController.h"

#include <fmt/format.h>

#include <utility>

#include "engine/content/Fields.h"
#include "game/flow/joystick/Joystick.h"
#include "game/progression/economy/RewardPartController.h"
#include "game/progression/economy/Rewards.h"
#include "game/progression/items/Item.h"
#include "game/progression/levels/AnalyticsManager.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/levels/LoadingManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/JoystickController.h"
#include "game/ui/hud/LevelScreens.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace game {

namespace {

constexpr int JoystickLayer = 1;
constexpr int ScreensLayer = 5;
constexpr int EndScreensLayer = 10;
// The in-game screen and the joystick appear this long after the press on the start button.
constexpr double HudDelayMilliseconds = 1000;

}  // namespace

void GameplayController::Describe(engine::Fields<GameplayController>& fields) {
    fields.Field("_levelBehaviors", &GameplayController::_levelBehaviors);
    fields.Field("_rewardPartController", &GameplayController::_rewardPartController);
    fields.Field("_missionText", &GameplayController::_missionText);
    fields.Inject(&GameplayController::Constrict);
    fields.Operation("EndLevel", &GameplayController::EndLevel);
    fields.Operation("EnemyKilled", &GameplayController::EnemyKilled);
    fields.Operation("HideAllUi", &GameplayController::HideAllUi);
    fields.Operation("LoadLevel", &GameplayController::LoadLevel);
    fields.Operation("UpdateMissionText", &GameplayController::UpdateMissionText);
}

void GameplayController::Constrict(UiManager& uiManager, LoadingManager& loadingManager, LevelsManager& levelsManager,
                                   RewardsManager& rewardsManager, AnalyticsManager& analyticsManager) {
    _uiManager = &uiManager;
    _loadingManager = &loadingManager;
    _levelsManager = &levelsManager;
    _rewardsManager = &rewardsManager;
    _analyticsManager = &analyticsManager;
    SetUp();
}

engine::Task<> GameplayController::SetUp() {
    _workshopScreen = co_await _uiManager->ShowUiElement<WorkshopScreen>(ScreensLayer);
    _workshopShown = static_cast<bool>(_workshopScreen);
    _workshopScreen->SetMissionText(_missionText);

    if (_rewardPartController) {
        std::shared_ptr<ItemData> item = co_await _rewardPartController->TryReward();
        if (item) _workshopScreen->GetNewItem(item);
    }

    // The level starts on the press, not on a click.
    _workshopScreen->StartMission()->OnPointerDown.Subscribe(this, &GameplayController::LevelStart);
    _isConstructed = true;
}

void GameplayController::LevelStart() {
    _analyticsManager->StartLevel(LevelName());
    if (_workshopScreen && _workshopScreen->StartMission())
        _workshopScreen->StartMission()->OnPointerDown.Unsubscribe(this, &GameplayController::LevelStart);
    OnLevelStarted.Raise();
    StartLevel();
}

engine::Task<> GameplayController::StartLevel() {
    // Runs up to its first wait: the first behaviour has been started when this returns.
    Activate();
    co_await engine::Delay(HudDelayMilliseconds);

    // A level that ended within that second shows no HUD over its end screen.
    if (_isLevelEnded) {
        Hide(_workshopScreen, _workshopShown);
        co_return;
    }

    _inGameScreen = co_await _uiManager->ShowUiElement<InGameScreen>(ScreensLayer);
    _inGameShown = static_cast<bool>(_inGameScreen);
    _inGameScreen->SetMissionText(_missionText);
    Hide(_workshopScreen, _workshopShown);

    _joystickController = _uiManager->GetUiElement<JoystickController>();
    if (!_joystickController)
        _joystickController = co_await _uiManager->ShowUiElement<JoystickController>(JoystickLayer);
    _joystickShown = static_cast<bool>(_joystickController);
    _directionProvider = _joystickController->DirectionProvider();
    _isLevelStarted = true;
}

engine::Task<> GameplayController::Activate() {
    // A copy: the list is authored and does not change while the level runs.
    const std::vector<std::shared_ptr<ILevelBehavior>> behaviors = _levelBehaviors;
    for (const std::shared_ptr<ILevelBehavior>& behavior : behaviors) {
        // A flag of each step's own, so that a late or second call of an earlier step's callback cannot end a
        // later step.
        auto running = std::make_shared<bool>(true);
        if (behavior)
            behavior->Execute([running] { *running = false; });
        else
            *running = false;
        co_await engine::WaitWhile([running] { return *running; });
    }
    if (IsActiveAndEnabled()) EndLevel(true);
}

void GameplayController::EndLevel(bool result) {
    if (_isLevelEnded) return;
    // Set before anything is raised, so that a level-ended subscriber that ends the level again changes nothing.
    _isLevelEnded = true;
    FinishLevel(result);
}

engine::Task<> GameplayController::FinishLevel(bool result) {
    OnLevelEnded.Raise();
    _analyticsManager->FinishLevel(LevelName(), result);
    HideAllUi();

    // Computed with the level just played, before a win advances it.
    const std::int32_t money = CalculateReward(result);
    _rewardsManager->TryReceive(std::make_shared<ItemReward>(Money, money));

    engine::Ref<WinScreen> screen;
    if (result) {
        _levelsManager->IncreaseLevel();
        screen = co_await _uiManager->ShowUiElement<WinScreen>(EndScreensLayer);
    } else {
        screen = co_await _uiManager->ShowUiElement<WinScreen>(EndScreensLayer, typeid(LoseScreen));
    }
    _abstractScreen = screen;
    _endScreenShown = static_cast<bool>(screen);
    screen->GetButton()->OnPointerClick.Subscribe(this, &GameplayController::LoadLevel);
    screen->SetMoney(money);
}

std::int32_t GameplayController::CalculateReward(bool result) const {
    // In single precision, each step truncated toward zero.
    const float sum =
        static_cast<float>(_killedEnemies) * 1.8f + static_cast<float>(_levelsManager->CurrentLevel() * 50);
    auto money = static_cast<std::int32_t>(sum);
    if (!result) money = static_cast<std::int32_t>(static_cast<float>(money) * 0.3f);
    return money;
}

void GameplayController::HideAllUi() {
    if (!_uiManager) return;
    if (_joystickShown) {
        if (auto joystick =
                _joystickController ? _joystickController->DirectionProvider().As<Joystick>() : engine::Ref<Joystick>())
            joystick->DisableJoystick();
        Hide(_joystickController, _joystickShown);
    }
    Hide(_inGameScreen, _inGameShown);
}

void GameplayController::LoadLevel() {
    if (auto end = _abstractScreen.As<WinScreen>(); end && end->GetButton())
        end->GetButton()->OnPointerClick.Unsubscribe(this, &GameplayController::LoadLevel);
    Hide(_abstractScreen, _endScreenShown);
    _loadingManager->Load(_levelsManager->GetCurrentLevelData()->GetLoadingData());
}

void GameplayController::UpdateMissionText(const std::string& missionText) {
    if (_inGameScreen) _inGameScreen->SetMissionText(missionText);
}

std::string GameplayController::LevelName() const {
    return fmt::format("Level {}", _levelsManager->CurrentLevel() - 1);
}

void GameplayController::Hide(engine::Ref<UiElement> element, bool& shown) {
    if (!shown) return;
    shown = false;
    if (_uiManager) _uiManager->HideUiElement(std::move(element));
}

void GameplayController::OnDestroy() {
    if (_workshopScreen && _workshopScreen->StartMission())
        _workshopScreen->StartMission()->OnPointerDown.Unsubscribe(this, &GameplayController::LevelStart);
    if (auto end = _abstractScreen.As<WinScreen>(); end && end->GetButton())
        end->GetButton()->OnPointerClick.Unsubscribe(this, &GameplayController::LoadLevel);
    HideAllUi();
    Hide(_workshopScreen, _workshopShown);
    Hide(_abstractScreen, _endScreenShown);
}

engine::Task<> WaitForLevelStart(engine::Ref<GameplayController> controller) {
    while (controller && !controller->IsLevelStarted()) co_await engine::NextFrame{};
}

}  // namespace game
