// The automatic player's own parts: its percentiles, its JSON line, and the watches that stop a play gone wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "app/Boot.h"
#include "app/GameEngine.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/flow/joystick/Joystick.h"
#include "game/flow/level/TutorialController.h"
#include "game/ui/hud/InGameScreen.h"
#include "playtest/Attempt.h"
#include "playtest/Driver.h"
#include "playtest/Fight.h"
#include "playtest/Measures.h"
#include "playtest/NavigationTallies.h"
#include "playtest/Screens.h"
#include "support/NavigationFields.h"
#include "support/ShippedContent.h"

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
    playtest::Attempt attempt{.level = 2,
                              .won = true,
                              .kills = 5,
                              .money = 120,
                              .gameSeconds = 61.234567,
                              .weaponsFired = {"Cannon", "MachineGun"}};
    const std::string plain = playtest::JsonLine(attempt);
    EXPECT_EQ(plain.find('\n'), std::string::npos);
    const auto line = nlohmann::json::parse(plain);
    EXPECT_EQ(line["level"], 2);
    EXPECT_EQ(line["won"], true);
    EXPECT_EQ(line["money"], 120);
    EXPECT_DOUBLE_EQ(line["game_seconds"].get<double>(), 61.23);
    EXPECT_EQ(line["weapons_fired"], nlohmann::json({"Cannon", "MachineGun"}));
    EXPECT_FALSE(line.contains("draw_ms_median"));
    EXPECT_EQ(line["errors"], 0);
    EXPECT_FALSE(line.contains("draw_ms_p99"));

    attempt.drawn = true;
    attempt.drawMsMedian = 18.444;
    attempt.drawMsP99 = 31.256;
    attempt.drawCallsMax = 40;
    const auto drawn = nlohmann::json::parse(playtest::JsonLine(attempt));
    EXPECT_EQ(drawn["draw_calls_max"], 40);
    EXPECT_DOUBLE_EQ(drawn["draw_ms_median"].get<double>(), 18.44);
    EXPECT_DOUBLE_EQ(drawn["draw_ms_p99"].get<double>(), 31.26);

    // The tallies' counts follow the figures, in their order.
    attempt.counts["pointer_frames"] = 12;
    attempt.counts["effects"] = {{"HitFlesh", 3}};
    const auto counted = nlohmann::ordered_json::parse(playtest::JsonLine(attempt));
    EXPECT_EQ(counted["pointer_frames"], 12);
    EXPECT_EQ(counted["effects"]["HitFlesh"], 3);
    EXPECT_EQ(std::prev(counted.end()).key(), "effects");
}

// An engine over the shipped content with a saves folder of its own; nothing is booted unless a test boots it.
class PlaytestEngine : public ::testing::Test {
protected:
    static app::Options MakeOptions() {
        app::Options options;
        options.content = testing_support::ShippedContent();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        options.saves = std::filesystem::temp_directory_path() / ("ironstride-playtest-" + std::string(test->name()));
        std::filesystem::remove_all(options.saves);
        std::filesystem::create_directories(options.saves);
        return options;
    }
    ~PlaytestEngine() override { std::filesystem::remove_all(options.saves); }

    app::Options options = MakeOptions();
    app::GameEngine game{options, app::GameEngine::Settings{
                                      .window = false, .audio = {.output = engine::AudioOptions::Output::Loopback}}};
};
class Watches : public PlaytestEngine {};
class Fight : public PlaytestEngine {};
class Tallies : public PlaytestEngine {};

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

TEST_F(Watches, AnExpectedErrorLineIsCountedAndDoesNotStopTheWaitButAnyOtherStillDoes) {
    playtest::Driver driver(game, std::nullopt, 60.0);
    driver.ExpectErrors({"cannot be read", "Cannot save"});
    engine::Log::Error("the saved record \"Levels\" cannot be read (cut short)");
    engine::Log::Error("Cannot save \"Body\": no room");
    EXPECT_EQ(driver.Run(0.1), playtest::Stop::None);
    EXPECT_EQ(driver.ExpectedErrors(), 2);
    engine::Log::Error("the level cannot load");
    EXPECT_EQ(driver.Run(10), playtest::Stop::Error);
    EXPECT_EQ(driver.ExpectedErrors(), 2);
    EXPECT_NE(driver.StopReason(playtest::Stop::Error).find("the level cannot load"), std::string::npos);
}

