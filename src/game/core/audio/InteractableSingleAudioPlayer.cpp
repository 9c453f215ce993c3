/*
 * Ties Play to the click event of the interactable while the player is enabled; enabling
 * subscribes, and disabling unsubscribes the same receiver and method.
 */
#include "game/core/audio/InteractableSingleAudioPlayer.h"

#include "engine/content/Fields.h"
#include "game/core/input/Interactable.h"

namespace game {

void InteractableSingleAudioPlayer::Describe(engine::Fields<InteractableSingleAudioPlayer>& fields) {
    fields.Field("_interactable", &InteractableSingleAudioPlayer::_interactable);
}

void InteractableSingleAudioPlayer::OnEnableHandler() {
    if (_interactable)
        _interactable->OnPointerClick.Subscribe(this, &InteractableSingleAudioPlayer::OnPointerClickHandler);
}

void InteractableSingleAudioPlayer::OnDisable() {
    if (_interactable)
        _interactable->OnPointerClick.Unsubscribe(this, &InteractableSingleAudioPlayer::OnPointerClickHandler);
    // The base call is what stops the sound; without it a click sound would play on after
    // disabling.
    SingleAudioPlayer::OnDisable();
}

void InteractableSingleAudioPlayer::OnPointerClickHandler() { Play(); }

}  // namespace game
