#pragma once

#include "engine/injection/EntryPoint.h"

namespace game {

// Says that the root scope has been built.
class GameManager final : public engine::IInitializable {
public:
    void Initialize() override;
};

}  // namespace game
