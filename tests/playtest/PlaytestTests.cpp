// The automatic player's own parts: its percentiles, its JSON line, and the watches that stop a play gone wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameEngine.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "playtest/Attempt.h"
#include "playtest/Driver.h"
#include "playtest/Measures.h"

namespace {

TEST(Measures, TakesTheNearestRankPercentile) {
    struct Case {
        std::vector<double> values;
        double fraction;
        double expected;
    };
    const std::vector<Case> cases = {
        {{}, 0.5, 0},
        {{7}, 0.99, 7},
        {{4, 1, 3, 2}, 0.5, 2},
        {{5, 1, 4, 2, 3}, 0.5, 3},
        // One slow frame in a hundred is the 99th percentile; in two hundred it is not.
        {std::vector<double>(99, 1.0), 0.99, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(playtest::Measures::Percentile(c.values, c.fraction), c.expected);

    std::vector<double> frames(199, 1.0);
    frames.push_back(50);
    EXPECT_EQ(playtest::Measures::Percentile(frames, 0.99), 1);
    frames.push_back(60);
    frames.push_back(70);
    EXPECT_EQ(playtest::Measures::Percentile(frames, 0.99), 50);
}

TEST(Attempt, WritesOneLineWithTheDrawingFiguresOnlyWhenDrawn) {
    playtest::Attempt attempt{.level = 2, .won = true, .kills = 5, .money = 120, .gameSeconds = 61.234567};
    const std::string plain = playtest::JsonLine(attempt);
    EXPECT_EQ(plain.find('\n'), std::string::npos);
    const auto line = nlohmann::json::parse(plain);
    EXPECT_EQ(line["level"], 2);
    EXPECT_EQ(line["won"], true);
    EXPECT_EQ(line["money"], 120);
    EXPECT_DOUBLE_EQ(line["game_seconds"].get<double>(), 61.23);
    EXPECT_FALSE(line.contains("draw_ms_median"));

    attempt.drawn = true;
    attempt.drawCallsMax = 40;
    const auto drawn = nlohmann::json::parse(playtest::JsonLine(attempt));
    EXPECT_EQ(drawn["draw_calls_max"], 40);
    EXPECT_TRUE(drawn.contains("draw_ms_median"));
}

// An engine with nothing booted: the watches alone decide when a wait ends.
class Watches : public ::testing::Test {
protected:
    Watches() { options.content = std::getenv("IRONSTRIDE_CONTENT"); }

    app::Options options;
    app::GameEngine game{options, app::GameEngine::Settings{
                                      .window = false, .audio = {.output = engine::AudioOptions::Output::Loopback}}};
};

TEST_F(Watches, AWaitWithoutProgressStopsAsAStallAfterTheLimit) {
    playtest::Driver driver(game, std::nullopt, 2.0);
    EXPECT_EQ(driver.Run(1.0), playtest::Stop::None);
    EXPECT_EQ(driver.RunUntil([] { return false; }), playtest::Stop::Stalled);
    EXPECT_NEAR(driver.GameSeconds(), 2.0, 0.05);
    EXPECT_NE(driver.StopReason(playtest::Stop::Stalled).find("the start"), std::string::npos);

    // Progress puts the limit off again.
    driver.Progress("a kill");
    EXPECT_EQ(driver.Run(1.5), playtest::Stop::None);
    EXPECT_EQ(driver.RunUntil([] { return false; }), playtest::Stop::Stalled);
    EXPECT_NEAR(driver.GameSeconds(), 4.0, 0.05);
    EXPECT_NE(driver.StopReason(playtest::Stop::Stalled).find("a kill"), std::string::npos);
    // Every frame was timed, none drawn.
    EXPECT_GT(driver.GetMeasures().Frames(), 200);
    EXPECT_EQ(driver.GetMeasures().DrawMedian(), 0);
}

TEST_F(Watches, AnErrorLineInTheLogStopsTheNextWait) {
    playtest::Driver driver(game, std::nullopt, 60.0);
    engine::Log::Warning("a warning is no reason to stop");
    EXPECT_EQ(driver.Run(0.1), playtest::Stop::None);
    engine::Log::Error("the level cannot load");
    EXPECT_EQ(driver.Run(10), playtest::Stop::Error);
    EXPECT_LT(driver.GameSeconds(), 0.2);
    EXPECT_NE(driver.StopReason(playtest::Stop::Error).find("the level cannot load"), std::string::npos);
}

}  // namespace
