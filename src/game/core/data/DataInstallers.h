#pragma once

#include "engine/injection/Container.h"

namespace game {

// Registers DataManager as an entry point.
class DataManagerInstaller final : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

// Registers DatabaseManager as a plain singleton, made on first use in the saves folder of the program's settings
// (engine::ProgramSettings, which the root scope registers).
class DatabaseManagerInstaller final : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace game
