#pragma once

#include "engine/base/Event.h"

namespace game {

// An element of a group of which one is selected at a time (the selectable buttons). Implemented by engine objects,
// so that a group can hold them by checked reference.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    // Raised with the element itself when it becomes selected, and when it is deselected.
    virtual engine::Event<ISelectable&>& OnSelected() = 0;
    virtual engine::Event<ISelectable&>& OnDeselected() = 0;
    virtual bool IsSelected() const = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

}  // namespace game
