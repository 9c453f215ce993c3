#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class GameplayController;

namespace developer {

// A developer button that plays the current level again: it follows the level's controller published under
// "GameplayController", and Restart hides the level's interface and loads the current level through it.
class RestartButton : public engine::Component {
public:
    static void Describe(engine::Fields<RestartButton>& fields);

    // Hides the joystick, the in-game screen and a shown end screen, and loads the current level again. Without a
    // level controller it logs an error and does nothing.
    void Restart();

    const engine::Ref<GameplayController>& Controller() const { return _gameplayController; }

protected:
    void OnDestroy() override;

private:
    void Construct(DataManager& dataManager);
    void OnControllerChanged(DataManager::Value object);

    DataManager* _dataManager = nullptr;
    engine::Ref<GameplayController> _gameplayController;
};

}  // namespace developer
}  // namespace game
