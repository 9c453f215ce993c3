#pragma once

#include <string_view>

#include "engine/analytics/Analytics.h"
#include "engine/injection/Container.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Reports the start and the end of each level to the analytics platform, each after a matching log line.
class AnalyticsManager {
public:
    static void Describe(engine::Fields<AnalyticsManager>& fields);

    // Logs "Level started <name>", then reports the game started.
    void StartLevel(std::string_view levelName);
    // Logs "Level finished <name>, result True|False", then reports the game finished with score 0.
    void FinishLevel(std::string_view levelName, bool result);

private:
    void Construct(engine::IAnalytics& analytics) { _analytics = &analytics; }

    engine::IAnalytics* _analytics = nullptr;
};

// Registers AnalyticsManager as an entry point without parameters, and the platform it reports to: this build has
// no analytics service, so nothing is sent anywhere.
class AnalyticsManagerInstaller : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace game
