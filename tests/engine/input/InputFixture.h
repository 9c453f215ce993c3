/*
 * Gives the input tests a world with a running input system, helpers that queue events, a recorder
 * of action notifications and builders of JSON descriptions. A test joins the builders' texts,
 * loads the result through InputWorld, queues events and steps the world. The registered composite
 * turns its parts into one FingerSample, which travels as the action's value and is written out by
 * the Recorder.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

namespace input_tests {

// A finger's press and place, made from the parts "press" and "position".
struct FingerSample {
    bool press = false;
    engine::Vector2 position{0};
    bool operator==(const FingerSample&) const = default;
};

// A composite with a value type of its own, which shows that an action can carry more than the
// engine's own kinds of value.
struct FingerComposite : engine::InputBindingComposite {
    // These numbers stand for the bound parts. DescribeParts ties each to its name, and ReadValue
    // hands them to the context to read the part's control.
    int Press = 0;
    int Position = 0;
    // Can be bound like the others, but ReadValue does not look at it.
    int Unused = 0;
    static void DescribeParts(engine::CompositeParts<FingerComposite>& parts) {
        parts.Part("press", &FingerComposite::Press)
            .Part("position", &FingerComposite::Position)
            .Part("unused", &FingerComposite::Unused);
    }
    engine::InputValue ReadValue(const engine::CompositeContext& c) override {
        return FingerSample{c.ReadValueAsButton(Press), c.ReadVector2(Position)};
    }
};

// A real world on the fixed clock with the real input system; the test plays the host's part and queues events.
struct InputWorld {
    // Must come before any load that names "Finger", since a composite that is not registered is
    // refused.
    InputWorld() { input.RegisterComposite<FingerComposite>("Finger"); }

    // The caller owns the asset.
    std::unique_ptr<engine::InputActionAsset> Load(std::string_view json) {
        return engine::InputActionAsset::FromJson(input, json);
    }
    void Finger(engine::FingerEvent::Phase phase, std::int64_t id, float x, float y, float pressure = 1) {
        input.Queue(engine::FingerEvent{phase, id, {x, y}, pressure});
    }
    void Down(std::int64_t id, float x, float y) { Finger(engine::FingerEvent::Phase::Down, id, x, y); }
    void Move(std::int64_t id, float x, float y) { Finger(engine::FingerEvent::Phase::Move, id, x, y); }
    void Up(std::int64_t id, float x, float y) { Finger(engine::FingerEvent::Phase::Up, id, x, y); }
    // The method hides the type's name inside this struct, so the parameter is written
    // engine::Key.
    void Key(engine::Key key, bool pressed) { input.Queue(engine::KeyEvent{key, pressed}); }

    // The order of these two matters: the input system is built from the world and, being declared
    // last, is destroyed before it.
    testing_support::TestWorld t;
    engine::InputSystem input{t.world};
};

// Writes down every notification of the actions it watches as "<action> <phase> <value>".
class Recorder {
public:
    // The subscriptions hold this object's address, so a recorder must not be copied or moved once
    // it watches an action.
    void Watch(engine::InputAction& action) {
        action.Started.Subscribe(this, &Recorder::OnStarted);
        action.Performed.Subscribe(this, &Recorder::OnPerformed);
        action.Canceled.Subscribe(this, &Recorder::OnCanceled);
    }
    // Moves the lines out and leaves the list empty, so the next call returns just what was noted
    // since.
    std::vector<std::string> Take() { return std::move(lines); }

    std::vector<std::string> lines;

private:
    void OnStarted(const engine::InputAction::CallbackContext& c) { Note("started", c); }
    void OnPerformed(const engine::InputAction::CallbackContext& c) { Note("performed", c); }
    void OnCanceled(const engine::InputAction::CallbackContext& c) { Note("canceled", c); }
    void Note(const char* phase, const engine::InputAction::CallbackContext& c) {
        // Takes the value from the action itself at the time of the call. A finger sample gives a
        // line like "A performed down(1.5,2.5)".
        lines.push_back(c.action.Name() + " " + phase + " " + Describe(c.action.Value()));
    }
    // Tries the known types in turn, as Get yields null for a type the value does not hold. An
    // empty value or one of another type becomes "none".
    static std::string Describe(const engine::InputValue& value) {
        if (const float* f = value.Get<float>()) return fmt::format("{}", *f);
        if (const engine::Vector2* v = value.Get<engine::Vector2>()) return fmt::format("({},{})", v->x, v->y);
        if (const FingerSample* s = value.Get<FingerSample>())
            return fmt::format("{}({},{})", s->press ? "down" : "up", s->position.x, s->position.y);
        return "none";
    }
};

// An action description with one map "Test" of the given actions and bindings (JSON list bodies).
inline std::string Description(std::string_view actions, std::string_view bindings) {
    return fmt::format(
        R"({{"name": "Tests", "maps": [{{"name": "Test", "id": "m", "actions": [{}], "bindings": [{}]}}]}})", actions,
        bindings);
}

inline std::string Action(std::string_view name, std::string_view type = "Value", bool initialCheck = false) {
    // The bool is printed as true or false, which is valid JSON without quotes.
    return fmt::format(R"({{"name": "{}", "type": "{}", "initialStateCheck": {}}})", name, type, initialCheck);
}

inline std::string Binding(std::string_view action, std::string_view path, std::string_view groups = "") {
    return fmt::format(R"({{"action": "{}", "path": "{}", "groups": "{}"}})", action, path, groups);
}

// For a composite the path holds its registered name, not a control. Its parts must follow it in
// the list, since a part without a composite before it is refused.
inline std::string Composite(std::string_view action, std::string_view composite) {
    return fmt::format(R"({{"action": "{}", "path": "{}", "isComposite": true}})", action, composite);
}

// The part's name goes into "name", and "action" repeats the action of the composite it belongs
// to.
inline std::string Part(std::string_view action, std::string_view part, std::string_view path,
                        std::string_view groups = "") {
    return fmt::format(R"({{"name": "{}", "action": "{}", "path": "{}", "groups": "{}", "isPartOfComposite": true}})",
                       part, action, path, groups);
}

}  // namespace input_tests
