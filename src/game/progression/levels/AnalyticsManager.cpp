/*
 * Passes level start and end on to the engine::IAnalytics that injection hands to Construct. Until
 * then _analytics is null, so neither report may be made before injection has run. The installer
 * binds OfflineAnalytics to that interface, so the manager itself names no concrete platform.
 */
#include "game/progression/levels/AnalyticsManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace game {

void AnalyticsManager::Describe(engine::Fields<AnalyticsManager>& fields) {
    fields.Inject(&AnalyticsManager::Construct);
}

void AnalyticsManager::StartLevel(std::string_view levelName) {
    engine::Log::Info("Level started {}", levelName);
    _analytics->GameStarted(levelName);
}

void AnalyticsManager::FinishLevel(std::string_view levelName, bool result) {
    engine::Log::Info("Level finished {}, result {}", levelName, result ? "True" : "False");
    _analytics->GameFinished(result, 0.0f, levelName);
}

void AnalyticsManagerInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<AnalyticsManager>();
    builder.RegisterInstance(std::make_shared<engine::OfflineAnalytics>()).As<engine::IAnalytics>();
}

}  // namespace game
