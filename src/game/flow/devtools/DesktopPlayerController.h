#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/attributes/AttributableComponent.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class IAttributable;

// The desktop stand-in for the touch controls: mouse buttons and keys become device commands.
namespace gameplay::units {

// An attribute container for a unit that the desktop driver commands.
class Unit : public AttributableComponent {
public:
    static void Describe(engine::Fields<Unit>&) {}
};

// Base of the desktop unit drivers.
class UnitController : public engine::Component {
public:
    static void Describe(engine::Fields<UnitController>&) {}
};

// Each frame, on the frame of a press (in this order): the primary mouse button adds a use command, the secondary
// one an alternative-use command and the R key a refresh command, under EffectsTag of its container. Holding a
// button adds nothing more; the device handlers take each command off again.
class PlayerController : public UnitController {
public:
    static void Describe(engine::Fields<PlayerController>& fields);

    void SetAttributable(engine::Ref<IAttributable> attributable) { _attributable = std::move(attributable); }

protected:
    void OnFrame() override;

private:
    engine::Ref<IAttributable> _attributable;
};

}  // namespace gameplay::units
}  // namespace game
