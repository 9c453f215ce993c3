/*
 * Binds the widgets of the loading and end screens to their content fields and writes progress and
 * money into them.
 */
#include "game/ui/hud/LevelScreens.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/ui/framework/Button.h"

namespace game {

void LoadingScreen::Describe(engine::Fields<LoadingScreen>& fields) {
    fields.Field("_loadingProgressImage", &LoadingScreen::_loadingProgressImage);
}

void LoadingScreen::SetProgress(float value) {
    // Without a bar the progress is dropped; the value is passed on without clamping.
    if (_loadingProgressImage) _loadingProgressImage->SetFillAmount(value);
}

void WinScreen::Describe(engine::Fields<WinScreen>& fields) {
    fields.Field("_button", &WinScreen::_button);
    fields.Field("_moneyText", &WinScreen::_moneyText);
}

void WinScreen::SetMoney(int money) { _moneyText->SetText(std::to_string(money)); }

}  // namespace game
