#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/input/Controls.h"
#include "engine/input/InputValue.h"

namespace engine {

struct InputDevices;

// What a composite reads its parts through: each part is the set of controls that the composite's part bindings
// of that name bound. A part that nothing bound reads as released, 0 or a zero vector.
class CompositeContext {
public:
    CompositeContext(const InputDevices& devices, const std::vector<std::vector<Control>>& parts)
        : _devices(devices), _parts(parts) {}

    // Pressed when any control of the part is pressed.
    bool ReadValueAsButton(int part) const;
    // The value of greatest magnitude among the part's controls.
    float ReadFloat(int part) const;
    // The vector of greatest length among the part's controls.
    Vector2 ReadVector2(int part) const;

private:
    const std::vector<Control>* Part(int part) const;

    const InputDevices& _devices;
    const std::vector<std::vector<Control>>& _parts;
};

// A binding that makes one value out of several parts, registered with the input system under a name that
// bindings give as their path. A composite class declares its parts, each an int member that the input system sets
// to the part's index (0 stays "not declared"):
//
//     struct StickComposite : InputBindingComposite {
//         int X = 0, Y = 0;
//         static void DescribeParts(CompositeParts<StickComposite>& parts) {
//             parts.Part("x", &StickComposite::X).Part("y", &StickComposite::Y);
//         }
//         InputValue ReadValue(const CompositeContext& c) override { return Vector2(c.ReadFloat(X), c.ReadFloat(Y)); }
//     };
//
// One instance serves one composite binding.
class InputBindingComposite {
public:
    virtual ~InputBindingComposite() = default;
    virtual InputValue ReadValue(const CompositeContext& context) = 0;
};

template <class T>
class CompositeParts {
public:
    CompositeParts& Part(std::string name, int T::* member) {
        _parts.emplace_back(std::move(name), member);
        return *this;
    }
    const std::vector<std::pair<std::string, int T::*>>& All() const { return _parts; }

private:
    std::vector<std::pair<std::string, int T::*>> _parts;
};

// A registered composite class: its part names (a part's index is its place in this list, from 1) and a maker.
struct CompositeClass {
    std::string name;
    std::vector<std::string> parts;
    std::function<std::unique_ptr<InputBindingComposite>()> create;

    // The index of a part name, or 0 when the composite has no such part.
    int PartIndex(std::string_view part) const;
};

template <class T>
CompositeClass MakeCompositeClass(std::string name) {
    CompositeParts<T> parts;
    T::DescribeParts(parts);
    CompositeClass result;
    result.name = std::move(name);
    std::vector<int T::*> members;
    for (const auto& [partName, member] : parts.All()) {
        result.parts.push_back(partName);
        members.push_back(member);
    }
    result.create = [members]() -> std::unique_ptr<InputBindingComposite> {
        auto made = std::make_unique<T>();
        for (std::size_t i = 0; i < members.size(); ++i) (*made).*members[i] = static_cast<int>(i) + 1;
        return made;
    };
    return result;
}

}  // namespace engine
