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
    const engine::Ref<WorkshopScreen> workshop = co_await _workshopScreen.Show(*_uiManager, ScreensLayer);
    if (!workshop) co_return;
    workshop->SetMissionText(_missionText);

    if (_rewardPartController) {
        std::shared_ptr<ItemData> item = co_await _rewardPartController->TryReward();
        if (item) workshop->GetNewItem(item);
    }

    // The level starts on the press, not on a click.
    workshop->StartMission()->OnPointerDown.Subscribe(this, &GameplayController::LevelStart);
    _isConstructed = true;
}

void GameplayController::LevelStart() {
    _analyticsManager->StartLevel(LevelName());
    if (const engine::Ref<WorkshopScreen>& workshop = _workshopScreen.Get(); workshop && workshop->StartMission())
        workshop->StartMission()->OnPointerDown.Unsubscribe(this, &GameplayController::LevelStart);
    OnLevelStarted.Raise();
    StartLevel();
}

engine::Task<> GameplayController::StartLevel() {
    // Runs up to its first wait: the first behaviour has been started when this returns.
    Activate();
    co_await engine::Delay(HudDelayMilliseconds);

    // A level that ended, or was restarted, before its HUD is up shows none of it: HideAllUi has let both go, and
    // each yields none, also when that happens while it is being made.
    const engine::Ref<InGameScreen> screen = co_await _inGameScreen.Show(*_uiManager, ScreensLayer);
    _workshopScreen.LetGo(_uiManager);
    if (!screen) co_return;
    screen->SetMissionText(_missionText);

    engine::Ref<JoystickController> joystick = _uiManager->GetUiElement<JoystickController>();
    if (joystick)
        _joystickController.Adopt(joystick);
    else
        joystick = co_await _joystickController.Show(*_uiManager, JoystickLayer);
    if (!_joystickController.IsShown()) co_return;
    _directionProvider = joystick->DirectionProvider();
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
        screen = co_await _abstractScreen.Show(*_uiManager, EndScreensLayer);
    } else {
        screen = co_await _abstractScreen.Show(*_uiManager, EndScreensLayer, typeid(LoseScreen));
    }
    // None when the controller let it go meanwhile.
    if (!screen) co_return;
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
    if (const engine::Ref<JoystickController>& element = _joystickController.Get();
        element && _joystickController.IsShown())
        if (auto joystick = element->DirectionProvider().As<Joystick>()) joystick->DisableJoystick();
    _joystickController.LetGo(_uiManager);
    _inGameScreen.LetGo(_uiManager);
}

void GameplayController::LoadLevel() {
    if (const engine::Ref<WinScreen>& end = _abstractScreen.Get(); end && end->GetButton())
        end->GetButton()->OnPointerClick.Unsubscribe(this, &GameplayController::LoadLevel);
    _abstractScreen.LetGo(_uiManager);
    _loadingManager->Load(_levelsManager->GetCurrentLevelData()->GetLoadingData());
}

void GameplayController::UpdateMissionText(const std::string& missionText) {
    if (const engine::Ref<InGameScreen>& screen = _inGameScreen.Get()) screen->SetMissionText(missionText);
}

std::string GameplayController::LevelName() const {
    return fmt::format("Level {}", _levelsManager->CurrentLevel() - 1);
}

engine::Ref<AbstractScreen> GameplayController::EndScreen() const { return _abstractScreen.Get(); }

void GameplayController::OnDestroy() {
    if (const engine::Ref<WorkshopScreen>& workshop = _workshopScreen.Get(); workshop && workshop->StartMission())
        workshop->StartMission()->OnPointerDown.Unsubscribe(this, &GameplayController::LevelStart);
    if (const engine::Ref<WinScreen>& end = _abstractScreen.Get(); end && end->GetButton())
        end->GetButton()->OnPointerClick.Unsubscribe(this, &GameplayController::LoadLevel);
    HideAllUi();
    if (!_uiManager) return;
    _workshopScreen.LetGo(_uiManager);
    _abstractScreen.LetGo(_uiManager);
}

engine::Task<> WaitForLevelStart(engine::Ref<GameplayController> controller) {
    while (controller && !controller->IsLevelStarted()) co_await engine::NextFrame{};
}

}  // namespace game
