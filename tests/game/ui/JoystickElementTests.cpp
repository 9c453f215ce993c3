// The joystick element from its shipped template, under the in-game screen: a finger on the left half brings up the
// base and steers, the right half stays with the HUD's buttons, and both thumbs work at once.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"
#include "game/flow/joystick/IDirectionProvider.h"
#include "game/ui/ShippedHud.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/JoystickController.h"

namespace {

using testing_support::ShippedGame;

class JoystickElement : public testing_support::ShippedHud {
protected:
    JoystickElement() {
        screen = Show<game::InGameScreen>(5);
        joystick = Show<game::JoystickController>(1);
        game.Run(0.5);
        base = joystick->Object().FindChild("Area")->FindChild("Base");
    }

    // Reference units of the canvas (laid out for a height of 1080) in screen pixels.
    float Units() const { return static_cast<float>(game.world.GetScreen().height) / 1080.0f; }

    engine::Ref<game::InGameScreen> screen;
    engine::Ref<game::JoystickController> joystick;
    engine::SceneObject* base = nullptr;
};

TEST_F(JoystickElement, AFingerOnTheLeftHalfBringsUpTheBaseAndSteersUpToTheRim) {
    const engine::Ref<game::IDirectionProvider> provider = joystick->DirectionProvider();
    ASSERT_TRUE(provider);
    ASSERT_FALSE(base->ActiveSelf());

    const engine::Vector2 press{300, 280};
    game.Down(press);
    game.Step();
    ASSERT_TRUE(base->ActiveInHierarchy());
    EXPECT_LT(glm::length(ShippedGame::Centre(*base->GetComponent<engine::ui::RectTransform>()) - press), 1.0f)
        << "the base comes up under the finger";

    // Half way to the rim walks; the rim and beyond run.
    game.Move(press + engine::Vector2{55 * Units(), 0});
    game.Step();
    EXPECT_NEAR(provider->Horizontal(), 0.4f, 0.01f);
    EXPECT_NEAR(provider->Vertical(), 0.0f, 0.01f);
    game.Move(press + engine::Vector2{0, 300 * Units()});
    game.Step();
    EXPECT_NEAR(glm::length(provider->Direction()), 1.0f, 0.01f);
    EXPECT_GT(provider->Vertical(), 0.99f);

    game.Up(press);
    game.Step();
    EXPECT_FALSE(base->ActiveSelf());
    EXPECT_EQ(provider->Direction(), engine::Vector2(0));
}

TEST_F(JoystickElement, TheRightThumbsButtonsKeepTheirTouchesWhileTheLeftThumbSteers) {
    const engine::Vector2 press{300, 280};
    game.Down(press, 1);
    game.Step();
    game.Move(press + engine::Vector2{-80 * Units(), 40 * Units()}, 1);
    game.Down(ShippedGame::Centre(*screen->AimButton()), 2);
    game.Step();
    EXPECT_TRUE(screen->IsAiming());
    EXPECT_LT(joystick->DirectionProvider()->Horizontal(), -0.3f);

    game.Up(ShippedGame::Centre(*screen->AimButton()), 2);
    game.Up(press, 1);
    game.Step();
    EXPECT_FALSE(screen->IsAiming());
    // A finger on the right half, beside the buttons, never brings up the joystick.
    game.Tap({1000, 400});
    EXPECT_FALSE(base->ActiveSelf());
}

}  // namespace
