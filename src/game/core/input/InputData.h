#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Ref.h"
#include "game/core/attributes/IData.h"
#include "game/core/input/Pointer.h"
#include "game/core/input/Touch.h"

namespace game {

class Interactable;

// What a pointer event carries: the sample, the finger's touch (shared with the input manager, not copied) and the
// pointer target under the sample, if any. Every InputData equals every other, whatever it holds: pointer events
// are told apart by kind, not by contents.
class InputData : public IData {
public:
    // An empty one: a default sample, no touch, no target.
    InputData() = default;
    InputData(Pointer pointer, std::shared_ptr<Touch> touch, engine::Ref<Interactable> interactable)
        : _pointer(pointer), _touch(std::move(touch)), _interactable(std::move(interactable)) {}

    const Pointer& GetPointer() const { return _pointer; }
    const std::shared_ptr<Touch>& GetTouch() const { return _touch; }
    const engine::Ref<Interactable>& GetInteractable() const { return _interactable; }

    bool operator==(const InputData&) const { return true; }
    // True for any other InputData, false for any other kind of data.
    bool Equals(const IData& other) const { return dynamic_cast<const InputData*>(&other) != nullptr; }
    std::size_t Hash() const { return std::hash<std::string_view>{}("InputData"); }

private:
    Pointer _pointer;
    std::shared_ptr<Touch> _touch;
    engine::Ref<Interactable> _interactable;
};

}  // namespace game

template <>
struct std::hash<game::InputData> {
    std::size_t operator()(const game::InputData& data) const { return data.Hash(); }
};
