// The shipped buttons click audibly: a tap on a screen's button plays the click sound of the audio configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/core/app/GameScope.h"
#include "game/core/audio/InteractableSingleAudioPlayer.h"
#include "game/ui/framework/Button.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/LevelScreens.h"
#include "support/ShippedGame.h"

namespace {

using testing_support::ShippedGame;

// Boots the whole shipped game and follows one tap from the button to the sound output. The checks
// go from the source playing, to the right clip, to samples that can be heard.
TEST(ShippedButtons, ATapOnTheWinScreensButtonPlaysTheClickSound) {
    ShippedGame game;
    game.Boot();
    game.Step();
    game.catalogue.LoadSceneNow("Scenes/Basics", engine::SceneLoadMode::Additive);
    game.Step();
    auto& manager = game.Find<game::GameScope>()->GetResolver().Resolve<game::UiManager>();
    engine::Task<engine::Ref<game::WinScreen>> shown = manager.ShowUiElement<game::WinScreen>(10);
    // The screen arrives over several steps of the game, so the result may be read only once the
    // task is done.
    ASSERT_TRUE(game.RunUntil([&] { return shown.IsDone(); }));
    const engine::Ref<game::WinScreen> win = shown.Result();
    game.Run(0.5);  // the open animation

    auto* player = win->GetButton()->Object().GetComponentInChildren<game::InteractableSingleAudioPlayer>();
    ASSERT_NE(player, nullptr);
    engine::AudioSource& source = *player->Object().GetComponent<engine::AudioSource>();
    // Silence beforehand shows that it is the tap that starts the sound.
    EXPECT_FALSE(source.IsPlaying());

    game.audio.SetCapturing(true);
    game.Tap(ShippedGame::Centre(*win->GetButton()));
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_NE(source.Clip(), nullptr);
    EXPECT_EQ(source.Clip()->CatalogueName(), "Audio/Sounds/Click");
    game.Run(0.2);
    EXPECT_FALSE(source.IsPlaying()) << "a click is short";
    // A source can report playing while nothing is heard, for instance at zero volume, so the
    // captured output itself must rise above 0.05. Samples swing both ways, hence the absolute
    // value.
    float peak = 0;
    for (float v : game.audio.Captured()) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);
}

}  // namespace
