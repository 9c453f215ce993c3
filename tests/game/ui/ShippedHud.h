/*
 * Boots the game at a chosen screen size, 1280x720 by default, loads the Basics scene on top of
 * the boot scene and takes three managers from the root scope's resolver. The load follows Boot
 * and a step, and the managers are resolved one step after it. Show then runs the game until the
 * requested element is ready, so a test can use the element at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/app/GameScope.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/ui/framework/UiManager.h"
#include "support/ShippedGame.h"

namespace testing_support {

// The shipped game with its always-present scene loaded, ready to show the level's elements from their shipped
// templates and to touch them with real fingers.
class ShippedHud : public ::testing::Test {
protected:
    explicit ShippedHud(int width = 1280, int height = 720) : game(width, height) {
        game.Boot();
        game.Step();
        game.catalogue.LoadSceneNow("Scenes/Basics", engine::SceneLoadMode::Additive);
        game.Step();
        engine::Resolver& resolver = game.Find<game::GameScope>()->GetResolver();
        ui = &resolver.Resolve<game::UiManager>();
        database = &resolver.Resolve<game::DatabaseManager>();
        levels = &resolver.Resolve<game::LevelsManager>();
    }

    template <class T>
    engine::Ref<T> Show(int layer) {
        engine::Task<engine::Ref<T>> shown = ui->ShowUiElement<T>(layer);
        // EXPECT_TRUE records a timeout without leaving the function, so Result is still called on
        // an unfinished task.
        EXPECT_TRUE(game.RunUntil([&] { return shown.IsDone(); }));
        return shown.Result();
    }

    static bool Shown(const engine::SceneObject& object) { return object.ActiveInHierarchy(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& component) {
        // An empty reference counts as not shown.
        return component && component->Object().ActiveInHierarchy();
    }

    ShippedGame game;
    game::UiManager* ui = nullptr;
    game::DatabaseManager* database = nullptr;
    game::LevelsManager* levels = nullptr;
};

}  // namespace testing_support
