#pragma once

#include "engine/injection/Container.h"

namespace game {

// Registers InputManager as an entry point under its own class; its initialise step arms the ten touch actions.
class InputManagerInstaller final : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace game
