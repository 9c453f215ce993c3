/*
 * Feeds hand-made pointer samples to a touch and checks its measurements together with the order
 * of the events it raises. A touch carries state from one Update to the next, so the samples of a
 * test form a sequence whose order matters. The remaining tests cover the equality of input data
 * and the written form of a pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/base/Type.h"
#include "engine/content/RecordSerializer.h"
#include "game/Registration.h"
#include "game/core/input/InputData.h"
#include "game/core/input/Touch.h"

namespace {

using engine::Vector2;
using game::Pointer;
using game::Touch;

// Watch subscribes this object's address, so a log must not be copied or moved once it watches a
// touch.
struct EventLog {
    std::vector<std::string> events;
    void OnPress(Touch&) { events.emplace_back("press"); }
    void OnHold(Touch&) { events.emplace_back("hold"); }
    void OnRelease(Touch&) { events.emplace_back("release"); }
    void Watch(Touch& touch) {
        touch.Press.Subscribe(this, &EventLog::OnPress);
        touch.Hold.Subscribe(this, &EventLog::OnHold);
        touch.Release.Subscribe(this, &EventLog::OnRelease);
    }
};

Pointer Sample(bool contact, Vector2 position, Vector2 delta = {0, 0}, std::optional<float> pressure = {}) {
    return Pointer{contact, position, delta, pressure};
}

TEST(Touch, MeasuresFromThePressAndKeepsTheReleasePlace) {
    Touch touch;
    EventLog log;
    log.Watch(touch);

    touch.Update(Sample(true, {100, 200}, {0, 0}, 0.5f));
    EXPECT_TRUE(touch.Contact());
    EXPECT_EQ(touch.AbsoluteDelta(), Vector2(0, 0));
    EXPECT_EQ(touch.FinalPosition(), Vector2(100, 200));
    EXPECT_EQ(touch.Pressure(), 0.5f);

    // Holding moves the current position but leaves the final position at the press: 130 - 100 =
    // 30 and 160 - 200 = -40. The earlier pressure is dropped, since this sample has none.
    touch.Update(Sample(true, {130, 160}, {30, -40}));
    EXPECT_EQ(touch.AbsoluteDelta(), Vector2(30, -40));
    EXPECT_EQ(touch.InitPosition(), Vector2(100, 200));
    EXPECT_EQ(touch.CurrentPosition(), Vector2(130, 160));
    EXPECT_EQ(touch.FinalPosition(), Vector2(100, 200));
    EXPECT_EQ(touch.Delta(), Vector2(30, -40));
    EXPECT_EQ(touch.Pressure(), std::nullopt);

    touch.Update(Sample(false, {140, 150}, {10, -10}));
    EXPECT_FALSE(touch.Contact());
    EXPECT_EQ(touch.FinalPosition(), Vector2(140, 150));
    EXPECT_EQ(touch.AbsoluteDelta(), Vector2(40, -50));
    EXPECT_EQ(log.events, (std::vector<std::string>{"press", "hold", "release"}));
}

TEST(Touch, ReleasesOnEverySampleWithoutContactMeasuringFromTheLastPress) {
    Touch touch;
    EventLog log;
    log.Watch(touch);
    // Never pressed: measured from the origin.
    touch.Update(Sample(false, {30, 40}));
    EXPECT_EQ(touch.AbsoluteDelta(), Vector2(30, 40));
    EXPECT_EQ(touch.FinalPosition(), Vector2(30, 40));

    touch.Update(Sample(true, {10, 10}));
    touch.Update(Sample(false, {12, 10}));
    touch.Update(Sample(false, {20, 30}));
    // Both releases measure from the press at (10, 10); the second gives 20 - 10 = 10 and 30 - 10
    // = 20, so the first release has not moved the starting point.
    EXPECT_EQ(touch.AbsoluteDelta(), Vector2(10, 20));
    EXPECT_EQ(touch.InitPosition(), Vector2(10, 10));
    EXPECT_EQ(log.events, (std::vector<std::string>{"release", "press", "release", "release"}));
}

TEST(InputData, EqualsEveryOtherInputDataWhateverItHolds) {
    const game::InputData a(Sample(true, {1, 2}), std::make_shared<Touch>(), nullptr);
    const game::InputData b(Sample(false, {5, 6}), nullptr, nullptr);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    // Equal objects must have equal hashes, and since a and b compare equal despite different
    // contents, the hash cannot depend on what is held.
    EXPECT_EQ(std::hash<game::InputData>{}(a), std::hash<game::InputData>{}(game::InputData()));
    EXPECT_EQ(a.Hash(), std::hash<std::string_view>{}("InputData"));

    struct OtherData : game::IData {};
    const OtherData other;
    EXPECT_FALSE(a.Equals(other));
}

TEST(Pointer, IsWrittenUnderItsFieldNamesAndReadBack) {
    engine::ClassRegistry registry;
    engine::RegisterEngineClasses(registry);  // the bases of the pointer targets and of the installer
    game::RegisterInputClasses(registry);
    const engine::RecordSerializer records(registry, {.typeNames = false, .assembly = ""});
    // These numbers are exact in binary, so the text and the round trip can be compared without a
    // tolerance.
    const Pointer sample = Sample(true, {1.5f, 2}, {-3, 4}, 0.25f);
    const std::string text = records.Write(sample);
    EXPECT_EQ(text, R"({"Contact":true,"Position":[1.5,2.0],"Delta":[-3.0,4.0],"Pressure":0.25})");
    EXPECT_EQ(records.Read<Pointer>(text), sample);
    EXPECT_EQ(records.Read<Pointer>(R"({"Contact":false,"Position":[0,0],"Delta":[0,0],"Pressure":null})"), Pointer{});
}

}  // namespace
