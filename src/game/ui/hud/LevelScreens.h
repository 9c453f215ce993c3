#pragma once

#include "engine/base/Ref.h"
#include "game/ui/framework/AbstractScreen.h"

namespace engine {
template <class T>
class Fields;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Button;

// The screen over a level's scenes while they load; the loading manager fills its progress bar.
class LoadingScreen : public AbstractScreen {
public:
    static void Describe(engine::Fields<LoadingScreen>& fields);

    // The bar's fill, 0 to 1.
    void SetProgress(float value);
    const engine::Ref<engine::ui::Image>& LoadingProgressImage() const { return _loadingProgressImage; }

private:
    engine::Ref<engine::ui::Image> _loadingProgressImage;
};

// The end of a won level: the money earned and the button that goes on.
class WinScreen : public AbstractScreen {
public:
    static void Describe(engine::Fields<WinScreen>& fields);

    const engine::Ref<game::Button>& GetButton() const { return _button; }
    // Writes the plain number.
    void SetMoney(int money);
    // The text that shows the money.
    const engine::Ref<engine::ui::Text>& MoneyText() const { return _moneyText; }

private:
    engine::Ref<game::Button> _button;
    engine::Ref<engine::ui::Text> _moneyText;
};

// The end of a lost level. A class of its own, so that the UI manager and its configuration tell it from a win.
class LoseScreen : public WinScreen {
public:
    static void Describe(engine::Fields<LoseScreen>&) {}
};

}  // namespace game
