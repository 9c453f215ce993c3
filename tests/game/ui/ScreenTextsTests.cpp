// Every text of every screen, drawn as the screen draws it at the phone shapes the game must serve and holding the
// longest values the game can put in it (mission 99, money 999,999, a magazine of 100/100, the longest item name and
// mission text, every upgrade step): its drawn block lies within its own rectangle and on the screen, and a text
// that holds no line break is drawn on one line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "game/flow/devtools/CheatMenu.h"
#include "game/flow/level/LevelBehaviors.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/ShippedHud.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/LevelScreens.h"
#include "game/ui/hud/TutorialScreen.h"
#include "game/ui/workshop/WeaponPanel.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

// The largest numbers the game shows: level 100 is "MISSION 99".
constexpr int LastLevel = 100;
constexpr int MostMoney = 999'999;
constexpr int LargestMagazine = 100;
// The longest mission texts that the levels and their end set.
const std::vector<std::string> MissionTexts = {"CLEAR THE ROAD TO THE WELL", "STORM THE SUMMIT BASE",
                                               game::MissionComplete::Complete};
const std::vector<std::string> Items = {"Cannon",    "MachineGun", "RocketLauncher", "RailGun",
                                        "BodyLight", "BodyMedium", "BodyHeavy"};

std::string PathOf(const engine::SceneObject& object, const engine::SceneObject& root) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t && &t->Object() != &root; t = t->Parent())
        path = t->Object().Name() + "/" + path;
    return path;
}

// What the canvas groups above it leave of an object's alpha: 0 for a part faded out or slid away.
float GroupAlpha(const engine::SceneObject& object) {
    float alpha = 1;
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (const auto* group = t->Object().GetComponent<engine::ui::CanvasGroup>(); group && group->Enabled()) {
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups()) break;
        }
    return alpha;
}

// Lays the screens out and draws them as a frame does, then checks every text that shows under root.
void ExpectTextsFit(testing_support::ShippedGame& game, const engine::SceneObject& root, const std::string& when) {
    game.ui.BuildDrawList();
    const engine::Screen& screen = game.world.GetScreen();
    int checked = 0;
    for (const engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->Enabled() || text->GetText().empty() || GroupAlpha(text->Object()) <= 0) continue;
        ++checked;
        const std::string what = PathOf(text->Object(), root) + " \"" + text->GetText() + "\" " + when;
        // The drawn block and the rectangle, left, bottom, right and top.
        const auto describe = [](const engine::ui::Rect& r) {
            return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ", " + std::to_string(r.Max().x) +
                   ", " + std::to_string(r.Max().y) + ")";
        };
        const engine::ui::RectTransform& rect = text->GetRectTransform();
        const engine::ui::Rect box = rect.GetRect();
        const engine::ui::Rect block = text->DrawnBlock();
        SCOPED_TRACE(describe(block) + " in " + describe(box));
        // A pixel of rounding, in the rectangle's units.
        const auto corners = rect.WorldCorners();
        const float pixel = box.size.x > 0 ? box.size.x / std::abs(corners[2].x - corners[0].x) : 1;
        EXPECT_GE(block.min.x, box.min.x - pixel) << what;
        EXPECT_GE(block.min.y, box.min.y - pixel) << what;
        EXPECT_LE(block.Max().x, box.Max().x + pixel) << what;
        EXPECT_LE(block.Max().y, box.Max().y + pixel) << what;
        if (text->GetText().find('\n') == std::string::npos) EXPECT_EQ(text->DrawnLineCount(), 1) << what;

        const engine::Matrix4 toScreen = rect.LocalToCanvasWorld();
        for (const engine::Vector2 at : {block.min, block.Max()}) {
            const engine::Vector4 point = toScreen * engine::Vector4(at, 0, 1);
            EXPECT_GE(point.x, -1) << what;
            EXPECT_GE(point.y, -1) << what;
            EXPECT_LE(point.x, static_cast<float>(screen.width) + 1) << what;
            EXPECT_LE(point.y, static_cast<float>(screen.height) + 1) << what;
        }
    }
    EXPECT_GT(checked, 0) << when;
}

engine::SceneObject& At(engine::SceneObject& root, const std::string& path) {
    engine::Transform* found = root.GetTransform().Find(path);
    if (!found) throw std::invalid_argument("no part " + path);
    return found->Object();
}

class ScreenTexts : public testing_support::ShippedHud, public ::testing::WithParamInterface<ScreenSize> {
protected:
    ScreenTexts() : ShippedHud(GetParam().width, GetParam().height) {}

    void ExpectTextsFit(const engine::SceneObject& root, const std::string& when) {
        ::ExpectTextsFit(game, root, when);
    }
    template <class T>
    T& Get() {
        return game.Find<game::GameScope>()->GetResolver().Resolve<T>();
    }
    void RichestPlayer() {
        levels->SelectLevel(LastLevel);
        auto& inventory = Get<game::InventoryManager>();
        inventory.AddItem("Money", MostMoney - inventory.GetItem("Money")->AmountValue());
        for (const std::string& item : Items)
            if (!inventory.ContainsItem(item)) inventory.AddItem(item, 1);
        database->Provide("LeftHand", "MachineGun");
        database->Provide("Body", "BodyLight");
    }
};

