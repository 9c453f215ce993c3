// The developer tools over the real engine: the time scale and the physics step, the frame counter and its text,
// the level number of the cheat panel, the force tool's scatter and reset, and the desktop key driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/core/attributes/IAttribute.h"
#include "game/core/attributes/Tags.h"
#include "game/flow/devtools/CheatMenu.h"
#include "game/flow/devtools/DesktopPlayerController.h"
#include "game/flow/devtools/Force.h"
#include "game/flow/devtools/FpsCounter.h"
#include "game/flow/devtools/SetTimeScale.h"
#include "support/ShippedGame.h"

namespace {

using testing_support::ShippedGame;

TEST(SetTimeScale, ScalesThePhysicsStepWithTheGameAndResetsBoth) {
    ShippedGame game;
    auto& tool = game.world.CreateObject("Tools").AddComponent<game::SetTimeScale>();
    const engine::Time& clock = game.world.GetTime();
    // The step is 0.02 times the scale, worked out from the unscaled step and not from the current
    // one: 2 after 0.5 gives 0.04, where doubling the current 0.01 would give 0.02.
    for (const auto& [scale, step] : std::vector<std::pair<float, float>>{{0.5f, 0.01f}, {2, 0.04f}, {1, 0.02f}}) {
        tool.Set(scale);
        EXPECT_FLOAT_EQ(clock.timeScale, scale);
        EXPECT_FLOAT_EQ(clock.fixedDeltaTime, step);
    }
    tool.Set(2);
    tool.ResetTime();
    EXPECT_FLOAT_EQ(clock.timeScale, 1);
    EXPECT_FLOAT_EQ(clock.fixedDeltaTime, 0.02f);
}

TEST(SetTimeScale, AScaleOfZeroPausesTheGameWithoutAStepOfZero) {
    ShippedGame game;
    auto& tool = game.world.CreateObject("Tools").AddComponent<game::SetTimeScale>();
    const engine::Time& clock = game.world.GetTime();
    // Moves the step away from its default first, so that the 0.01 found below is the value kept
    // from here and not a reset to 0.02.
    tool.Set(0.5f);
    for (const float pause : {0.0f, -1.0f}) {
        tool.Set(pause);
        EXPECT_EQ(clock.timeScale, 0);
        // The step keeps its last value: a step of 0 would never use up the frame's time.
        EXPECT_FLOAT_EQ(clock.fixedDeltaTime, 0.01f);
        // With a scale of 0 the frames go on but bring no game time, so neither the physics steps
        // nor the clock may move over these 30 frames.
        const auto steps = game.world.PhysicsStepsRun();
        const double time = clock.time;
        game.Step(30);
        EXPECT_EQ(game.world.PhysicsStepsRun(), steps);
        EXPECT_EQ(clock.time, time);
    }
    tool.Set(1);
    const auto steps = game.world.PhysicsStepsRun();
    game.Step(3);
    EXPECT_GT(game.world.PhysicsStepsRun(), steps);
}

TEST(FpsCounter, ClimbsOverItsRangeToTheSteadyRate) {
    // Frames of 1/64 s, which single precision holds exactly, so that each frame counts 64 (1/60 s reads 59.99...).
    ShippedGame game;
    // The counter averages over a window of 69 frames whose unfilled places count as 0, and cuts
    // the result to a whole number. That is why it climbs: one frame gives 64 / 69 = 0, 35 give
    // 2240 / 69 = 32, 68 give 4352 / 69 = 63, and with 69 the window is full and reads 64.
    auto& counter = game.world.CreateObject("Counter").AddComponent<game::FpsCounter>();
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) game.world.Frame(1.0f / 64);
    };
    frames(1);
    EXPECT_EQ(counter.FPS(), 0);  // 64 / 69, truncated
    frames(34);
    EXPECT_EQ(counter.FPS(), 35 * 64 / 69);
    frames(33);
    EXPECT_EQ(counter.FPS(), 68 * 64 / 69);
    frames(1);
    EXPECT_EQ(counter.FPS(), 64);
    frames(100);
    EXPECT_EQ(counter.FPS(), 64);
}