// The shipped level with a player's body and one enemy put in by the test: the fight's fingers must reach the
// joystick and the aim button through the whole input path.
TEST_F(Fight, WalksTowardsAFarEnemyWithTheJoystickAndAimsAtANearOne) {
    playtest::Driver driver(game, std::nullopt, 60.0);
    ASSERT_TRUE(app::Boot(game.catalogue, options));
    ASSERT_EQ(driver.RunUntil([&] { return playtest::screens::StartButton(driver) != nullptr; }), playtest::Stop::None);
    driver.Tap(playtest::Driver::Centre(*playtest::screens::StartButton(driver)));
    ASSERT_EQ(driver.RunUntil([&] { return playtest::screens::InGameShown(driver); }), playtest::Stop::None);

    engine::SceneObject& body = game.world.CreateObject("Body");
    body.AddComponent<game::Player>();
    engine::SceneObject& foe = game.world.CreateObject("Foe");
    foe.AddComponent<game::Enemy>();
    foe.GetTransform().SetPosition({0, 0, 30});

    auto* joystick = driver.Find<game::Joystick>();
    ASSERT_TRUE(joystick);
    playtest::Fight fight(driver, false, "test");
    for (int i = 0; i < 30; ++i) {
        fight.Step();
        driver.Frame();
    }
    // The view looks down +z, where the enemy is: the stick is pushed up the screen.
    EXPECT_GT(joystick->Direction().y, 0.9f);
    EXPECT_NEAR(joystick->Direction().x, 0.0f, 0.1f);

    foe.GetTransform().SetPosition({0, 0, 10});
    // The first level is the tutorial: the body put in here walks nowhere, so its aim step is called for it.
    if (auto* tutorial = driver.Find<game::TutorialController>()) tutorial->NextStep();
    auto* screen = driver.Find<game::InGameScreen>();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 120 && !screen->IsAiming(); ++i) {
        fight.Step();
        driver.Frame();
    }
    EXPECT_EQ(joystick->Direction(), engine::Vector2(0));
    EXPECT_TRUE(screen->IsAiming());
    fight.Release();
    driver.Run(0.1);
    EXPECT_FALSE(screen->IsAiming());
    EXPECT_FALSE(driver.HasError());
}

// The shipped tutorial forgives a new player: a walker that walks into its first fight and stands there without
// firing still lives 30 s after the fight has begun, though it is hit.
TEST_F(Fight, TheTutorialsFirstFightSparesAWalkerThatStandsWithoutFiringFor30Seconds) {
    playtest::Driver driver(game, std::nullopt, 120.0);
    ASSERT_TRUE(app::Boot(game.catalogue, options));
    ASSERT_EQ(driver.RunUntil([&] { return playtest::screens::StartButton(driver) != nullptr; }), playtest::Stop::None);
    driver.Tap(playtest::Driver::Centre(*playtest::screens::StartButton(driver)));
    ASSERT_EQ(driver.RunUntil([&] { return playtest::screens::InGameShown(driver); }), playtest::Stop::None);
    ASSERT_EQ(playtest::screens::CurrentLevel(driver), 1);

    playtest::Fight fight(driver, true, "test");
    const auto shown = [&] {
        const std::optional<engine::Vector3> at = playtest::screens::PlayerPosition(driver);
        const auto nearest = at ? playtest::screens::NearestEnemy(driver, *at) : std::nullopt;
        return nearest && nearest->shown;
    };
    for (int i = 0; i < 60 * 60 && !shown(); ++i) {
        fight.Step();
        driver.Frame();
    }
    ASSERT_TRUE(shown());
    const std::optional<float> before = playtest::screens::PlayerHealth(driver);
    ASSERT_TRUE(before);
    for (int i = 0; i < 30 * 60; ++i) {
        fight.Step();
        driver.Frame();
    }
    const std::optional<float> after = playtest::screens::PlayerHealth(driver);
    ASSERT_TRUE(after);
    EXPECT_GT(*after, 0);
    EXPECT_LT(*after, *before);
    EXPECT_EQ(playtest::screens::Kills(driver), 0);
    EXPECT_FALSE(driver.HasError());
}

// Agents on the world's own navigation: one held on its path stands still and is counted once, however long it
// stands; one that walks all the way, or is let go before the limit, is not; a new attempt counts afresh.
TEST_F(Tallies, AnAgentHoldingAPathThatMovesLessThanATenthForThreeSecondsIsOneStalledAgent) {
    playtest::Driver driver(game, std::nullopt, 60.0);
    auto& stalled = driver.AddTally<playtest::StalledAgentsTally>();
    engine::NavMeshInput ground;
    testing_support::fields::AddGround(ground, 40);
    ASSERT_TRUE(game.navigation.Bake(ground));
    const auto agent = [&](const char* name, engine::Vector3 at) -> engine::NavMeshAgent& {
        engine::SceneObject& object = game.world.CreateObject(name);
        object.GetTransform().SetPosition(at);
        auto& added = object.AddComponent<engine::NavMeshAgent>();
        EXPECT_TRUE(added.SetDestination(at + engine::Vector3(15, 0, 0)));
        return added;
    };
    const auto count = [&] {
        nlohmann::ordered_json line;
        stalled.Write(line);
        return line["stalled_agents"].get<int>();
    };
    agent("walker", {-10, 0, -5});
    engine::NavMeshAgent& held = agent("held", {-10, 0, 0});
    engine::NavMeshAgent& paused = agent("paused", {-10, 0, 5});
    held.SetStopped(true);
    paused.SetStopped(true);
    EXPECT_EQ(driver.Run(2.5), playtest::Stop::None);
    EXPECT_EQ(count(), 0);
    paused.SetStopped(false);
    EXPECT_EQ(driver.Run(0.6), playtest::Stop::None);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(driver.Run(5), playtest::Stop::None);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(held.HasPath());

    driver.ClearTallies();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(driver.Run(3.1), playtest::Stop::None);
    EXPECT_EQ(count(), 1);
}

