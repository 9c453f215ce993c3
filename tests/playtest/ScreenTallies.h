#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/Tally.h"

namespace engine {
class AudioSystem;
}

namespace playtest {

// `tutorial_hints`: the tutorial screen's hints that showed, "motion" and "aim", in the order they first showed.
class TutorialHintTally : public Tally {
public:
    void Clear() override { _shown.clear(); }
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["tutorial_hints"] = _shown; }

private:
    void Note(const char* hint);

    std::vector<std::string> _shown;
};

// `sounds`: from each key of the game's audio configuration to the plays of its clip that the mixer started in the
// attempt (a playlist's entries under their own keys); keys not played are left out.
class SoundTally : public Tally {
public:
    void Clear() override;
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override;

private:
    const engine::AudioSystem* _audio = nullptr;
    // The mixer's counts by clip when the attempt began (none before the game's first frame).
    std::map<std::string, int> _before;
    // Clip name to audio key, once the game's audio configuration is there.
    std::map<std::string, std::string> _keys;
};

}  // namespace playtest
