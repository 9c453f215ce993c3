#pragma once

#include "playtest/Tally.h"

namespace playtest {

// `camera_inside_frames`: frames in which the camera that draws the scene (the main camera) stood inside one of the
// level's static colliders: a solid collider without a body that no unit carries.
class CameraInsideTally : public Tally {
public:
    void Clear() override { _frames = 0; }
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["camera_inside_frames"] = _frames; }

private:
    int _frames = 0;
};

}  // namespace playtest
