/*
 * Turns each analytics report into one information line of the log and keeps no state between
 * calls.
 */
#include "engine/analytics/Analytics.h"

#include "engine/base/Log.h"

namespace engine {

void OfflineAnalytics::GameStarted(std::string_view levelName) {
    // The {:?} format quotes and escapes the name, so an empty one still shows.
    Log::Info("analytics (offline): game started, {:?}", levelName);
}

void OfflineAnalytics::GameFinished(bool completed, float score, std::string_view levelName) {
    Log::Info("analytics (offline): game finished, {:?}, completed {}, score {}", levelName, completed, score);
}

}  // namespace engine
