/*
 * Two watches look at the world once a frame and count navigation gone wrong. The stall watch
 * carries each agent's last anchor position and time from frame to frame, while the clipping watch
 * judges every frame by itself and keeps just a total. The clipping depth comes from the box
 * helpers in between, which work on oriented boxes in world space.
 */
#include "playtest/NavigationTallies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/StaticColliders.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/EffectMarkers.h"
#include "playtest/Driver.h"

namespace playtest {

void StalledAgentsTally::Clear() {
    _holding.clear();
    _stalled.clear();
}

void StalledAgentsTally::Frame(Driver& driver) {
    const double now = driver.GameSeconds();
    // Built anew each frame: an agent that loses its path or is disabled is not carried over, so
    // its time starts from zero when it returns.
    std::unordered_map<const engine::NavMeshAgent*, Since> holding;
    for (const engine::NavMeshAgent* agent : driver.FindAll<engine::NavMeshAgent>()) {
        if (!agent->IsActiveAndEnabled() || !agent->HasPath()) continue;
        const engine::Vector3 at = agent->GetTransform().Position();
        const auto held = _holding.find(agent);
        Since since = held == _holding.end() ? Since{at, now} : held->second;
        // Measured from the anchor, not from the last frame, so slow movement adds up: at 0.04 a
        // frame the third frame is 0.12 away and restarts the time.
        if (glm::distance(at, since.position) >= StalledDistance) since = {at, now};
        // A stalled agent stays over the limit frame after frame, so the search keeps it from
        // being added again.
        if (now - since.seconds >= StalledSeconds &&
            std::ranges::none_of(_stalled, [agent](const auto& stalled) { return stalled.Get() == agent; }))
            _stalled.emplace_back(*agent);
        holding.emplace(agent, since);
    }
    _holding = std::move(holding);
}

namespace {

// A box in world space: its middle, its three unit axes and its half sizes along them.
struct WorldBox {
    engine::Vector3 middle{0};
    std::array<engine::Vector3, 3> axes{};
    engine::Vector3 half{0};
};

WorldBox WorldBoxOf(const engine::SolidBox& box) {
    WorldBox world;
    world.middle = engine::Vector3(box.frame * engine::Vector4(box.center, 1));
    // Normalising drops any scale in the frame's columns, so the half sizes must already come
    // scaled from BoxOf.
    for (int i = 0; i < 3; ++i) world.axes[i] = glm::normalize(engine::Vector3(box.frame[i]));
    world.half = box.halfExtents;
    return world;
}

// How far the point lies outside the box (negative inside: minus its depth).
float DistanceOutside(const WorldBox& box, const engine::Vector3& point) {
    const engine::Vector3 d = point - box.middle;
    engine::Vector3 outside{0};
    float inside = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const float along = std::abs(glm::dot(d, box.axes[i]));
        outside[i] = std::max(along - box.half[i], 0.0f);
        inside = std::min(inside, box.half[i] - along);
    }
    // With half sizes of 0.6, a point 0.8 out along one axis gives 0.2, and one 0.5 out gives
    // -0.1, the way to the nearest face.
    return glm::length(outside) > 0 ? glm::length(outside) : -inside;
}

// The depth of two boxes' overlap along the axis that parts them soonest (0 when one separates them).
float BoxesOverlap(const WorldBox& a, const WorldBox& b) {
    // Two boxes are apart exactly when a face normal of either, or a cross product of their edges,
    // separates them.
    std::vector<engine::Vector3> axes(a.axes.begin(), a.axes.end());
    axes.insert(axes.end(), b.axes.begin(), b.axes.end());
    for (const engine::Vector3& u : a.axes)
        for (const engine::Vector3& v : b.axes)
            if (const engine::Vector3 c = glm::cross(u, v); glm::length(c) > 1e-4f) axes.push_back(glm::normalize(c));
    const engine::Vector3 between = b.middle - a.middle;
    float least = 1e9f;
    for (const engine::Vector3& axis : axes) {
        float reach = 0;
        for (int i = 0; i < 3; ++i)
            reach += a.half[i] * std::abs(glm::dot(a.axes[i], axis)) + b.half[i] * std::abs(glm::dot(b.axes[i], axis));
        // Reach is both boxes' half widths along the axis: 1 and 0.6 with middles 1.3 apart leave
        // an overlap of 0.3.
        least = std::min(least, reach - std::abs(glm::dot(between, axis)));
        if (least <= 0) return 0;
    }
    return least;
}

}  // namespace

// The obstacle is measured as its box whatever its shape. For a round body, the box supplies just
// the middle and the axes.
float ClippedFramesTally::Overlap(const engine::Collider& body, const engine::Collider& obstacle) {
    const WorldBox against = WorldBoxOf(engine::BoxOf(obstacle));
    const engine::ColliderShape shape = body.ScaledShape();
    const WorldBox round = WorldBoxOf(engine::BoxOf(body));
    if (shape.kind == engine::ShapeKind::Box) return BoxesOverlap(round, against);
    // A sphere or a capsule: its radius less the distance of its core (a point, or a segment sampled along its
    // length) from the obstacle.
    const engine::Vector3 along = shape.kind == engine::ShapeKind::Capsule
                                      ? round.axes[static_cast<std::size_t>(shape.axis)] * shape.halfHeight
                                      : engine::Vector3(0);
    constexpr int Samples = 8;
    float deepest = 0;
    for (int i = 0; i <= Samples; ++i) {
        // Runs from -1 to 1, one end of the core to the other, with the middle at i = 4; a
        // sphere's samples all coincide.
        const float t = static_cast<float>(i) / Samples * 2 - 1;
        // A radius of 0.6 with its core 0.5 outside gives 0.1. A core inside has a negative
        // distance, which adds to the radius.
        deepest = std::max(deepest, shape.radius - DistanceOutside(against, round.middle + along * t));
    }
    return deepest;
}

void ClippedFramesTally::Frame(Driver& driver) {
    std::vector<const engine::Collider*> obstacles;
    for (const engine::Collider* collider : driver.FindAll<engine::Collider>())
        if (engine::IsStaticSolid(*collider)) obstacles.push_back(collider);
    for (game::units::Unit* unit : driver.FindAll<game::units::Unit>()) {
        const auto* agent = unit->Object().GetComponent<engine::NavMeshAgent>();
        if (!agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh() ||
            unit->CheckEffectsAttribute<game::DeathEffectAttribute>())
            continue;
        for (const engine::Collider* body : unit->Object().GetComponents<engine::Collider>()) {
            if (!body->Enabled() || body->IsTrigger()) continue;
            const engine::Bounds near = body->GetBounds();
            for (const engine::Collider* obstacle : obstacles) {
                const engine::Bounds other = obstacle->GetBounds();
                // A gap along one world axis rules out an overlap, which spares the costlier test
                // for distant pairs.
                if (glm::any(glm::lessThan(near.Max(), other.Min())) ||
                    glm::any(glm::greaterThan(near.Min(), other.Max())))
                    continue;
                if (Overlap(*body, *obstacle) > ClippedDepth) {
                    ++_frames;
                    // The first deep overlap settles the frame, so several clipping bodies still
                    // add one.
                    return;
                }
            }
        }
    }
}

}  // namespace playtest
