#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "game/Registration.h"
#include "game/progression/economy/Token.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/levels/AnalyticsManager.h"

namespace game {

namespace {

template <class T, class Base = void>
void Add(engine::ClassRegistry& registry, std::string_view space, std::string_view name) {
    engine::Register<T, Base>(registry, "Implementations." + std::string(space) + "." + std::string(name));
}

}  // namespace

void RegisterProgressionClasses(engine::ClassRegistry& registry) {
    // The base of the installers that the root scope's lists hold.
    if (!registry.Find<engine::IInstaller>()) engine::Register<engine::IInstaller>(registry, "Engine.IInstaller");

    Add<Token, engine::DataAsset>(registry, "Tokens", "Token");
    Add<TokensConfig, engine::DataAsset>(registry, "Tokens", "TokensConfig");
    Add<TokensManager>(registry, "Tokens", "TokensManager");
    Add<TokensManagerInstaller, engine::IInstaller>(registry, "Tokens", "TokensManagerInstaller");

    Add<AnalyticsManager>(registry, "Analytics", "AnalyticsManager");
    Add<AnalyticsManagerInstaller, engine::IInstaller>(registry, "Analytics", "AnalyticsManagerInstaller");
}

}  // namespace game