TEST(FpsCounter, AFrameWithoutTimeCountsAsNoFrames) {
    // A time of zero or below has no rate and gives 0. Otherwise the rate is 1 / time cut to a
    // whole number, so 0.3 gives 3 from 3.33.
    EXPECT_EQ(game::FpsCounter::FramesPerSecond(0), 0);
    EXPECT_EQ(game::FpsCounter::FramesPerSecond(-0.01f), 0);
    EXPECT_EQ(game::FpsCounter::FramesPerSecond(1.0f / 64), 64);
    EXPECT_EQ(game::FpsCounter::FramesPerSecond(0.3f), 3);
    // A rate of 1e30 does not fit an int, and converting such a float is undefined in C++, so the
    // result is held at the largest int.
    EXPECT_EQ(game::FpsCounter::FramesPerSecond(1e-30f), 2147483647);

    // A paused game: every frame has a scaled time of 0.
    ShippedGame game;
    auto& object = game.world.CreateObject("Counter");
    auto& counter = object.AddComponent<game::FpsCounter>();
    counter.frameRange = 0;  // taken as 1
    object.AddComponent<game::SetTimeScale>().Set(0);
    game.Step(3);
    EXPECT_EQ(counter.frameRange, 1);
    EXPECT_EQ(counter.FPS(), 0);
}

TEST(FpsDisplay, ShowsTwoDigitsClampedToTheTable) {
    ShippedGame game;
    // A single digit gets a leading zero, and values outside 0 to 69 take the nearest end, so -3
    // shows 00 and 500 shows 69.
    auto& display = game.world.CreateObject("Display").AddComponent<game::FpsDisplay>();
    for (const auto& [fps, text] : std::vector<std::pair<int, std::string>>{
             {-3, "fps: 00"}, {0, "fps: 00"}, {7, "fps: 07"}, {42, "fps: 42"}, {69, "fps: 69"}, {500, "fps: 69"}})
        EXPECT_EQ(display.TextFor(fps), text) << fps;
}

TEST(CheatMenu, ReadsOnlyWholeNumbersOfTheSixteenBitRange) {
    struct Case {
        std::string text;
        std::optional<std::int16_t> level;
    };
    // Blanks around the number and a single leading sign are accepted, but the rest has to be
    // digits to the end, so "3a", "1.5" and "1 2" give nothing instead of the number they begin
    // with. 32767 and -32768 are the ends of the range; 32768 is refused and not wrapped round to
    // -32768.
    for (const Case& c : std::vector<Case>{{"3", 3},
                                           {" 12 ", 12},
                                           {"+4", 4},
                                           {"-2", -2},
                                           {"32767", 32767},
                                           {"-32768", -32768},
                                           {"32768", std::nullopt},
                                           {"abc", std::nullopt},
                                           {"3a", std::nullopt},
                                           {"1.5", std::nullopt},
                                           {"", std::nullopt},
                                           {"+-1", std::nullopt},
                                           {"1 2", std::nullopt}})
        EXPECT_EQ(game::CheatMenu::ParseLevelNumber(c.text), c.level) << '"' << c.text << '"';
}

// Two boxes under a record, on a floor-less world: the tool at the origin pushes them apart and puts them back.
class ForceTool : public ::testing::Test {
protected:
    ForceTool() {
        auto& root = game.world.CreateObject("Crates");
        record = &root.AddComponent<game::Record>();
        record->SetEnabled(false);
        for (const engine::Vector3 at : {engine::Vector3(2, 1, 0), engine::Vector3(-1, 1, 3)}) {
            auto& crate = game.world.CreateObject("Crate", &root.GetTransform());
            crate.GetTransform().SetPosition(at);
            crate.AddComponent<engine::BoxCollider>();
            auto& body = crate.AddComponent<engine::Rigidbody>();
            // Kinematic and without gravity, the crates stay where they are until the tool frees
            // them, and what moves them afterwards is its push and not a fall.
            body.SetKinematic(true);
            body.SetUseGravity(false);
            bodies.push_back(&body);
        }
        tool = &game.world.CreateObject("Force").AddComponent<game::Force>();
        tool->SetRecord(engine::Ref<game::Record>(record));
        tool->SetForce(50);
        tool->SetTorque({0, 1, 0});
    }

    ShippedGame game;
    game::Record* record = nullptr;
    std::vector<engine::Rigidbody*> bodies;
    game::Force* tool = nullptr;
};

