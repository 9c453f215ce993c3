/*
 * Turns what the game shows and plays into two figures of an attempt's line. Hints are looked at
 * frame by frame and noted once; sounds are worked out only at writing, as the difference between
 * the mixer's running counts and a copy taken at Clear. Frame has to run before the sounds can be
 * told, for it finds the mixer and the names of the clips.
 */
#include "playtest/ScreenTallies.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/app/GameScope.h"
#include "game/core/audio/AudioManager.h"
#include "game/ui/hud/TutorialScreen.h"
#include "playtest/Driver.h"

namespace playtest {

namespace {

bool Visible(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

}  // namespace

void TutorialHintTally::Frame(Driver& driver) {
    for (const game::TutorialScreen* screen : driver.FindAll<game::TutorialScreen>()) {
        if (Visible(screen->MotionHint())) Note("motion");
        if (Visible(screen->AimHint())) Note("aim");
    }
}

void TutorialHintTally::Note(const char* hint) {
    // A hint stays visible for many frames, so only its first sighting is added, which also keeps
    // the order.
    if (std::find(_shown.begin(), _shown.end(), hint) == _shown.end()) _shown.emplace_back(hint);
}

void SoundTally::Clear() { _before = _audio ? _audio->StartedPlays() : std::map<std::string, int>(); }

void SoundTally::Frame(Driver& driver) {
    _audio = &driver.Game().audio;
    // The key map is built once; until the configuration is there, each frame tries again.
    if (!_keys.empty()) return;
    auto* scope = driver.Find<game::GameScope>();
    auto* audio = scope ? scope->GetResolver().TryResolve<game::AudioManager>() : nullptr;
    if (!audio || !audio->GetAudioConfig()) return;
    for (const auto& [key, data] : audio->GetAudioConfig()->AudioDatas())
        if (const auto single = std::dynamic_pointer_cast<game::SingleAudioData>(data);
            single && single->AudioClipContract())
            _keys[single->AudioClipContract()->Reference().name] = key;
}

void SoundTally::Write(nlohmann::ordered_json& line) const {
    nlohmann::ordered_json sounds = nlohmann::ordered_json::object();
    if (!_audio) {
        line["sounds"] = sounds;
        return;
    }
    for (const auto& [clip, count] : _audio->StartedPlays()) {
        const auto before = _before.find(clip);
        // A clip at 5 plays on Clear and 8 now gives 3; one missing from the copy counts from 0.
        const int played = count - (before == _before.end() ? 0 : before->second);
        if (played <= 0) continue;
        const auto key = _keys.find(clip);
        // A clip that no single-clip entry names is written under its own clip name.
        sounds[key == _keys.end() ? clip : key->second] = played;
    }
    line["sounds"] = sounds;
}

}  // namespace playtest
