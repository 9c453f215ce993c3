/*
 * Turns the joystick into movement of the player and the aim button into an aiming marker.
 * Enabling waits for the data manager, then asks the registry for the gameplay and camera
 * controllers; the input is wired once the level has started. From then on each frame reads the
 * stick, makes a direction relative to the base camera, publishes it as the move direction
 * attribute and moves and turns the navigation agent. _wiring numbers the wiring attempts so that
 * an outdated one gives up, and the _wired fields remember what has to be unsubscribed.
 */
#include "game/combat/units/PlayerController.h"

#include <stdexcept>

#include "engine/cameras/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/weapons/TransformExtensions.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/VectorAttributes.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/joystick/Joystick.h"
#include "game/flow/level/GameplayController.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"

namespace game::units {

namespace {
// A flattened forward no longer than this has no heading: the camera looks straight down or up.
constexpr float MinimumForwardLength = 0.00001f;
}  // namespace

void PlayerController::Describe(engine::Fields<PlayerController>& fields) {
    fields.Field("_navigationAgent", &PlayerController::_navigationAgent);
    fields.Inject(&PlayerController::Construct);
    fields.Operation("EnableAiming", &PlayerController::EnableAiming)
        .Operation("DisableAiming", &PlayerController::DisableAiming);
}

void PlayerController::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    // Set after the data manager is stored, because Enable uses that pointer as soon as it sees
    // the flag.
    _isConstructed = true;
}

void PlayerController::OnEnable() { Enable(); }

// Enabling may come before injection, so this polls once per frame until Construct has run.
engine::Task<> PlayerController::Enable() {
    while (!_isConstructed) co_await engine::NextFrame{};
    SetJoystick(
        _dataManager->GetData<engine::Object>(RegistryKeys::GameplayController, this, &PlayerController::SetJoystick));
    SetCameraController(_dataManager->GetData<engine::Object>(RegistryKeys::CameraController, this,
                                                              &PlayerController::SetCameraController));
    if (Attributable()) {
        _speedMotionAttribute = Attributable()->GetAttribute<ParametersTag, SpeedMotionAttribute>();
        _speedRotationAttribute = Attributable()->GetAttribute<ParametersTag, SpeedRotationAttribute>();
        _moveDirectionAttribute = Attributable()->GetAttribute<DynamicsTag, MoveDirectionAttribute>();
    }
    _unit = Attributable().As<Unit>();
}

void PlayerController::OnDisable() {
    // Makes a WireJoystick that is still waiting for the level start give up instead of
    // subscribing a disabled controller.
    ++_wiring;
    // No frame will update the direction after this, so it is zeroed here; otherwise listeners
    // would go on seeing the last push of the stick.
    SetMoveDirection(engine::Vector3(0));
    Unwire();
    if (_dataManager) {
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &PlayerController::SetJoystick);
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::CameraController, this,
                                                               &PlayerController::SetCameraController);
    }
}

void PlayerController::SetJoystick(DataManager::Value value) { WireJoystick(std::move(value)); }

engine::Task<> PlayerController::WireJoystick(DataManager::Value value) {
    // If the count stands at 4, a first publication takes 5 and a second one 6. When the first
    // finishes waiting, 5 no longer equals 6 and it leaves the wiring to the second.
    const int wiring = ++_wiring;
    const engine::Ref<GameplayController> gameplay = value.As<GameplayController>();
    // The number has been taken by now, so even a value of the wrong type cancels an attempt that
    // is still waiting.
    if (!gameplay) throw std::runtime_error("the player controller found no gameplay controller to wire to");
    co_await WaitForLevelStart(gameplay);
    // A controller that went, a later publication or disabling meanwhile takes over.
    if (!gameplay || wiring != _wiring) co_return;

    _directionProvider = gameplay->DirectionProvider();
    _joystick = _directionProvider.As<Joystick>();
    _inGameScreen = gameplay->GetInGameScreen();

    // Releases the earlier subscriptions before new ones are made, so a second publication does
    // not make one press call the handlers twice. It works on the _wired fields, which still name
    // the old objects although _joystick and _inGameScreen were just replaced.
    Unwire();
    // The joystick calls the screen directly, so both must exist. Holding the stick disables the
    // aim button and letting go enables it again.
    if (_joystick && _inGameScreen) {
        _joystick->OnPointerDown.Subscribe(_inGameScreen.Get(), &InGameScreen::DisableAimButton);
        _joystick->OnPointerUp.Subscribe(_inGameScreen.Get(), &InGameScreen::EnableAimButton);
        _wiredJoystick = _joystick;
        _wiredScreen = _inGameScreen;
    }
    if (_inGameScreen && _inGameScreen->AimButton()) {
        _inGameScreen->AimButton()->OnPointerDown.Subscribe(this, &PlayerController::EnableAiming);
        _inGameScreen->AimButton()->OnPointerUp.Subscribe(this, &PlayerController::DisableAiming);
        _wiredAimButton = _inGameScreen->AimButton();
    }
}

