#pragma once

#include "engine/base/Ref.h"
#include "game/core/audio/SingleAudioPlayer.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class Interactable;

// Plays its single sound each time its interactable is clicked (the click sound of a button); stops when disabled.
class InteractableSingleAudioPlayer : public SingleAudioPlayer {
public:
    static void Describe(engine::Fields<InteractableSingleAudioPlayer>& fields);

    // For players put together in code.
    void SetInteractable(engine::Ref<Interactable> interactable) { _interactable = std::move(interactable); }

protected:
    virtual void OnEnableHandler();
    void OnEnable() override { OnEnableHandler(); }
    void OnDisable() override;

private:
    void OnPointerClickHandler();

    engine::Ref<Interactable> _interactable;
};

}  // namespace game
