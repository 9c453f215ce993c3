// The UI manager over the shipped templates and the always-present scene: elements are shown by class on their
// layer, found, touched through the whole input path, hidden into their pool and shown again from it.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "game/core/app/GameScope.h"
#include "game/ui/framework/Button.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/LevelScreens.h"
#include "support/ShippedGame.h"

namespace {

using testing_support::ShippedGame;

// The shipped root scope with the always-present scene beside the boot scene.
class ShippedUi : public ::testing::Test {
protected:
    ShippedUi() {
        game.Boot();
        game.Step();
        game.catalogue.LoadSceneNow("Scenes/Basics", engine::SceneLoadMode::Additive);
        game.Step();
        scope = game.Find<game::GameScope>();
        manager = &scope->GetResolver().Resolve<game::UiManager>();
    }

    template <class T>
    engine::Ref<T> Show(int layer) {
        engine::Task<engine::Ref<T>> shown = manager->ShowUiElement<T>(layer);
        game.RunUntil([&] { return shown.IsDone(); });
        return shown.Result();
    }

public:
    void Click() { ++clicks; }

    ShippedGame game;
    game::GameScope* scope = nullptr;
    game::UiManager* manager = nullptr;
    int clicks = 0;
};

TEST_F(ShippedUi, ShowsAnElementOnItsLayerAndATapOnItsButtonClicksIt) {
    const engine::Ref<game::WinScreen> win = Show<game::WinScreen>(10);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->Container()->LayerOrder(), 10);
    EXPECT_EQ(win->Object().GetTransform().Parent(), &win->Container()->Object().GetTransform());
    EXPECT_EQ(manager->GetUiElement<game::WinScreen>(), win);
    // Exact classes: a win screen is not a lose screen, nor the other way round.
    EXPECT_FALSE(manager->GetUiElement<game::LoseScreen>());
    EXPECT_FALSE(manager->ContainsUiElement<game::LoseScreen>());

    win->GetButton()->OnPointerClick.Subscribe(this, &ShippedUi::Click);
    game.Run(0.5);  // the open animation
    game.Tap(ShippedGame::Centre(*win->GetButton()));
    EXPECT_EQ(clicks, 1);
    // A tap beside the panel reaches no button.
    game.Tap({20, 20});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShippedUi, AHiddenElementGoesToItsPoolAndTheNextShowOfItsClassTakesItBack) {
    const engine::Ref<game::LoseScreen> first = Show<game::LoseScreen>(10);
    ASSERT_TRUE(first);
    manager->HideUiElement(first);
    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_FALSE(first->Container());
    EXPECT_FALSE(manager->ContainsUiElement<game::LoseScreen>());
    game.Step();

    const engine::Ref<game::LoseScreen> second = Show<game::LoseScreen>(10);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->Object().ActiveInHierarchy());
    EXPECT_EQ(second->Container()->LayerOrder(), 10);
}

TEST_F(ShippedUi, ALayerThatNoContainerHasTakesTheFirstRegisteredOne) {
    const engine::Ref<game::LoadingScreen> loading = Show<game::LoadingScreen>(7);
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->Container()->LayerOrder(), 1);
    loading->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(loading->LoadingProgressImage()->FillAmount(), 0.25f);
}

TEST_F(ShippedUi, MovingAnElementToAnotherContainerLeavesItListedThereOnly) {
    const engine::Ref<game::WinScreen> win = Show<game::WinScreen>(10);
    game::UiContainer& layer5 = manager->GetUiContainer(5);
    game::UiContainer& layer10 = manager->GetUiContainer(10);
    layer5.AddElement(*win);
    EXPECT_TRUE(layer5.ContainsElement(typeid(game::WinScreen)));
    EXPECT_FALSE(layer10.ContainsElement(typeid(game::WinScreen)));
    EXPECT_EQ(win->Object().GetTransform().Parent(), &layer5.Object().GetTransform());
    // Adding it again changes nothing.
    layer5.AddElement(*win);
    EXPECT_EQ(layer5.Elements().size(), 1u);

    layer5.HideAllElements();
    EXPECT_TRUE(layer5.Elements().empty());
    EXPECT_FALSE(win->Object().ActiveSelf());
}

TEST_F(ShippedUi, AnElementWithoutAutoReleaseIsHiddenButNotPooled) {
    const engine::Ref<game::WinScreen> win = Show<game::WinScreen>(10);
    win->SetAutoRelease(false);
    manager->HideUiElement(win);
    game.Step();
    const engine::Ref<game::WinScreen> next = Show<game::WinScreen>(10);
    EXPECT_NE(next, win);
    EXPECT_FALSE(win->Object().ActiveSelf());
}

}  // namespace