TEST_P(ScreenTexts, TheInGameScreenFitsTheLastMissionAndTheFullestMagazine) {
    RichestPlayer();
    const engine::Ref<game::TutorialScreen> tutorial = Show<game::TutorialScreen>(5);
    const engine::Ref<game::InGameScreen> screen = Show<game::InGameScreen>(5);
    game.Run(0.5);
    engine::SceneObject& root = screen->Object();
    screen->SetAmmoCounters(LargestMagazine, LargestMagazine);
    for (const char* shown : {"Crosshair", "MissionCounter", "Controls/ReloadIndicator", "Controls/ReloadLeftHand"})
        At(root, shown).SetActive(true);
    screen->WeaponRelease(true);
    ASSERT_TRUE(At(root, "ReleaseToShoot").ActiveSelf());
    tutorial->TutorMotion(true);
    tutorial->TutorAim(true);
    ASSERT_EQ(At(root, "MissionCounter/Text").GetComponent<engine::ui::Text>()->GetText(), "MISSION 99");
    for (const std::string& mission : MissionTexts) {
        screen->SetMissionText(mission);
        game.Run(0.5);
        ExpectTextsFit(root, "with the banner " + mission);
    }
    ExpectTextsFit(tutorial->Object(), "");
}

TEST_P(ScreenTexts, TheWorkshopFitsTheLastMissionTheMostMoneyEveryItemAndEveryStep) {
    RichestPlayer();
    const engine::Ref<game::WorkshopScreen> screen = Show<game::WorkshopScreen>(5);
    game.Run(0.5);
    engine::SceneObject& root = screen->Object();
    ASSERT_EQ(At(root, "MissionCounter/Text").GetComponent<engine::ui::Text>()->GetText(), "MISSION 99");
    for (const std::string& mission : MissionTexts) {
        screen->SetMissionText(mission);
        game.Run(0.5);
        ExpectTextsFit(root, "with the banner " + mission);
    }

    screen->OpenWorkshop();
    game.Run(0.5);
    auto& upgrades = Get<game::UpgradeManager>();
    auto& inventory = Get<game::InventoryManager>();
    for (const std::string& item : Items) {
        const bool weapon = item.find("Body") != 0;
        const auto data = Get<game::ItemsManager>().GetItemData(item);
        ASSERT_TRUE(data) << item;
        // Every step from the first to the last, each with the most money left that the game shows.
        for (int step = 0;; ++step) {
            inventory.AddItem("Money", MostMoney - inventory.GetItem("Money")->AmountValue());
            root.GetTransform()
                .Find("Workshop/WeaponPanel")
                ->Object()
                .GetComponent<game::WeaponPanel>()
                ->Set(data, weapon, weapon ? "RightHand" : "Body");
            At(root, "Workshop/WeaponPanel").SetActive(true);
            game.Step();
            ExpectTextsFit(root, item + " at step " + std::to_string(step));
            if (!upgrades.TryUpgrade(item)) break;
        }
        screen->GetNewItem(data);
        game.Step();
        ExpectTextsFit(root, "announcing " + item);
        // What the pop-up's button does.
        screen->EnableDisabledObjects();
        At(root, "UnlockItem").SetActive(false);
    }
    // Both item lists.
    for (const char* slot : {"RightHand", "Body"}) {
        screen->OpenWeaponPanel(slot);
        root.GetTransform().Find("Workshop/WeaponPanel")->Object().GetComponent<game::WeaponPanel>()->OpenItemsPanel();
        game.Run(0.3);
        ExpectTextsFit(root, std::string("with the list of ") + slot);
    }
}

TEST_P(ScreenTexts, TheLoadingAndEndScreensFitTheMostMoney) {
    const engine::Ref<game::LoadingScreen> loading = Show<game::LoadingScreen>(10);
    const engine::Ref<game::WinScreen> win = Show<game::WinScreen>(10);
    const engine::Ref<game::LoseScreen> lose = Show<game::LoseScreen>(10);
    win->SetMoney(MostMoney);
    lose->SetMoney(MostMoney);
    game.Run(0.5);
    ExpectTextsFit(loading->Object(), "loading");
    ExpectTextsFit(win->Object(), "won");
    ExpectTextsFit(lose->Object(), "lost");
}

// The developer boot as the program starts it, with its tools over the first level.
class DeveloperTexts : public ::testing::TestWithParam<ScreenSize> {
protected:
    testing_support::ShippedGame game{GetParam().width, GetParam().height};
};

TEST_P(DeveloperTexts, TheDeveloperToolsFitTheLongestLevelNumber) {
    game.Play("developer");
    ASSERT_TRUE(game.RunUntil([&] { return game.Find<game::CheatMenu>(true) != nullptr; }, 20));
    engine::SceneObject& tools = game.Find<game::CheatMenu>(true)->Object();
    At(tools, "Panel").SetActive(true);
    // As many digits as the field takes.
    At(tools, "Panel/LevelField").GetComponent<engine::ui::TextField>()->SetText("999999");
    game.Run(0.5);
    ExpectTextsFit(game, tools, "with the panel open");
}

const auto Shapes =
    ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1600, 720}, ScreenSize{2400, 1080}, ScreenSize{1024, 768});
std::string ShapeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
INSTANTIATE_TEST_SUITE_P(ScreenShapes, ScreenTexts, Shapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(ScreenShapes, DeveloperTexts, Shapes, ShapeName);

}  // namespace
