/*
 * Offers ray casts, sphere casts and a sphere overlap as free functions, so that a caller needs no
 * PhysicsWorld at hand. The bool forms stop at a single answer, while the vector forms hand back a
 * list by value that the caller owns. Trailing arguments may be left out and then take the limits
 * and filters given here.
 */
#pragma once

#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Casts in the physics world of the world that runs on this thread. Without one they find nothing. The default
// mask is the layer table's default set of cast layers.
namespace Physics {

// As a default argument this is evaluated anew at each call that leaves the mask out.
LayerMask DefaultCastLayers();

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
             float maxDistance = PhysicsWorld::MaxCastDistance, LayerMask mask = DefaultCastLayers(),
             TriggerQuery triggers = TriggerQuery::Default);
// The third argument picks the overload: a RaycastHit variable selects the one above, a distance
// this one.
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = PhysicsWorld::MaxCastDistance,
             LayerMask mask = DefaultCastLayers(), TriggerQuery triggers = TriggerQuery::Default);
std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                   float maxDistance = PhysicsWorld::MaxCastDistance,
                                   LayerMask mask = DefaultCastLayers(), TriggerQuery triggers = TriggerQuery::Default);
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = PhysicsWorld::MaxCastDistance, LayerMask mask = DefaultCastLayers(),
                TriggerQuery triggers = TriggerQuery::Default);
std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                      float maxDistance = PhysicsWorld::MaxCastDistance,
                                      LayerMask mask = DefaultCastLayers(),
                                      TriggerQuery triggers = TriggerQuery::Default);
// Unlike the casts, this looks at all layers unless a mask is given.
std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask = LayerMask::All(),
                                         TriggerQuery triggers = TriggerQuery::Default);

}  // namespace Physics

}  // namespace engine
