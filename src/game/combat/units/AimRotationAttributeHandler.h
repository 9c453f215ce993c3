#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/core/attributes/AttributeHandler.h"
#include "game/core/data/DataManager.h"

namespace engine {
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class CameraController;
class HealthBar;
class InputData;
class InputManager;
class Touch;

namespace units {

class Unit;

// The player's aim while the aim button is held. The start-aim marker's arrival swings the aiming pivot to the
// track camera's heading over half a second, brings the aim-centre camera on with its zoom check and lets drags turn
// the pivot; half a second later the unit gets the aiming marker and the aim camera takes over. The marker's
// removal ends the aim at once (marker and aim camera), the aim-centre camera a quarter second later, and swings the
// pivot back to its rest pose; the health bar comes back a second after that. Each arrival or removal stops the
// routine of the other; the death marker only stops the dragging.
//
// A drag of dx, dy screen pixels turns the pivot's yaw by step x horizontal sense x dx / width and its pitch by
// step x vertical sense x -dy / height (step: the physics step in seconds), the pitch kept between minus the bottom
// limit and the top limit. Every finger's moves turn it, not only the one on the aim button.
class AimRotationAttributeHandler : public AttributeHandler {
public:
    // The aim routines' waits, in seconds of scaled game time.
    static constexpr float SwingInSeconds = 0.5f;
    static constexpr float AimCameraOffSeconds = 0.25f;
    static constexpr float SwingOutSeconds = 0.5f;
    static constexpr float HealthBarBackSeconds = 1;

    static void Describe(engine::Fields<AimRotationAttributeHandler>& fields);

    void Construct(InputManager& inputManager, DataManager& dataManager);
    // Registry callback of "CameraController": the value when it is a camera controller, else none.
    void SetCamera(DataManager::Value value);

    void OnPointerMove(const InputData& data);
    void Rotate(const Touch& touch);
    void AddAimAttribute(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void RemoveAimAttribute(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);

    bool IsCanRotation() const { return _isCanRotation; }

    // For handlers put together in code.
    struct Settings {
        engine::Transform* rotationObject = nullptr;
        HealthBar* healthBar = nullptr;
        float baseVerticalSense = 0;
        float baseHorizontalSense = 0;
        float verticalTopLimit = 0;
        float verticalBottomLimit = 0;
    };
    void Setup(const Settings& settings);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Aiming();
    engine::Routine CancelAiming();
    IAttributable* Body() const;

    engine::Ref<engine::Transform> _rotationObject;
    engine::Ref<HealthBar> _healthBar;
    float _baseVerticalSense = 0;
    float _baseHorizontalSense = 0;
    float _verticalTopLimit = 0;
    float _verticalBottomLimit = 0;
    InputManager* _inputManager = nullptr;
    engine::Ref<Unit> _unit;
    bool _isCanRotation = false;
    DataManager* _dataManager = nullptr;
    engine::Ref<CameraController> _cameraController;
};

}  // namespace units
}  // namespace game
