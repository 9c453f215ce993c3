/*
 * Queued device events are turned into device state here, and the enabled actions are sampled as
 * that state changes. Update runs once per input phase: it clears the per-frame press, release and
 * text state, samples once, takes the queue, and hands the events to Apply in the order they were
 * queued. Apply ignores mouse moves, buttons and keys that change nothing. Positions and held
 * states last across frames, while a delta or scroll carries the number of the frame that set it,
 * which ResetStaleDeltas compares with the current one.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

InputSystem::InputSystem(World& world) : _world(world) {
    _world.AddSystem(FramePhase::Input, *this);
    _world.SetService<InputSystem>(this);
}

InputSystem& InputSystem::Of(World& world) {
    InputSystem* system = world.FindService<InputSystem>();
    if (!system) throw std::logic_error("the world has no input system");
    return *system;
}

InputSystem::~InputSystem() {
    _world.RemoveSystem(*this);
    // Another input system may have registered itself with this world since, and its entry must
    // stay.
    if (_world.FindService<InputSystem>() == this) _world.SetService<InputSystem>(nullptr);
    // Assets and actions can outlive the system, so their links to it are cut here.
    for (InputActionAsset* asset : _assets) {
        asset->_system = nullptr;
        for (const auto& map : asset->ActionMaps())
            for (const auto& action : map->Actions()) action->Detach();
    }
}

void InputSystem::Queue(InputEvent event) { _queue.push_back(std::move(event)); }

void InputSystem::AddComposite(CompositeClass composite) {
    for (CompositeClass& existing : _composites)
        if (existing.name == composite.name) {
            // Assigning in place keeps the entry's address. Adding a new name can move the
            // vector's storage, so a pointer from FindComposite is good only until the next new
            // name is registered.
            existing = std::move(composite);
            return;
        }
    _composites.push_back(std::move(composite));
}

const CompositeClass* InputSystem::FindComposite(std::string_view name) const {
    for (const CompositeClass& composite : _composites)
        if (composite.name == name) return &composite;
    return nullptr;
}

void InputSystem::Detach(InputActionAsset& asset) { std::erase(_assets, &asset); }

// Also callable from inside SampleActions, when an action's subscriber disables an action. The
// entry in the running pass is set to null, not erased, because erasing would shift the later
// entries and the index loop would skip one.
void InputSystem::Disabled(InputAction& action) {
    std::erase(_actions, &action);
    std::replace(_sampling.begin(), _sampling.end(), &action, static_cast<InputAction*>(nullptr));
}

void InputSystem::Update(float) {
    // Advanced before any event is applied, since the events stamp their deltas with this number.
    ++_frame;
    Mouse& mouse = _devices.mouse;
    mouse._pressedThisFrame.reset();
    mouse._releasedThisFrame.reset();
    Keyboard& keyboard = _devices.keyboard;
    keyboard._pressedThisFrame.reset();
    keyboard._releasedThisFrame.reset();
    keyboard._text.clear();

    // Actions enabled since the last frame make their initial state check here.
    SampleActions();
    std::vector<InputEvent> events;
    // Swapping empties the queue first, so an event queued by a callback waits for the next frame
    // and cannot grow the vector being walked.
    events.swap(_queue);
    for (const InputEvent& event : events) Apply(event);
    if (ResetStaleDeltas()) SampleActions();
}

void InputSystem::Apply(const InputEvent& event) {
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            Mouse& mouse = _devices.mouse;
            Keyboard& keyboard = _devices.keyboard;
            if constexpr (std::is_same_v<E, FingerEvent>) {
                if (_devices.touchscreen.Apply(e, _frame)) SampleActions();
            } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
                // A repeated position returns before the frame stamp, so it does not keep an old
                // delta alive.
                if (mouse._seen && e.position == mouse._position) return;
                // The first move has no earlier position to measure from and gives a zero delta.
                // After that, moves from x 10 to 14 to 15 in one frame give deltas 4 and then 1,
                // each sampled by itself and not summed.
                mouse._delta = mouse._seen ? e.position - mouse._position : Vector2(0);
                mouse._seen = true;
                mouse._position = e.position;
                mouse._deltaFrame = _frame;
                SampleActions();
            } else if constexpr (std::is_same_v<E, MouseButtonEvent>) {
                const std::size_t b = Mouse::Index(e.button);
                if (mouse._held.test(b) == e.pressed) return;
                mouse._held.set(b, e.pressed);
                (e.pressed ? mouse._pressedThisFrame : mouse._releasedThisFrame).set(b);
                SampleActions();
            } else if constexpr (std::is_same_v<E, MouseScrollEvent>) {
                mouse._scroll = e.amount;
                mouse._scrollFrame = _frame;
                SampleActions();
            } else if constexpr (std::is_same_v<E, KeyEvent>) {
                const std::size_t k = Keyboard::Index(e.key);
                // The range test must come first, so that an index beyond the keys never reaches
                // the bit set. A key that repeats while held stops here too and counts as pressed
                // only once.
                if (k >= static_cast<std::size_t>(KeyCount) || keyboard._held.test(k) == e.pressed) return;
                keyboard._held.set(k, e.pressed);
                (e.pressed ? keyboard._pressedThisFrame : keyboard._releasedThisFrame).set(k);
                SampleActions();
            } else if constexpr (std::is_same_v<E, TextEvent>) {
                keyboard._text += e.text;
                // A standard exception from a subscriber is logged here, so the frame's remaining
                // events are still applied.
                try {
                    TextEntered.Raise(e.text);
                } catch (const std::exception& error) {
                    Log::Error("error in a text entry callback: {}", error.what());
                }
            } else if constexpr (std::is_same_v<E, FocusEvent>) {
                _focused = e.focused;
                if (!e.focused) ReleaseEverything();
            }
        },
        event);
}

// Fingers go up one by one with a sample after each, while the mouse buttons share one sample and
// the keys another. With two fingers and three keys down, that makes three samples.
void InputSystem::ReleaseEverything() {
    for (auto& slot : _devices.touchscreen._slots) {
        if (!slot.state.pressed) continue;
        slot.state.pressed = false;
        slot.state.pressure = 0;
        slot.state.delta = Vector2(0);
        SampleActions();
    }
    Mouse& mouse = _devices.mouse;
    if (mouse._held.any()) {
        // The held set must be copied into the released set before it is cleared.
        mouse._releasedThisFrame |= mouse._held;
        mouse._held.reset();
        SampleActions();
    }
    Keyboard& keyboard = _devices.keyboard;
    if (keyboard._held.any()) {
        keyboard._releasedThisFrame |= keyboard._held;
        keyboard._held.reset();
        SampleActions();
    }
}

bool InputSystem::ResetStaleDeltas() {
    bool changed = false;
    for (auto& slot : _devices.touchscreen._slots)
        if (slot.deltaFrame != _frame && slot.state.delta != Vector2(0)) {
            slot.state.delta = Vector2(0);
            changed = true;
        }
    Mouse& mouse = _devices.mouse;
    // A move in frame 5 leaves its delta in place until frame 6. If frame 6 brings no move, 5
    // differs from 6 and the delta drops to zero; in frame 7 it is already zero and causes no
    // further sample.
    if (mouse._deltaFrame != _frame && mouse._delta != Vector2(0)) {
        mouse._delta = Vector2(0);
        changed = true;
    }
    if (mouse._scrollFrame != _frame && mouse._scroll != Vector2(0)) {
        mouse._scroll = Vector2(0);
        changed = true;
    }
    return changed;
}

void InputSystem::SampleActions() {
    if (_actions.empty()) return;
    const double time = _world.GetTime().unscaledTime;
    // A snapshot, since a subscriber may enable or disable actions; one disabled meanwhile is skipped.
    _sampling = _actions;
    // Disabled can set entries to null during this loop, so each is read just before use. An
    // action enabled meanwhile joins only _actions and is first sampled in a later pass.
    for (std::size_t i = 0; i < _sampling.size(); ++i)
        if (InputAction* action = _sampling[i]) action->Sample(_devices, time);
    _sampling.clear();
}

}  // namespace engine
