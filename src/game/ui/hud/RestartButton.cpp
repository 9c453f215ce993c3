/*
 * Keeps a reference to the level's current controller and restarts the level through it. Construct
 * subscribes to the registry key, each update replaces the reference, and OnDestroy ends the
 * subscription.
 */
#include "game/ui/hud/RestartButton.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"

namespace game::developer {

void RestartButton::Describe(engine::Fields<RestartButton>& fields) {
    fields.Inject(&RestartButton::Construct);
    fields.Operation("Restart", &RestartButton::Restart);
}

void RestartButton::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    // GetData both subscribes the handler and returns the present value, which is passed to the
    // handler by hand so that a controller published earlier is found too.
    OnControllerChanged(dataManager.GetData<engine::Object>(RegistryKeys::GameplayController, this,
                                                            &RestartButton::OnControllerChanged));
}

void RestartButton::OnControllerChanged(DataManager::Value object) {
    _gameplayController = object.As<GameplayController>();
}

void RestartButton::Restart() {
    if (!_gameplayController) {
        engine::Log::Error("RestartButton: no level controller to restart");
        return;
    }
    // The controller may go during the hiding (nothing does that today); hold it by reference to test again.
    engine::Ref<GameplayController> controller = _gameplayController;
    controller->HideAllUi();
    if (controller) controller->LoadLevel();
}

void RestartButton::OnDestroy() {
    // The manager is null if Construct never ran. Key, object and method match those of the
    // subscription.
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &RestartButton::OnControllerChanged);
}

}  // namespace game::developer
