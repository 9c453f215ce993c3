#pragma once

#include "game/core/attributes/AttributeSet.h"
#include "game/core/attributes/IData.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// A plain attribute container, saved as JSON with its attribute dictionary: owned items and running quests.
class Attributable : public AttributeSet {
public:
    static void Describe(engine::Fields<Attributable>& fields);

protected:
    Attributable() = default;
};

class AttributableContainer : public Attributable {};

class AttributableData : public Attributable, public IData {
protected:
    AttributableData() = default;
};

}  // namespace game
