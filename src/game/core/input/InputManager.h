#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/injection/EntryPoint.h"
#include "game/core/data/DataManager.h"
#include "game/core/input/InputData.h"
#include "game/core/input/Pointer.h"
#include "game/core/input/Touch.h"
#include "game/core/input/TouchControls.h"

namespace engine {
class Camera;
class World;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class Interactable;

// Turns the ten touch actions into one Touch per finger, finds the Interactable under each finger and calls its
// pointer handlers: enter and exit as the finger moves over targets, and down, drag and up on the target that was
// under the finger when it touched down, wherever the finger is by then. Every sample also raises the global pointer
// events, for listeners that want all of them (the aim rotation follows OnPointerMove).
//
// The hit test asks the interface first (the Interactable on the front-most widget under the point, or on the
// nearest of its parents) and the world when that finds none (a ray from the camera published under CameraId, else
// from the main camera, to the first collider; its body's object, or its own, must be the Interactable).
//
// One for the whole run, made by the root scope's container; the "input id" is the finger index 0 to 9 of the
// action that delivered a sample. Main thread only: every sample is handled to its end (touch, hit test, events,
// handlers) before the next. It is an engine object so that the registry's callback to it is dropped once it is gone,
// whichever of the two the container ends first.
class InputManager : public engine::Object, public engine::IInitializable {
public:
    static constexpr std::string_view CameraId = "Main Camera";
    // Touches are kept for one id more than there are actions.
    static constexpr int TouchCount = TouchControls::TouchCount + 1;

    static void Describe(engine::Fields<InputManager>& fields);

    // The touch actions of the world that runs on this thread (it must have an input system).
    InputManager();
    explicit InputManager(engine::World& world);
    ~InputManager() override;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Follows the ten touch actions and enables them; makes the touches.
    void Initialize() override;

    // The camera of the world hit test becomes the object when it is a camera, else none.
    virtual void OnCameraChangeHandler(DataManager::Value object);

    // The touch of an input id, or null before Initialize or for an unknown id.
    virtual std::shared_ptr<Touch> GetTouch(int inputId) const;
    // The target before the last change of target, the target under the finger at the last sample, and the target
    // under it at its last touch-down; each may be none.
    virtual engine::Ref<Interactable> GetPreviousInteractable(int inputId) const;
    virtual engine::Ref<Interactable> GetCurrentInteractable(int inputId) const;
    virtual engine::Ref<Interactable> GetSelectedInteractable(int inputId) const;

    const engine::Ref<engine::Camera>& HitTestCamera() const { return _camera; }
    TouchControls& Controls() { return _touchControls; }

    engine::Event<const InputData&> OnPointerMove;
    engine::Event<const InputData&> OnPointerDown;
    engine::Event<const InputData&> OnPointerDrag;
    engine::Event<const InputData&> OnPointerUp;

protected:
    // One sample of a finger: its touch, the hit test, then down, drag or up by the finger's state and the contact.
    virtual void UpdateTouch(const Pointer& pointer, int inputId);
    // The hit test, enter and exit, and OnPointerMove.
    virtual void PointerMove(const Pointer& pointer, int inputId);
    virtual void PointerDown(const Pointer& pointer, int inputId);
    virtual void PointerDrag(const Pointer& pointer, int inputId);
    virtual void PointerUp(const Pointer& pointer, int inputId);

    // The Interactable hit at a screen point, or none.
    engine::Ref<Interactable> HitTest(const engine::Vector2& position) const;

private:
    // Hears one action and hands its samples on with its input id.
    struct ActionListener {
        InputManager* manager = nullptr;
        int inputId = 0;
        void OnPerformed(const TouchControls::CallbackContext& context);
    };

    void Construct(DataManager& dataManager);
    engine::Ref<Interactable> UiHitTest(const engine::Vector2& position) const;
    engine::Ref<Interactable> WorldHitTest(const engine::Vector2& position) const;
    InputData Data(const Pointer& pointer, int inputId, const engine::Ref<Interactable>& target) const;

    engine::World& _world;
    TouchControls _touchControls;
    std::array<ActionListener, TouchControls::TouchCount> _listeners{};
    std::map<int, std::shared_ptr<Touch>> _touches;
    std::map<int, bool> _isPointerDown;
    std::map<int, engine::Ref<Interactable>> _previousInteractables;
    std::map<int, engine::Ref<Interactable>> _currentInteractables;
    std::map<int, engine::Ref<Interactable>> _selectedInteractables;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
