#pragma once

#include <memory>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/combat/units/Unit.h"
#include "game/core/data/DataManager.h"

namespace engine {
class NavMeshAgent;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class Button;
class CameraController;
class IDirectionProvider;
class InGameScreen;
class Joystick;
class MoveDirectionAttribute;
class SpeedMotionAttribute;
class SpeedRotationAttribute;

namespace units {

// Walks the player's unit where the on-screen joystick points, relative to the heading of the base camera, on the
// navigation mesh, and turns it smoothly toward its way. It also wires the joystick's press and release to the aim
// button of the in-game screen, and the aim button's press and release to the start-aim marker.
//
// Enabled, it waits for its injection, then follows the publications of "GameplayController" and
// "CameraController" and takes the unit's walking speed and turning factor (ParametersTag) and move direction
// (DynamicsTag). Each publication of the gameplay controller is wired once that controller's level has started.
// Each frame a pushed stick turns the base camera, sets the move direction and moves and turns the agent; a
// released stick sets the move direction to zero. A dead unit neither moves nor turns.
class PlayerController : public UnitController {
public:
    static void Describe(engine::Fields<PlayerController>& fields);

    void Construct(DataManager& dataManager);
    // Registry callback of "GameplayController": wires the joystick and the aim button once the level has started.
    // A value that is not a gameplay controller ends that wiring with an error line and wires nothing.
    void SetJoystick(DataManager::Value value);
    // Registry callback of "CameraController": the value when it is a camera controller, else none.
    void SetCameraController(DataManager::Value value);

    // The aim button's press: centres the base camera, then adds the start-aim marker to the unit.
    void EnableAiming();
    // The aim button's release: removes the start-aim marker.
    void DisableAiming();

    // One frame of walking with the stick at (x, y).
    void Motion(float x, float y);
    // The move direction for the stick at (x, y): the base camera's flattened forward times y plus its right times
    // x. Not normalised, so a half push walks at half speed; zero without a base camera.
    engine::Vector3 CalculateDirection(float x, float y) const;

    bool IsConstructed() const { return _isConstructed; }
    const engine::Ref<Joystick>& GetJoystick() const { return _joystick; }
    const engine::Ref<InGameScreen>& GetInGameScreen() const { return _inGameScreen; }
    const engine::Ref<engine::NavMeshAgent>& NavigationAgent() const { return _navigationAgent; }
    // For players put together in code.
    void SetNavigationAgent(engine::Ref<engine::NavMeshAgent> agent) { _navigationAgent = std::move(agent); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Task<> Enable();
    engine::Task<> WireJoystick(DataManager::Value value);
    void Unwire();
    void SetMoveDirection(const engine::Vector3& direction);
    IAttributable* Body() const;

    engine::Ref<engine::NavMeshAgent> _navigationAgent;
    std::shared_ptr<SpeedMotionAttribute> _speedMotionAttribute;
    std::shared_ptr<SpeedRotationAttribute> _speedRotationAttribute;
    std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
    engine::Ref<IDirectionProvider> _directionProvider;
    engine::Ref<Joystick> _joystick;
    engine::Ref<InGameScreen> _inGameScreen;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<Unit> _unit;
    DataManager* _dataManager = nullptr;
    bool _isConstructed = false;
    // What the pointer subscriptions were made on, so that they are removed from the same objects.
    engine::Ref<Joystick> _wiredJoystick;
    engine::Ref<InGameScreen> _wiredScreen;
    engine::Ref<Button> _wiredAimButton;
    // Bumped by every wiring that starts and by disabling: an older wiring that still waits for its level gives up.
    int _wiring = 0;
};

}  // namespace units
}  // namespace game