TEST_F(ForceTool, ScattersItsBodiesAwayFromItselfAndPutsThemBack) {
    // The order matters: the first frame remembers poses for the bodies gathered by then, so
    // FindRigidbodies has to come before the step and the push after it.
    tool->FindRigidbodies();
    ASSERT_EQ(tool->AddForceObjects().size(), 2u);
    game.Step();  // the first frame remembers the poses
    tool->AddForceObject();
    EXPECT_TRUE(record->Enabled());
    game.Run(0.5);
    for (auto* body : bodies) {
        EXPECT_FALSE(body->IsKinematic());
        const engine::Vector3 at = body->GetTransform().Position();
        // The tool stands at the origin, so a body pushed away from it ends further from the
        // origin than it began: more than about 2.24 for the first crate and 3.32 for the second.
        EXPECT_GT(glm::length(at),
                  glm::length(body == bodies[0] ? engine::Vector3(2, 1, 0) : engine::Vector3(-1, 1, 3)));
    }
    tool->ResetIt();
    EXPECT_FALSE(record->Enabled());
    game.Run(0.2);
    EXPECT_NEAR(glm::distance(bodies[0]->GetTransform().Position(), engine::Vector3(2, 1, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(bodies[1]->GetTransform().Position(), engine::Vector3(-1, 1, 3)), 0, 1e-4);
    for (auto* body : bodies) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_NEAR(glm::length(body->Velocity()), 0, 1e-5);
    }
}

TEST_F(ForceTool, BodiesGatheredAfterTheFirstFrameAreResetWithoutAPoseToRestore) {
    game.Step();  // nothing gathered yet: nothing remembered
    tool->FindRigidbodies();
    tool->AddForceObject();
    game.Run(0.2);
    tool->ResetIt();  // must not read past the remembered poses
    for (auto* body : bodies) EXPECT_TRUE(body->IsKinematic());
}

// The desktop driver over a bare unit whose commands are taken off again as the device handlers do.
class DesktopDriver : public ::testing::Test {
protected:
    DesktopDriver() {
        auto& object = game.world.CreateObject("Unit");
        unit = &object.AddComponent<game::gameplay::units::Unit>();
        object.AddComponent<game::gameplay::units::PlayerController>().SetAttributable(
            engine::Ref<game::IAttributable>(unit));
        unit->OnAttributeAdded().Subscribe(this, &DesktopDriver::Added);
        game.Step();
    }

public:
    // Notes each command and takes it off the unit at once, inside the callback that reports it.
    // Without that the attribute would still be on the unit at the next press, and the closing
    // check for a leftover would fail. Attributes of other types are ignored.
    void Added(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& attribute) {
        if (std::dynamic_pointer_cast<game::UseEffectAttribute>(attribute)) {
            commands.emplace_back("use");
            unit->RemoveAttribute<game::EffectsTag, game::UseEffectAttribute>();
        } else if (std::dynamic_pointer_cast<game::AlternativeUseEffectAttribute>(attribute)) {
            commands.emplace_back("alternative");
            unit->RemoveAttribute<game::EffectsTag, game::AlternativeUseEffectAttribute>();
        } else if (std::dynamic_pointer_cast<game::RefreshEffectAttribute>(attribute)) {
            commands.emplace_back("refresh");
            unit->RemoveAttribute<game::EffectsTag, game::RefreshEffectAttribute>();
        }
    }

    ShippedGame game;
    game::gameplay::units::Unit* unit = nullptr;
    std::vector<std::string> commands;
};

TEST_F(DesktopDriver, ButtonsAndRGiveTheirCommandsInOrderOnceAPress) {
    // Queued in the reverse of the expected order: the driver gives its commands in an order of
    // its own, the left button's "use" first, and not in that of the events within the frame.
    game.input.Queue(engine::KeyEvent{engine::Key::R, true});
    game.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Right, true});
    game.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    game.Step();
    EXPECT_EQ(commands, (std::vector<std::string>{"use", "alternative", "refresh"}));

    // Held: nothing more. Released and pressed again: once more.
    game.Step(10);
    EXPECT_EQ(commands.size(), 3u);
    // The release gets a frame of its own, so that the next press is seen as a new one.
    game.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, false});
    game.Step();
    game.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    game.Step();
    EXPECT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands.back(), "use");
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_FALSE((unit->ContainAttribute<game::EffectsTag, game::UseEffectAttribute>()));
}

}  // namespace
