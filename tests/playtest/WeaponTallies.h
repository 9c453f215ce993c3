#pragma once

#include <map>

#include "playtest/Tally.h"

namespace game {
class RangedWeaponDevice;
}

namespace playtest {

// `hold_shots`: rounds that the hold-to-fire weapons spent, read off their magazines frame by frame (a reload's
// refill is no shot).
class HoldShotsTally : public Tally {
public:
    void Clear() override {
        _shots = 0;
        _rounds.clear();
    }
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["hold_shots"] = _shots; }

private:
    int _shots = 0;
    std::map<const game::RangedWeaponDevice*, int> _rounds;
};

}  // namespace playtest