// Clears its records at the end, so a second call finds nothing to undo. A pair of which one side
// has gone is skipped.
void PlayerController::Unwire() {
    if (_wiredJoystick && _wiredScreen) {
        _wiredJoystick->OnPointerDown.Unsubscribe(_wiredScreen.Get(), &InGameScreen::DisableAimButton);
        _wiredJoystick->OnPointerUp.Unsubscribe(_wiredScreen.Get(), &InGameScreen::EnableAimButton);
    }
    if (_wiredAimButton) {
        _wiredAimButton->OnPointerDown.Unsubscribe(this, &PlayerController::EnableAiming);
        _wiredAimButton->OnPointerUp.Unsubscribe(this, &PlayerController::DisableAiming);
    }
    _wiredJoystick.Reset();
    _wiredScreen.Reset();
    _wiredAimButton.Reset();
}

void PlayerController::SetCameraController(DataManager::Value value) {
    _cameraController = value.As<CameraController>();
}

// The unit takes precedence over the plain attributable, and the result may be null, which both
// aiming methods check.
IAttributable* PlayerController::Body() const {
    if (_unit) return _unit.Get();
    return Attributable().Get();
}

// Adds the marker even when no camera controller is known; only the centring is left out.
void PlayerController::EnableAiming() {
    if (_cameraController) _cameraController->BasicCameraCentre();
    if (IAttributable* body = Body()) body->AddAttribute<EffectsTag, StartAimEffectAttribute>();
}

void PlayerController::DisableAiming() {
    if (IAttributable* body = Body()) body->RemoveAttribute<EffectsTag, StartAimEffectAttribute>();
}

void PlayerController::OnFrame() {
    if (!_joystick) return;
    const engine::Vector2 stick = _joystick->Direction();
    // A released stick bypasses Motion and its death check, so the direction returns to zero for a
    // dead player too. Both components are zero in that branch, so their places in the vector make
    // no difference.
    if (glm::length(stick) > 0)
        Motion(stick.x, stick.y);
    else
        SetMoveDirection(engine::Vector3(stick.x, stick.y, 0));
}

void PlayerController::SetMoveDirection(const engine::Vector3& direction) {
    if (_moveDirectionAttribute) _moveDirectionAttribute->SetValue(direction);
}

void PlayerController::Motion(float x, float y) {
    // A dead player neither turns the camera nor moves, even while the stick is held.
    if (_unit && _unit->CheckEffectsAttribute<DeathEffectAttribute>()) return;
    // Comes before the direction is worked out, so a turn that takes effect at once already counts
    // in this frame.
    if (_cameraController) _cameraController->BasicCameraRotate({x, y});
    const engine::Vector3 direction = CalculateDirection(x, y);
    // Published before the agent is checked, so the walking marker and animation follow the stick
    // even without an agent.
    SetMoveDirection(direction);
    const float deltaTime = GetWorld().GetTime().deltaTime;
    if (!_navigationAgent) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: a direction of
    // length 0.5 at speed 4 over 0.02 s moves 0.04 units.
    if (_speedMotionAttribute) _navigationAgent->Move(direction * _speedMotionAttribute->Value() * deltaTime);
    if (_speedRotationAttribute)
        TransformExtensions::LookInDirectionSmooth(_navigationAgent->GetTransform(), direction,
                                                   _speedRotationAttribute->Value() * deltaTime);
}

// Stick up means away from the camera and stick right means to its right. With a level forward of
// (0, 0, 1) and a right of (1, 0, 0), the stick (0.5, 0.5) gives (0.5, 0, 0.5). Without a base
// camera the direction is zero.
engine::Vector3 PlayerController::CalculateDirection(float x, float y) const {
    const engine::VirtualCamera* base = _cameraController ? _cameraController->BaseCamera() : nullptr;
    if (!base) return engine::Vector3(0);
    const engine::Transform& transform = base->GetTransform();
    engine::Vector3 forward = transform.Forward();
    // Dropping the height keeps the walk on the ground, and the division below restores the length
    // lost by it: (0, -0.6, 0.8) becomes (0, 0, 0.8) and then (0, 0, 1). Without that, a camera
    // tilted down would slow the walk.
    forward.y = 0;
    const float length = glm::length(forward);
    // Too short a forward would mean dividing by almost zero, so its part is dropped and only the
    // sideways part of the stick remains.
    forward = length > MinimumForwardLength ? forward / length : engine::Vector3(0);
    return forward * y + transform.Right() * x;
}

}  // namespace game::units
