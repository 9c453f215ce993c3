#pragma once

#include "engine/scene/Component.h"

namespace game {

// Fixes the frame pacing when it wakes: no vertical synchronisation, 60 frames per second.
class QualitySetting : public engine::Component {
public:
    static constexpr int TargetFrameRate = 60;

protected:
    void OnWake() override;
};

}  // namespace game
