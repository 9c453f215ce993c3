#pragma once

#include <memory>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/ui/framework/UiManager.h"

namespace game {

// One UI element that its owner shows and hides, with its state explicit: idle (never asked for), showing (made
// over frames), shown, or let go. Letting it go hides a shown element and takes a showing one down the moment it
// arrives, also when the owner has gone meanwhile (the show runs on without it), so that nothing the owner asked
// for stays up after it let go. An element let go is not shown again: a new show of the same owner yields none.
//
// The reference stays set after the element is hidden; it reads as none once the element is destroyed.
template <class T>
class ShownElement {
public:
    enum class State { Idle, Showing, Shown, LetGo };

    State GetState() const { return _shared->state; }
    bool IsShown() const { return _shared->state == State::Shown; }
    bool IsLetGo() const { return _shared->state == State::LetGo; }
    const engine::Ref<T>& Get() const { return _shared->element; }

    // Shows the element on a layer; yields none when it was let go before or while it was being shown.
    engine::Task<engine::Ref<T>> Show(UiManager& ui, int layerOrder, UiManager::ElementType elementType = {}) {
        if (_shared->state == State::LetGo) return engine::Task<engine::Ref<T>>::FromResult({});
        _shared->state = State::Showing;
        return Arrive(_shared, &ui, ui.template ShowUiElement<T>(layerOrder, elementType));
    }
    // Takes an element that is already shown (by whoever showed it) as this owner's, to hide when let go.
    void Adopt(engine::Ref<T> element) {
        if (_shared->state == State::LetGo) return;
        _shared->element = std::move(element);
        _shared->state = State::Shown;
    }
    // Hides the element when shown, takes it down when it arrives when showing; the element is let go for good.
    void LetGo(UiManager* ui) {
        const State was = std::exchange(_shared->state, State::LetGo);
        if (was == State::Shown && ui) ui->HideUiElement(_shared->element);
    }

private:
    struct Shared {
        State state = State::Idle;
        engine::Ref<T> element;
    };

    // Not a flow of the owner's: it runs on after the owner has gone, so that a late element is still taken down.
    static engine::Task<engine::Ref<T>> Arrive(std::shared_ptr<Shared> shared, UiManager* ui,
                                               engine::Task<engine::Ref<T>> show) {
        engine::Ref<T> element = co_await show;
        if (shared->state != State::Showing) {
            ui->HideUiElement(element);
            co_return engine::Ref<T>();
        }
        shared->element = element;
        shared->state = element ? State::Shown : State::Idle;
        co_return element;
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace game
