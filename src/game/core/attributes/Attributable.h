#pragma once

#include "game/core/attributes/AttributeSet.h"
#include "game/core/attributes/IData.h"

namespace game {

// A plain attribute container, saved as JSON with its attribute dictionary: owned items and running quests.
class Attributable : public AttributeSet {
protected:
    Attributable() = default;
};

class AttributableContainer : public Attributable {};

class AttributableData : public Attributable, public IData {
protected:
    AttributableData() = default;
};

}  // namespace game
