/*
 * Carries out the steps a level is made of: a fight, a pause, a banner and an authored event. Each
 * Execute takes the callback that reports its step finished. Steps with nothing to wait for call
 * it before Execute returns, so a caller must be ready for that. The others hand it to a coroutine
 * that keeps the callback and its references in its own parameters, not in the behaviour. Those
 * waiting on a scene object check its reference again on resuming, as the object may have gone.
 */
#include "game/flow/level/LevelBehaviors.h"

#include <stdexcept>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Flow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/units/UnitsSpot.h"
#include "game/flow/level/GameplayController.h"
#include "game/ui/hud/InGameScreen.h"

namespace game {

namespace {

// The first component of class T on an active object of the loaded scenes: scene by scene in the world's order,
// each in hierarchy order from its roots.
template <class T>
engine::Ref<T> FindInLoadedScenes() {
    // Without a current world the search ends in an empty reference, the same answer as finding
    // nothing.
    if (!engine::World::HasCurrent()) return {};
    for (const engine::Scene* scene : engine::World::Current().Scenes()) {
        if (!scene || !scene->IsLoaded()) continue;
        for (const engine::SceneObject* root : scene->Roots())
            if (T* found = root->GetComponentInChildren<T>()) return engine::Ref<T>(*found);
    }
    return {};
}

// Takes the callback by value because the coroutine goes on after Execute has returned and its
// argument is gone.
engine::Task<> WaitThenCall(int milliseconds, std::function<void()> done) {
    co_await engine::Delay(milliseconds);
    if (done) done();
}

void WriteBanner(GameplayController& controller, const std::function<void()>& done) {
    controller.GetInGameScreen()->SetMissionText(MissionComplete::Complete);
    if (done) done();
}

// The controller may go while this waits (its scene unloaded): then the step simply never finishes.
engine::Task<> WaitForLevelThenWrite(engine::Ref<GameplayController> controller, std::function<void()> done) {
    // The wait ends for two reasons, the screen being up or the controller being gone, so the
    // check after it has to tell them apart.
    co_await engine::WaitWhile([controller] { return controller && !controller->GetInGameScreen(); });
    if (controller) WriteBanner(*controller, done);
}

// A spot that goes while this waits (its scene unloaded) ends the fight without a call.
engine::Task<> WaitForSpotThenCall(engine::Ref<UnitsSpot> spot, std::function<void()> done) {
    co_await engine::WaitWhile([spot] { return spot && !spot->EnemiesKilled(); });
    if (spot && done) done();
}

}  // namespace

void CombatBehavior::Describe(engine::Fields<CombatBehavior>& fields) {
    fields.Field("_unitsSpot", &CombatBehavior::_unitsSpot);
    fields.Field("_dynamicSpotPointController", &CombatBehavior::_dynamicSpotPointController);
}

void CombatBehavior::Execute(std::function<void()> done) {
    // Both references are checked before anything is touched, so a step that throws has neither
    // moved the marker nor woken the spot.
    if (!_unitsSpot) throw std::logic_error("the combat step has no encounter spot");
    if (!_dynamicSpotPointController) throw std::logic_error("the combat step has no spot marker");
    _dynamicSpotPointController->SetSpot(_unitsSpot);
    _unitsSpot->SpotActivate();
    WaitForSpotThenCall(_unitsSpot, std::move(done));
}

void CombatBehavior::FindDynamicSpotPointController() {
    _dynamicSpotPointController = FindInLoadedScenes<DynamicSpotPointController>();
}

void WaitBehavior::Describe(engine::Fields<WaitBehavior>& fields) {
    fields.Field("_delaySeconds", &WaitBehavior::_delaySeconds);
}

// An authored 1.5 seconds becomes a delay of 1500 milliseconds.
void WaitBehavior::Execute(std::function<void()> done) { WaitThenCall(DelayMilliseconds(), std::move(done)); }

void MissionComplete::Describe(engine::Fields<MissionComplete>& fields) {
    fields.Field("_gameplayController", &MissionComplete::_gameplayController);
}

void MissionComplete::Execute(std::function<void()> done) {
    if (!_gameplayController) throw std::logic_error("the mission-complete banner has no gameplay controller");
    // With the screen already up, the banner is written and the callback made within this call;
    // otherwise both happen later in the coroutine.
    if (_gameplayController->GetInGameScreen())
        WriteBanner(*_gameplayController, done);
    else
        WaitForLevelThenWrite(_gameplayController, std::move(done));
}

void MissionComplete::FindGameplayController() { _gameplayController = FindInLoadedScenes<GameplayController>(); }

void InvokeEventBehavior::Describe(engine::Fields<InvokeEventBehavior>& fields) {
    fields.Field("_event", &InvokeEventBehavior::_event);
}

void InvokeEventBehavior::Execute(std::function<void()> done) {
    // Invoke returns before the callback is made, so the level moves on only after that.
    _event.Invoke();
    if (done) done();
}

}  // namespace game
