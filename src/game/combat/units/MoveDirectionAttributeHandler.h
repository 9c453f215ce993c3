#pragma once

#include <memory>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "game/core/attributes/AttributeHandler.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class CameraController;
class MoveDirectionAttribute;

namespace units {

class Unit;

// Turns the player's move direction into the moving state: the first direction that is not zero adds the move
// marker and starts the camera's walking hand-over, the first zero one removes it and gives the track camera back.
// Directions in between change nothing, so the camera hears of the two edges only. Without a move direction on the
// unit it stays inert.
class MoveDirectionAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<MoveDirectionAttributeHandler>& fields);

    void Construct(DataManager& dataManager);
    // Registry callback of "CameraController": the value when it is a camera controller, else none.
    void SetCameraController(DataManager::Value value);
    void OnMoveDirectionChangedHandler(const engine::Vector3& direction);

    // For handlers put together in code: the direction to follow instead of the unit's own.
    void SetMoveDirectionAttribute(std::shared_ptr<MoveDirectionAttribute> attribute) {
        _moveDirectionAttribute = std::move(attribute);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsMoving() const;

    engine::Ref<CameraController> _cameraController;
    DataManager* _dataManager = nullptr;
    engine::Ref<Unit> _unit;
    std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
};

}  // namespace units
}  // namespace game
