#pragma once

#include "playtest/Tally.h"

namespace playtest {

// `pointer_frames`: frames in which at least one target pointer showed its marker.
class PointerTally : public Tally {
public:
    void Clear() override { _frames = 0; }
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["pointer_frames"] = _frames; }

private:
    int _frames = 0;
};

}  // namespace playtest
