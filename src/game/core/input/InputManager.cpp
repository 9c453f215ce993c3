/*
 * A performed touch action reaches UpdateTouch, which folds the sample into the finger's Touch,
 * repeats the hit test and then picks at most one of down, drag and up. The per-finger maps carry
 * state from one sample to the next: the current target decides enter, exit and who receives the
 * next press, while the selected one receives drag and up. Because the move step runs first, a
 * press goes to the target under its own sample. Initialize must have run before a finger has a
 * Touch to update.
 */
#include "game/core/input/InputManager.h"

#include "engine/cameras/Camera.h"
#include "engine/content/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiSystem.h"
#include "game/core/input/Interactable.h"

namespace game {

namespace {

// Looks up without inserting, so the const getters can use it. An unknown id yields a
// value-initialised result: a null touch, an empty reference or false.
template <class Map>
auto Entry(const Map& map, int inputId) -> typename Map::mapped_type {
    auto it = map.find(inputId);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

void InputManager::Describe(engine::Fields<InputManager>& fields) { fields.Inject(&InputManager::Construct); }

InputManager::InputManager() : InputManager(engine::World::Current()) {}

InputManager::InputManager(engine::World& world) : _world(world), _touchControls(engine::InputSystem::Of(world)) {}

// Runs while the members still exist, since a destructor's body comes before their destruction.
InputManager::~InputManager() { MarkDestroyed(); }

// One call both fetches the present camera and hands over the callback for later ones. The
// returned value goes through the same handler, so _camera is set in one place only.
void InputManager::Construct(DataManager& dataManager) {
    OnCameraChangeHandler(
        dataManager.GetData<engine::Camera>(std::string(CameraId), this, &InputManager::OnCameraChangeHandler));
}

void InputManager::OnCameraChangeHandler(DataManager::Value object) { _camera = object.As<engine::Camera>(); }

void InputManager::Initialize() {
    TouchControls::BasicActions basic = _touchControls.Basic();
    for (int i = 0; i < TouchControls::TouchCount; ++i) {
        // Actions are numbered from 1 and input ids from 0, so action 1 delivers id 0 and action
        // 10 delivers id 9. The subscription holds the address of this array element, which stays
        // put because the manager can be neither copied nor moved.
        _listeners[i] = ActionListener{this, i};
        basic.Touch(i + 1).Performed.Subscribe(&_listeners[i], &ActionListener::OnPerformed);
    }
    // A separate loop, so that no action is enabled before all ten have their listener.
    for (int i = 0; i < TouchControls::TouchCount; ++i) basic.Touch(i + 1).Enable();
    for (int i = 0; i < TouchCount; ++i) {
        _touches[i] = std::make_shared<Touch>();
        _isPointerDown[i] = false;
    }
}

void InputManager::ActionListener::OnPerformed(const TouchControls::CallbackContext& context) {
    manager->UpdateTouch(context.ReadValue<Pointer>(), inputId);
}

std::shared_ptr<Touch> InputManager::GetTouch(int inputId) const { return Entry(_touches, inputId); }

engine::Ref<Interactable> InputManager::GetPreviousInteractable(int inputId) const {
    return Entry(_previousInteractables, inputId);
}
engine::Ref<Interactable> InputManager::GetCurrentInteractable(int inputId) const {
    return Entry(_currentInteractables, inputId);
}
engine::Ref<Interactable> InputManager::GetSelectedInteractable(int inputId) const {
    return Entry(_selectedInteractables, inputId);
}

InputData InputManager::Data(const Pointer& pointer, int inputId, const engine::Ref<Interactable>& target) const {
    return InputData(pointer, GetTouch(inputId), target);
}

void InputManager::UpdateTouch(const Pointer& pointer, int inputId) {
    // Updated before any handler runs, because the touch is shared through the event data: the
    // click check in Interactable::PointerUp reads the movement that includes this very sample. An
    // id without a touch still goes through the hit test and the events.
    if (const std::shared_ptr<Touch> touch = GetTouch(inputId)) touch->Update(pointer);
    PointerMove(pointer, inputId);
    // The stored state is compared with the new contact: up then contact is a press, down then
    // contact a drag (even if the finger did not move), down then no contact a release. Up without
    // contact, as with a hovering mouse, ends after the move.
    const bool down = Entry(_isPointerDown, inputId);
    if (!down && pointer.Contact)
        PointerDown(pointer, inputId);
    else if (down && pointer.Contact)
        PointerDrag(pointer, inputId);
    else if (down)
        PointerUp(pointer, inputId);
}

void InputManager::PointerMove(const Pointer& pointer, int inputId) {
    const engine::Ref<Interactable> target = HitTest(pointer.Position);
    auto current = _currentInteractables.find(inputId);
    if (current == _currentInteractables.end()) {
        // A finger's first sample: nothing was under it before, and landing on a target is no entering.
        _previousInteractables[inputId] = target;
        _currentInteractables[inputId] = target;
    } else if (!(target == current->second)) {
        // Copied before the map entry is overwritten below, since the iterator would then give the
        // new target and the exit would go to the wrong one.
        const engine::Ref<Interactable> previous = current->second;
        _previousInteractables[inputId] = previous;
        current->second = target;
        // Exit and enter share this data, so the target being left is told of the new target, or
        // of none, rather than of itself. The maps already hold the new state when the handlers
        // run.
        const InputData data = Data(pointer, inputId, target);
        if (previous) previous->PointerExit(data);
        if (target) target->PointerEnter(data);
    }
    OnPointerMove.Raise(Data(pointer, inputId, GetCurrentInteractable(inputId)));
}

void InputManager::PointerDown(const Pointer& pointer, int inputId) {
    if (Entry(_isPointerDown, inputId)) return;
    _isPointerDown[inputId] = true;
    const engine::Ref<Interactable> target = GetCurrentInteractable(inputId);
    const InputData data = Data(pointer, inputId, target);
    // Fixed for the whole press. A press on empty space stores an empty reference, so sliding onto
    // a target afterwards enters it but does not drag or release it.
    _selectedInteractables[inputId] = target;
    OnPointerDown.Raise(data);
    if (target) target->PointerDown(data);
}

void InputManager::PointerDrag(const Pointer& pointer, int inputId) {
    if (!Entry(_isPointerDown, inputId)) return;
    const engine::Ref<Interactable> target = GetSelectedInteractable(inputId);
    const InputData data = Data(pointer, inputId, target);
    OnPointerDrag.Raise(data);
    if (target) target->PointerDrag(data);
}

void InputManager::PointerUp(const Pointer& pointer, int inputId) {
    if (!Entry(_isPointerDown, inputId)) return;
    _isPointerDown[inputId] = false;
    // The selection is left in place after the release, so GetSelectedInteractable keeps answering
    // with it until the next press replaces it.
    const engine::Ref<Interactable> target = GetSelectedInteractable(inputId);
    const InputData data = Data(pointer, inputId, target);
    OnPointerUp.Raise(data);
    if (target) target->PointerUp(data);
}

engine::Ref<Interactable> InputManager::HitTest(const engine::Vector2& position) const {
    if (engine::Ref<Interactable> ui = UiHitTest(position)) return ui;
    return WorldHitTest(position);
}

engine::Ref<Interactable> InputManager::UiHitTest(const engine::Vector2& position) const {
    engine::ui::UiSystem* ui = _world.FindService<engine::ui::UiSystem>();
    if (!ui) return {};
    const std::vector<engine::ui::UiRaycastHit> hits = ui->RaycastAll(position);
    // Only the front-most widget counts: one that is no target, and lies below none, lets the touch through.
    if (hits.empty() || !hits.front().graphic) return {};
    return hits.front().graphic->GetComponentInParent<Interactable>();
}

engine::Ref<Interactable> InputManager::WorldHitTest(const engine::Vector2& position) const {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(_world);
    if (!physics) return {};
    // False means either no camera or a ray that hit nothing, so the main camera is also tried
    // after a miss by the published one, not just when none is published.
    const auto cast = [&](const engine::Camera* camera, engine::RaycastHit& hit) {
        if (!camera) return false;
        const engine::Ray ray = camera->ScreenPointToRay(position);
        return physics->Raycast(ray.origin, ray.direction, hit, engine::PhysicsWorld::MaxCastDistance,
                                physics->Layers().DefaultCastMask());
    };
    engine::RaycastHit hit;
    if (!cast(_camera.Get(), hit)) {
        const engine::SceneObject* main = _world.FindWithTag("MainCamera");
        if (!cast(main ? main->GetComponent<engine::Camera>() : nullptr, hit)) return {};
    }
    if (!hit.collider) return {};
    // Colliders attached to a body resolve to the body's object, so one Interactable there serves
    // them all. Only that object is searched, not its parents, unlike in the interface test.
    const engine::Rigidbody* body = hit.collider->AttachedRigidbody();
    const engine::SceneObject& object = body ? body->Object() : hit.collider->Object();
    return object.GetComponent<Interactable>();
}

}  // namespace game
