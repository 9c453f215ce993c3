/*
 * Pairs every report that reaches the platform interface with the newest log line at that moment,
 * so one string comparison covers both the content of the report and its order after the log. The
 * first test builds its own container around the recorder, while the second starts the store
 * fixture with the analytics installer and looks at the log alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "game/progression/StoreFixture.h"
#include "game/progression/levels/AnalyticsManager.h"

namespace {

using game::AnalyticsManager;

// Notes each report with what the log held when it came.
class RecordingAnalytics : public engine::IAnalytics {
public:
    explicit RecordingAnalytics(const testing_support::LogCapture& log) : _log(log) {}
    void GameStarted(std::string_view levelName) override {
        // back() relies on the log already holding a line when a report comes.
        reports.push_back("started " + std::string(levelName) + " after " + _log.Lines().back());
    }
    void GameFinished(bool completed, float score, std::string_view levelName) override {
        // std::to_string gives a float six decimals, hence 0.000000 in the expected text.
        reports.push_back("finished " + std::string(levelName) + (completed ? " won " : " lost ") +
                          std::to_string(score) + " after " + _log.Lines().back());
    }
    std::vector<std::string> reports;

private:
    const testing_support::LogCapture& _log;
};

class AnalyticsTest : public progression_testing::StoreTest {};

TEST_F(AnalyticsTest, EachReportFollowsItsLogLine) {
    engine::ContainerBuilder builder(t.registry);
    builder.RegisterEntryPoint<AnalyticsManager>();
    // The test keeps its own pointer, since the reports are read after the calls.
    auto platform = std::make_shared<RecordingAnalytics>(log);
    builder.RegisterInstance(platform).As<engine::IAnalytics>();
    auto built = builder.Build();
    AnalyticsManager& analytics = built->Resolve<AnalyticsManager>();

    analytics.StartLevel("Level 0");
    analytics.FinishLevel("Level 0", false);
    analytics.FinishLevel("Level 1", true);
    EXPECT_EQ(platform->reports,
              (std::vector<std::string>{"started Level 0 after Level started Level 0",
                                        "finished Level 0 lost 0.000000 after Level finished Level 0, result False",
                                        "finished Level 1 won 0.000000 after Level finished Level 1, result True"}));
}

TEST_F(AnalyticsTest, TheShippedPlatformSendsNothingAndOnlyLogs) {
    Start({std::make_shared<game::AnalyticsManagerInstaller>()});
    Get<AnalyticsManager>().StartLevel("Level 3");
    EXPECT_TRUE(log.Contains("Level started Level 3"));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
