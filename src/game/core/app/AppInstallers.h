#pragma once

#include "engine/injection/Container.h"
#include "game/core/app/ApplicationEvents.h"
#include "game/core/assets/ComponentReference.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Registers GameManager as an entry point.
class GameManagerInstaller final : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

// Makes a copy of its provider template while it installs (the scope's world must have an asset catalogue), and
// registers ApplicationEventsManager as an entry point given that copy's provider as "applicationEventsProvider".
class ApplicationEventsManagerInstaller final : public engine::IInstaller {
public:
    static void Describe(engine::Fields<ApplicationEventsManagerInstaller>& fields);

    void Install(engine::ContainerBuilder& builder) override;
    void SetProviderTemplate(std::string name) { _providerTemplate.name = std::move(name); }

private:
    ComponentReference<ApplicationEventsProvider> _providerTemplate;
};

}  // namespace game