// How deep a body stands in an obstacle: a walker's upright capsule and a car's box against a crate turned 30 degrees.
TEST_F(Tallies, AnOverlapIsHowFarTheBodyWouldHaveToPartFromTheObstacle) {
    engine::SceneObject& crate = game.world.CreateObject("crate");
    crate.GetTransform().SetPosition({0, 0.6f, 0});
    crate.GetTransform().SetRotation(engine::Maths::FromEuler({0, 30, 0}));
    crate.AddComponent<engine::BoxCollider>().SetSize({1.2f, 1.2f, 1.2f});
    const auto overlap = [&](const engine::Collider& body, const engine::Vector3& alongFace) {
        // Out from the middle of the crate's face, which looks along its own x.
        body.GetTransform().SetPosition(crate.GetTransform().Right() * alongFace.x +
                                        engine::Vector3(0, alongFace.y, 0));
        return playtest::ClippedFramesTally::Overlap(body, *crate.GetComponent<engine::BoxCollider>());
    };
    engine::SceneObject& walker = game.world.CreateObject("walker");
    auto& capsule = walker.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.6f);
    capsule.SetHeight(2.3f);
    capsule.SetCenter({0, 1.15f, 0});
    engine::SceneObject& car = game.world.CreateObject("car");
    auto& box = car.AddComponent<engine::BoxCollider>();
    box.SetSize({2, 1.7f, 4});
    box.SetCenter({0, 0.9f, 0});
    car.GetTransform().SetRotation(engine::Maths::FromEuler({0, 30, 0}));
    struct Case {
        const engine::Collider* body;
        float out;  // from the crate's middle to the body's, along the crate's x
        float height;
        float overlap;
    };
    const std::vector<Case> cases = {
        {&capsule, 1.5f, 0, 0}, {&capsule, 1.1f, 0, 0.1f}, {&capsule, 0.8f, 0, 0.4f}, {&capsule, 1.1f, 1.3f, 0},
        {&box, 1.7f, 0, 0},     {&box, 1.3f, 0, 0.3f},     {&box, 1.3f, 1.1f, 0.05f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(overlap(*c.body, {c.out, c.height, 0}), c.overlap, 1e-3f)
            << c.body->Object().Name() << " at " << c.out << ", " << c.height;
}

// Counted from the units that walk on the mesh, alive: a frame counts once however many bodies clip.
TEST_F(Tallies, AFrameInWhichAWalkingUnitStandsAFifthOfAMetreInAStaticColliderIsClipped) {
    playtest::Driver driver(game, std::nullopt, 60.0);
    auto& clipped = driver.AddTally<playtest::ClippedFramesTally>();
    engine::NavMeshInput ground;
    testing_support::fields::AddGround(ground, 40);
    ASSERT_TRUE(game.navigation.Bake(ground));
    engine::SceneObject& crate = game.world.CreateObject("crate");
    crate.GetTransform().SetPosition({0, 0.6f, 0});
    crate.AddComponent<engine::BoxCollider>().SetSize({1.2f, 1.2f, 1.2f});
    const auto unit = [&](const char* name, float x) -> game::units::Unit& {
        engine::SceneObject& object = game.world.CreateObject(name);
        object.GetTransform().SetPosition({x, 0, 0});
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        object.AddComponent<engine::NavMeshAgent>().SetRadius(0.35f);
        return object.AddComponent<game::Enemy>();
    };
    const auto count = [&] {
        nlohmann::ordered_json line;
        clipped.Write(line);
        return line["clipped_frames"].get<int>();
    };
    game::units::Unit& near = unit("near", 0.6f + 0.35f - 0.15f);
    game::units::Unit& deep = unit("deep", -(0.6f + 0.35f - 0.3f));
    EXPECT_EQ(driver.Run(0.1), playtest::Stop::None);
    EXPECT_EQ(count(), 6);
    deep.AddAttribute<game::EffectsTag, game::DeathEffectAttribute>();
    driver.ClearTallies();
    EXPECT_EQ(driver.Run(0.1), playtest::Stop::None);
    EXPECT_EQ(count(), 0);
    near.GetTransform().SetPosition({0.6f + 0.35f - 0.25f, 0, 0});
    EXPECT_EQ(driver.Run(0.1), playtest::Stop::None);
    EXPECT_EQ(count(), 6);
}

}  // namespace
