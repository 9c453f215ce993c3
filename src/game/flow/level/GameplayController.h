#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/flow/level/ILevelBehavior.h"
#include "game/ui/framework/ShownElement.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class AbstractScreen;
class AnalyticsManager;
class IDirectionProvider;
class InGameScreen;
class JoystickController;
class LevelsManager;
class LoadingManager;
class RewardPartController;
class RewardsManager;
class WinScreen;
class UiManager;
class WorkshopScreen;

// Runs one level, from the workshop screen to the win or lose screen and the next load. Each level scene holds one,
// published under "GameplayController"; the combat parts, the camera, the tutorial and the HUD wait on its
// IsConstructed or IsLevelStarted and subscribe to its two callback lists.
//
// Set-up (when the scene is injected): the workshop screen, the level's part reward, the start button armed. A press
// on the start button starts the level: analytics, OnLevelStarted, the behaviours one after another, and a second
// later the in-game screen and the joystick. The level is won when the last behaviour calls back and lost when the
// player's death calls EndLevel(false); the first EndLevel pays out and shows the end screen, whose button loads the
// level that is then current.
class GameplayController : public engine::Component {
public:
    static constexpr const char* Money = "Money";

    static void Describe(engine::Fields<GameplayController>& fields);

    bool IsConstructed() const { return _isConstructed; }
    bool IsLevelStarted() const { return _isLevelStarted; }
    const engine::Ref<InGameScreen>& GetInGameScreen() const { return _inGameScreen.Get(); }
    const engine::Ref<WorkshopScreen>& GetWorkshopScreen() const { return _workshopScreen.Get(); }
    // The joystick; null until the level has started.
    const engine::Ref<IDirectionProvider>& DirectionProvider() const { return _directionProvider; }
    std::int32_t KilledEnemies() const { return _killedEnemies; }
    // The win or lose screen once the level has ended; null before.
    engine::Ref<AbstractScreen> EndScreen() const;

    // Starts the end of the level; only the first call has an effect.
    void EndLevel(bool result);
    void EnemyKilled() { ++_killedEnemies; }
    // Stops the joystick and hides the joystick element and the in-game screen for good: either of them still being
    // shown is taken down as it arrives, and the level's start shows neither after this.
    void HideAllUi();
    // Hides the end screen and loads the current level's scenes.
    void LoadLevel();
    void UpdateMissionText(const std::string& missionText);

    // For controllers put together in code.
    std::vector<std::shared_ptr<ILevelBehavior>>& LevelBehaviors() { return _levelBehaviors; }

    engine::Event<> OnLevelStarted;
    engine::Event<> OnLevelEnded;

protected:
    // A controller that goes (its scene is unloaded for a restart or another level) hides every screen it still
    // shows and withdraws from their buttons, so that the next level's controller shows each of them once.
    void OnDestroy() override;

private:
    void Constrict(UiManager& uiManager, LoadingManager& loadingManager, LevelsManager& levelsManager,
                   RewardsManager& rewardsManager, AnalyticsManager& analyticsManager);
    engine::Task<> SetUp();
    void LevelStart();
    engine::Task<> StartLevel();
    engine::Task<> Activate();
    engine::Task<> FinishLevel(bool result);
    std::int32_t CalculateReward(bool result) const;
    std::string LevelName() const;

    std::vector<std::shared_ptr<ILevelBehavior>> _levelBehaviors;
    engine::Ref<RewardPartController> _rewardPartController;
    std::string _missionText;
    engine::Ref<IDirectionProvider> _directionProvider;
    // The screens this controller shows, each with its own state: a level's end, a restart or the controller's going
    // lets each go, also while it is still being made.
    ShownElement<InGameScreen> _inGameScreen;
    ShownElement<WorkshopScreen> _workshopScreen;
    // The win or the lose screen.
    ShownElement<WinScreen> _abstractScreen;
    ShownElement<JoystickController> _joystickController;
    UiManager* _uiManager = nullptr;
    LoadingManager* _loadingManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    RewardsManager* _rewardsManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    bool _isConstructed = false;
    bool _isLevelStarted = false;
    bool _isLevelEnded = false;
    std::int32_t _killedEnemies = 0;
};

// Waits until the level of `controller` has started: not at all when it has, and no longer once the controller has
// gone (or when it is null), which the waiter then finds by the reference.
engine::Task<> WaitForLevelStart(engine::Ref<GameplayController> controller);

}  // namespace game
