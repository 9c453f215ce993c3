#pragma once

#include <array>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class CameraController;
class Player;

namespace units {

// Keeps its transform on the player's position, facing the look-at target of one of the rig's cameras: a follower
// for what must move with the player without turning with it (the base camera's arm). After each frame's updates
// it first turns, then moves; without a look-at target it keeps its rotation.
class TransformController : public engine::Component {
public:
    enum class CameraTypes { basicCamera = 0, targetCamera = 1 };

    static void Describe(engine::Fields<TransformController>& fields);

    void Construct(DataManager& dataManager);
    // Registry callback of "Player": the value when it is the player's unit, else none.
    void SetTargetPosition(DataManager::Value value);
    // Registry callback of "CameraController": the value when it is a camera controller, else none.
    void SetCameraController(DataManager::Value value);

    CameraTypes CameraType() const { return _cameraType; }
    void SetCameraType(CameraTypes type) { _cameraType = type; }

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    CameraTypes _cameraType = CameraTypes::basicCamera;
    DataManager* _dataManager = nullptr;
    engine::Ref<Player> _player;
    engine::Ref<CameraController> _cameraController;
};

constexpr auto EnumNames(TransformController::CameraTypes) {
    return std::array{std::pair{TransformController::CameraTypes::basicCamera, "basicCamera"},
                      std::pair{TransformController::CameraTypes::targetCamera, "targetCamera"}};
}

}  // namespace units
}  // namespace game
