// The HUD's layout at the three screen shapes it must serve (16:9, 4:3 and 20:9): with every part that can show at
// once shown, each control lies inside the screen with a margin, is large enough to hit, and overlaps no other. The
// loading and end screens keep their parts apart and inside the screen, and the end screens' button large enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"
#include "game/ui/ShippedHud.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/JoystickController.h"
#include "game/ui/hud/LevelScreens.h"
#include "game/ui/hud/TutorialScreen.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

// A rectangle in the canvas's reference units (the canvas is laid out for a height of 1080).
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

constexpr float EdgeMargin = 24;
constexpr float SmallestTarget = 120;

class HudLayout : public testing_support::ShippedHud, public ::testing::WithParamInterface<ScreenSize> {
protected:
    HudLayout() : ShippedHud(GetParam().width, GetParam().height) {}

    float Units() const { return static_cast<float>(GetParam().height) / 1080.0f; }
    float Width() const { return static_cast<float>(GetParam().width) / Units(); }

    static engine::SceneObject& Part(engine::SceneObject& root, const std::string& path) {
        engine::SceneObject* object = &root;
        std::string::size_type start = 0;
        while (object && start <= path.size()) {
            const std::string::size_type end = std::min(path.find('/', start), path.size());
            object = object->FindChild(path.substr(start, end - start));
            start = end + 1;
        }
        if (!object) throw std::invalid_argument("no part " + path);
        return *object;
    }
    Box BoxOf(engine::SceneObject& object) const {
        const auto corners = object.GetComponent<engine::ui::RectTransform>()->WorldCorners();
        return {corners[0].x / Units(), corners[0].y / Units(), corners[2].x / Units(), corners[2].y / Units()};
    }
    void ExpectInsideWithMargin(const std::string& name, const Box& box) const {
        // Screen pixels back to units leave a rounding of a hundredth.
        constexpr float Rounding = 0.01f;
        EXPECT_GE(box.left, EdgeMargin - Rounding) << name;
        EXPECT_GE(box.bottom, EdgeMargin - Rounding) << name;
        EXPECT_LE(box.right, Width() - EdgeMargin + Rounding) << name;
        EXPECT_LE(box.top, 1080 - EdgeMargin + Rounding) << name;
    }
};

TEST_P(HudLayout, EveryControlIsInsideLargeEnoughAndClearOfTheOthers) {
    const engine::Ref<game::TutorialScreen> tutorial = Show<game::TutorialScreen>(5);
    const engine::Ref<game::InGameScreen> screen = Show<game::InGameScreen>(5);
    game.Run(0.5);
    engine::SceneObject& root = screen->Object();
    // Everything that can show at the same time: the aim is off, a reload runs, the indicator is up, a banner shows.
    for (const char* shown :
         {"Controls/ReloadRightHandTimer", "Controls/SwitchTimer", "Controls/SwitchIndicator", "MissionCounter"})
        Part(root, shown).SetActive(true);
    screen->SetMissionText("DESTROY THE CONVOY");
    tutorial->TutorMotion(true);
    tutorial->TutorAim(true);
    game.Run(0.5);

    struct Region {
        std::string name;
        Box box;
    };
    std::vector<Region> regions;
    for (const char* name : {"MissionCounter", "MissionBanner", "Weapon", "Controls/ReloadRightHandTimer",
                             "Controls/AimButton", "Controls/SwitchTimer", "Controls/SwitchIndicator"})
        regions.push_back({name, BoxOf(Part(root, name))});
    for (const char* name : {"MotionHint", "AimHint"}) regions.push_back({name, BoxOf(Part(tutorial->Object(), name))});

    for (const Region& region : regions) ExpectInsideWithMargin(region.name, region.box);
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (std::size_t j = i + 1; j < regions.size(); ++j)
            EXPECT_FALSE(regions[i].box.Overlaps(regions[j].box)) << regions[i].name << " and " << regions[j].name;

    for (const char* button :
         {"Controls/AimButton", "Controls/ReloadRightHand", "Controls/ReloadLeftHand", "Controls/SwitchWeapon"}) {
        engine::SceneObject& part = Part(root, button);
        part.SetActive(true);
        const Box box = BoxOf(part);
        EXPECT_GE(box.right - box.left, SmallestTarget) << button;
        EXPECT_GE(box.top - box.bottom, SmallestTarget) << button;
    }
    // The joystick takes the left half inside the margin; the right thumb's controls stay off it.
    const engine::Ref<game::JoystickController> joystick = Show<game::JoystickController>(1);
    game.Step();
    const Box area = BoxOf(Part(joystick->Object(), "Area"));
    ExpectInsideWithMargin("the joystick's area", area);
    EXPECT_NEAR(area.right, Width() / 2, 0.5f);
    for (const char* control : {"Controls/ReloadRightHandTimer", "Controls/SwitchIndicator"})
        EXPECT_GT(BoxOf(Part(root, control)).left, area.right) << control;
}

TEST_P(HudLayout, TheLoadingAndEndScreensKeepTheirPartsApartInsideTheScreen) {
    const auto check = [&](engine::SceneObject& root, const std::vector<std::string>& parts, const char* button) {
        std::vector<Box> boxes;
        for (const std::string& name : parts) {
            boxes.push_back(BoxOf(Part(root, name)));
            ExpectInsideWithMargin(name, boxes.back());
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << parts[i] << " and " << parts[j];
        if (!button) return;
        const Box box = BoxOf(Part(root, button));
        EXPECT_GE(box.right - box.left, SmallestTarget) << button;
        EXPECT_GE(box.top - box.bottom, SmallestTarget) << button;
    };
    const engine::Ref<game::LoadingScreen> loading = Show<game::LoadingScreen>(10);
    const engine::Ref<game::WinScreen> win = Show<game::WinScreen>(5);
    const engine::Ref<game::LoseScreen> lose = Show<game::LoseScreen>(5);
    game.Run(0.5);
    check(loading->Object(), {"Title", "Bar", "Hint"}, nullptr);
    for (engine::SceneObject* end : {&win->Object(), &lose->Object()})
        check(*end, {"Panel/Emblem", "Panel/Title", "Panel/Pay/Coin", "Panel/Pay/Amount", "Panel/Continue"},
              "Panel/Continue");
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, HudLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
