#pragma once

#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/ui/framework/ShownElement.h"

namespace engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class GameplayController;
class IDirectionProvider;
class InGameScreen;
class JoystickController;
class TutorialScreen;
class UiManager;

// Guides the player through the level whose scene carries it, over the tutorial screen's two hints.
//
// The motion hint shows from the level's start until the joystick's direction first changes; then the authored
// start objects are switched off. Until the aim step the in-game screen stays in tutorial mode, with its aim button
// hidden. The aim step (NextStep, called by an authored event) stops the joystick, shows the aim button and the aim
// hint; the hint hides while the aim button is held and comes back two seconds after its release, once the player
// stands still, unless the player is aiming then. EnemyKilled (also authored) ends the tutorial: the hint goes and
// stays gone. The tutorial screen stays up until the controller goes with its scene.
//
// A hint points at its control: the aim hint shows only while the aim button does (a walk hides both), and the
// level's end, which takes the HUD down, takes both hints down with it for good.
class TutorialController : public engine::Component {
public:
    static constexpr double ReshowDelayMilliseconds = 2000;

    static void Describe(engine::Fields<TutorialController>& fields);

    // The aim step. Called before the HUD is up, it takes place once the in-game screen and the joystick are.
    void NextStep();
    // Ends the tutorial; only the first call acts.
    void EnemyKilled();

    const engine::Ref<TutorialScreen>& GetTutorialScreen() const { return _tutorialScreen.Get(); }
    bool IsEnded() const { return _endTutorial; }

    // For controllers put together in code, before they are injected.
    void Setup(engine::Ref<GameplayController> gameplayController,
               std::vector<engine::Ref<engine::SceneObject>> startDisableObjects) {
        _gameplayController = std::move(gameplayController);
        _startDisableObjects = std::move(startDisableObjects);
    }

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Constrict(UiManager& uiManager);
    engine::Task<> SetUp();
    void LevelStarted();
    void LevelEnded();
    void MotionTutorialDisabled(engine::Vector2 direction);
    void StopListeningToMotion();
    void StartAimStep();
    void HideTutor();
    void UnHideTutor();
    engine::Task<> ReshowAimHint();
    void ShowMotionHint(bool shown);
    void ShowAimHint(bool shown);
    void ApplyAimHint();
    void Unsubscribe();

    // The motion step: before the level's start, its hint up until the stick's first move, done.
    enum class MotionStep { BeforeStart, Hinted, Done };
    // The aim step: not asked for yet, asked for before the HUD was up, taken place.
    enum class AimStep { NotAsked, Asked, Taken };

    engine::Ref<GameplayController> _gameplayController;
    std::vector<engine::Ref<engine::SceneObject>> _startDisableObjects;
    UiManager* _uiManager = nullptr;
    // Both set once the level's start has shown them: the HUD is taken, and the aim step can take place.
    engine::Ref<JoystickController> _joystickController;
    engine::Ref<InGameScreen> _inGameScreen;
    ShownElement<TutorialScreen> _tutorialScreen;
    // The joystick whose first direction change ends the motion step; none when not listened to.
    engine::Ref<IDirectionProvider> _motionSource;
    MotionStep _motionStep = MotionStep::BeforeStart;
    AimStep _aimStep = AimStep::NotAsked;
    bool _endTutorial = false;
    // The level has ended: no hint shows again.
    bool _levelEnded = false;
    // The aim hint as the steps want it; it shows while the aim button does.
    bool _aimHintWanted = false;
};

}  // namespace game
