#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PointerScene.h"

namespace {

using engine::Vector2;
using input_support::PointerScene;

long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Steps one frame at a time until `line` is logged; returns the number of frames stepped, or -1 after `limit`.
int FramesUntil(PointerScene& s, const std::string& line, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        s.Step();
        if (Count(s.lines, line) > 0) return frame;
    }
    return -1;
}

TEST(Interactable, ClicksWhenReleasedWithinHalfASecondAndFivePixelsOfThePress) {
    struct Case {
        int frames;  // the press lasts frames / 60 s
        Vector2 offset;
        bool click;
    };
    for (const Case& c : {Case{30, {3, 4}, true}, Case{1, {0, -5}, true}, Case{31, {0, 0}, false},
                          Case{2, {0, 5.1f}, false}, Case{45, {40, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames, offset " << c.offset.x << "," << c.offset.y);
        PointerScene s;
        s.Target("A", {0, 0, 10});
        const Vector2 at = s.On({0, 0, 10});
        s.Down(1, at);
        s.Step(c.frames);
        s.Move(1, at + c.offset);
        s.Up(1, at + c.offset);
        s.Step();
        const std::vector<std::string> lines = s.Take();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "A down");
        EXPECT_EQ(Count(lines, "A up"), 1);
        EXPECT_EQ(Count(lines, "A click"), c.click ? 1 : 0);
        EXPECT_EQ(lines.back(), c.click ? "A click" : "A up");
        EXPECT_EQ(Count(lines, "A hold"), 0);
    }
}

TEST(Interactable, HoldsOnceAfterASecondAndTheLongPressIsNoClick) {
    PointerScene s;
    s.Target("A", {0, 0, 10});
    s.Down(1, s.On({0, 0, 10}));
    EXPECT_EQ(FramesUntil(s, "A hold", 120), 60);
    s.Step(120);  // three seconds in all
    s.Up(1, s.On({0, 0, 10}));
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A down", "A hold", "A up"}));

    // The next press starts its own timing.
    s.Down(1, s.On({0, 0, 10}));
    EXPECT_EQ(FramesUntil(s, "A hold", 120), 60);
}

TEST(Interactable, ThresholdsAreAuthoredPerTarget) {
    PointerScene s;
    s.Target("A", {-3, 0, 10});
    s.Target("B", {3, 0, 10}).SetThresholds(50, 2, 0.25f);
    s.Down(1, s.On({-3, 0, 10}));
    s.Down(2, s.On({3, 0, 10}));
    EXPECT_EQ(FramesUntil(s, "B hold", 120), 15);
    EXPECT_EQ(Count(s.lines, "A hold"), 0);
    s.Step(45);
    EXPECT_EQ(Count(s.lines, "A hold"), 1);
    s.Step(30);  // 1.5 s
    s.Move(1, s.On({-3, 0, 10}) + Vector2{40, 0});
    s.Move(2, s.On({3, 0, 10}) + Vector2{40, 0});
    s.Up(1, s.On({-3, 0, 10}) + Vector2{40, 0});
    s.Up(2, s.On({3, 0, 10}) + Vector2{40, 0});
    s.Step();
    // B's click allows two seconds and fifty pixels, so its long press after a hold is still a click.
    const std::vector<std::string> lines = s.Take();
    EXPECT_EQ(Count(lines, "A up"), 1);
    EXPECT_EQ(Count(lines, "A click"), 0);
    EXPECT_EQ(Count(lines, "B up"), 1);
    EXPECT_EQ(Count(lines, "B click"), 1);
}

TEST(Interactable, ThePressTimeGrowsOnlyWhileTheTargetIsInteractableAndRunning) {
    PointerScene s;
    game::Interactable& a = s.Target("A", {0, 0, 10});
    const Vector2 at = s.On({0, 0, 10});
    s.Down(1, at);
    s.Step(15);
    a.SetIsInteractable(false);
    s.Up(1, at);  // ignored: the press stays recorded
    s.Step(30);
    a.SetIsInteractable(true);
    a.SetActive(false);  // an inactive object runs no per-frame step
    s.Step(30);
    a.SetActive(true);
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A down"}));
    EXPECT_EQ(FramesUntil(s, "A hold", 120), 45);

    // An idle target never holds, even with a hold time of nothing.
    game::Interactable& b = s.Target("B", {4, 0, 10});
    b.SetThresholds(5, 0.5f, 0);
    s.Step(10);
    EXPECT_EQ(Count(s.lines, "B hold"), 0);
}

}  // namespace
