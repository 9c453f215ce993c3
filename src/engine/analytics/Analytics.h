#pragma once

#include <string_view>

namespace engine {

// The analytics platform that the game reports its levels to. A report is sent and forgotten: the game never waits
// for it and uses no result.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // A level has started.
    virtual void GameStarted(std::string_view levelName) = 0;
    // A level has ended: completed (won) or not, with its score.
    virtual void GameFinished(bool completed, float score, std::string_view levelName) = 0;
};

// The platform of a build without an analytics service: it sends nothing anywhere and only notes each report as an
// information line of the log.
class OfflineAnalytics final : public IAnalytics {
public:
    void GameStarted(std::string_view levelName) override;
    void GameFinished(bool completed, float score, std::string_view levelName) override;
};

}  // namespace engine
