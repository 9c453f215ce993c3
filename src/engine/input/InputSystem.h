#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/input/Composite.h"
#include "engine/input/DeviceEvents.h"
#include "engine/input/Devices.h"
#include "engine/scene/World.h"

namespace engine {

class InputAction;
class InputActionAsset;

// The world's input: the host queues device events as they come, and at FramePhase::Input the system applies them
// one after another, sampling the enabled actions after each, so that a press and a release inside one frame are
// both delivered, in order. After the frame's events, a delta or scroll that no event of this frame set returns to
// zero, as one more sample. Losing the focus releases every finger, mouse button and key, one sample each for the
// fingers, so that nothing stays held.
//
// Found by components through World::FindService<InputSystem>(). Make it after the world and drop it before.
class InputSystem final : public ISystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The world's input system; throws when the world has none.
    static InputSystem& Of(World& world);

    // Handled at the next input phase, after the events queued before it. Main thread only, like the frame.
    void Queue(InputEvent event);

    const Touchscreen& GetTouchscreen() const { return _devices.touchscreen; }
    const Mouse& GetMouse() const { return _devices.mouse; }
    const Keyboard& GetKeyboard() const { return _devices.keyboard; }
    const InputDevices& Devices() const { return _devices; }
    bool HasFocus() const { return _focused; }

    // Registers a composite class under the name that bindings give as their path; a second registration of a name
    // replaces the first for descriptions read afterwards.
    template <class T>
    void RegisterComposite(std::string name) {
        AddComposite(MakeCompositeClass<T>(std::move(name)));
    }
    const CompositeClass* FindComposite(std::string_view name) const;

    // Raised for each text event, in the input phase.
    engine::Event<const std::string&> TextEntered;

    void Update(float deltaSeconds) override;

private:
    friend class InputAction;
    friend class InputActionAsset;

    void AddComposite(CompositeClass composite);
    void Attach(InputActionAsset& asset) { _assets.push_back(&asset); }
    void Detach(InputActionAsset& asset);
    void Enabled(InputAction& action) { _actions.push_back(&action); }
    void Disabled(InputAction& action);

    // Applies one event to the devices, sampling the actions after each change.
    void Apply(const InputEvent& event);
    void ReleaseEverything();
    // Returns whether any delta or scroll went back to zero.
    bool ResetStaleDeltas();
    void SampleActions();

    World& _world;
    InputDevices _devices;
    std::vector<InputEvent> _queue;
    std::vector<CompositeClass> _composites;
    std::vector<InputActionAsset*> _assets;
    std::vector<InputAction*> _actions;
    std::vector<InputAction*> _sampling;
    std::int64_t _frame = 0;
    bool _focused = true;
};

}  // namespace engine
