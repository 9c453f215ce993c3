#pragma once

#include "game/core/attributes/IAttributable.h"

namespace game {

// Marker of a data record.
class IData {
public:
    virtual ~IData() = default;
};

// A data record that is also an attribute container.
class IAttributableData : public IData, public IAttributable {};

}  // namespace game
