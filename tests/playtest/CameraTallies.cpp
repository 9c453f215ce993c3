/*
 * Gathers the solid colliders around the main camera with a tiny sphere query, drops those with a
 * body or a unit, and lets a closest-point test settle whether the camera is really inside one.
 */
#include "playtest/CameraTallies.h"

#include <vector>

#include "engine/cameras/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "game/combat/units/Unit.h"
#include "playtest/Driver.h"

namespace playtest {

void CameraInsideTally::Frame(Driver& driver) {
    engine::World& world = driver.Game().world;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(world);
    const engine::SceneObject* main = world.FindWithTag("MainCamera");
    if (!physics || !main || !main->GetComponent<engine::Camera>()) return;
    const engine::Vector3 at = main->GetTransform().Position();
    std::vector<engine::Collider*> touching;
    // The sphere also touches colliders up to 0.01 away, so a hit alone does not prove the camera
    // is inside.
    physics->OverlapSphere(at, 0.01f, touching, engine::LayerMask::All(), engine::TriggerQuery::Ignore);
    for (const engine::Collider* collider : touching) {
        if (collider->AttachedRigidbody() || collider->GetComponentInParent<game::units::Unit>()) continue;
        // A collider's closest point to a point inside it is that point.
        if (glm::distance(collider->ClosestPoint(at), at) < 1e-5f) {
            // Returning at the first match counts a frame once, however many colliders overlap
            // there.
            ++_frames;
            return;
        }
    }
}

}  // namespace playtest
