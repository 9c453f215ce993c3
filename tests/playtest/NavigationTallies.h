#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "playtest/Tally.h"

namespace engine {
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace playtest {

// `stalled_agents`: navigation agents that held a path for StalledSeconds of game time while moving less than
// StalledDistance, each counted once an attempt.
class StalledAgentsTally : public Tally {
public:
    static constexpr double StalledSeconds = 3;
    static constexpr float StalledDistance = 0.1f;

    void Clear() override;
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["stalled_agents"] = _stalled.size(); }

private:
    // Where an agent with a path stood when it last moved StalledDistance, and when that was.
    struct Since {
        engine::Vector3 position{0};
        double seconds = 0;
    };
    // Agents gone from the world drop out of `_holding` on the next frame, before their memory could be another's;
    // a stalled agent that is gone no longer matches a newcomer.
    std::unordered_map<const engine::NavMeshAgent*, Since> _holding;
    std::vector<engine::Ref<const engine::NavMeshAgent>> _stalled;
};

// `clipped_frames`: frames in which the body of a unit that walks on the navigation mesh (an enabled agent on it, not
// dead) overlapped a static solid collider by more than ClippedDepth, the overlap being how far the two would have
// to part along the way that parts them soonest.
class ClippedFramesTally : public Tally {
public:
    static constexpr float ClippedDepth = 0.2f;

    void Clear() override { _frames = 0; }
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["clipped_frames"] = _frames; }

    // The overlap of the unit's solid colliders on its own object with `obstacle` (0 when apart).
    static float Overlap(const engine::Collider& body, const engine::Collider& obstacle);

private:
    int _frames = 0;
};

}  // namespace playtest
