#pragma once

#include <memory>
#include <vector>

#include "engine/injection/Container.h"
#include "engine/injection/LifetimeScope.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The root scope: the one container of every manager and service, for the whole run; its object is kept across
// scene loads. Its container holds, besides what the installers register, the program's settings and the asset
// catalogue (both found as the world's services). Building installs the service installers, then the manager
// installers, each list in order; once built, its injected method injects the installers in the same order.
class GameScope : public engine::LifetimeScope {
public:
    static void Describe(engine::Fields<GameScope>& fields);

    using Installers = std::vector<std::shared_ptr<engine::IInstaller>>;
    // The authored lists, for scopes put together in code.
    Installers& ServicesInstallers() { return _servicesInstallers; }
    Installers& ManagersInstallers() { return _managersInstallers; }

protected:
    void OnWake() override;
    void Configure(engine::ContainerBuilder& builder) override;

private:
    void Construct(engine::Resolver& resolver);

    Installers _servicesInstallers;
    Installers _managersInstallers;
};

}  // namespace game
