#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/Unit.h"
#include "game/core/app/GameScope.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/flow/joystick/IDirectionProvider.h"
#include "game/flow/level/GameplayController.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/levels/LoadingManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/JoystickController.h"
#include "game/ui/hud/LevelScreens.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "support/LogCapture.h"
#include "support/ShippedGame.h"

namespace level_support {

using testing_support::ShippedGame;

// The shipped game started as the program starts it, with the means to read its screens and press its buttons.
class ShippedLevel : public ::testing::Test {
protected:
    game::GameScope& Scope() { return *game.Find<game::GameScope>(); }
    template <class T>
    T& Get() {
        return Scope().GetResolver().Resolve<T>();
    }
    game::UiManager& Ui() { return Get<game::UiManager>(); }

    // How many elements of that exact class the layer containers hold.
    int Shown(std::type_index type) {
        int count = 0;
        for (const auto& container : Ui().Containers())
            if (container)
                for (const auto& element : container->Elements()) {
                    const game::UiElement* shown = element.Get();
                    if (shown && std::type_index(typeid(*shown)) == type) ++count;
                }
        return count;
    }
    template <class T>
    int Shown() {
        return Shown(typeid(T));
    }

    // The level's controller once its workshop is up and its start button armed.
    game::GameplayController* WaitForWorkshop(game::GameplayController* previous = nullptr) {
        game::GameplayController* controller = nullptr;
        game.RunUntil([&] {
            controller = game.Find<game::GameplayController>();
            return controller && controller != previous && controller->IsConstructed();
        });
        return controller && controller != previous && controller->IsConstructed() ? controller : nullptr;
    }

    // A press on the workshop's start button, once the loading screen has gone and the workshop's opening has
    // played.
    void PressStart(game::GameplayController& controller) {
        game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
        game.Run(0.4);
        game.Tap(ShippedGame::Centre(*controller.GetWorkshopScreen()->StartMission()));
    }

    // Strikes down every enemy that a fight shows, through its own receiver, as the walker's shells would; answers
    // how many. Hidden enemies (of fights still to come) are spared.
    int KillShownEnemies() {
        int killed = 0;
        for (engine::Scene* scene : game.world.Scenes())
            for (engine::SceneObject* root : scene->Roots())
                for (game::Enemy* enemy : root->GetComponentsInChildren<game::Enemy>()) {
                    if (enemy->CheckEffectsAttribute<game::DeathEffectAttribute>()) continue;
                    for (game::DamageReceiver* receiver :
                         enemy->Object().GetComponentsInChildren<game::DamageReceiver>())
                        if (receiver->Attributable() == engine::Ref<game::IAttributable>(*enemy)) {
                            receiver->ReceiveDamage(100000);
                            ++killed;
                            break;
                        }
                }
        return killed;
    }

    // Whether one of the element's texts, shown or not, reads `text`.
    static bool ShowsText(const engine::Component& element, const std::string& text) {
        for (const engine::ui::Text* shown : element.GetComponentsInChildren<engine::ui::Text>(true))
            if (shown->GetText() == text) return true;
        return false;
    }

    // The exact class of a shown screen.
    static std::type_index ClassOf(const engine::Ref<game::WinScreen>& screen) {
        const game::WinScreen* shown = screen.Get();
        return typeid(*shown);
    }

    std::string Money(const game::WinScreen& screen) {
        auto* amount = screen.Object().GetTransform().Find("Panel/Pay/Amount");
        return amount ? amount->Object().GetComponent<engine::ui::Text>()->GetText() : "(none)";
    }
    std::int32_t Owned(const std::string& id) {
        auto item = Get<game::InventoryManager>().GetItem(id);
        return item ? item->AmountValue() : 0;
    }

    ShippedGame game;
};

}  // namespace level_support
