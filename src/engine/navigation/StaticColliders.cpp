/*
 * Turns a scene's static solid colliders into oriented boxes and feeds them to the input of the
 * navigation bake. The walk over the scene tests each collider and boxes those that pass, and
 * AddStaticColliders hands the boxes on in the order they were found. Nothing is kept between
 * calls, so a collider that moves later needs a new collection.
 */
#include "engine/navigation/StaticColliders.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// The half sizes of the box round a shape, along its object's axes.
Vector3 HalfExtentsOf(const ColliderShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: return shape.halfExtents;
        case ShapeKind::Sphere: return Vector3(shape.radius);
        case ShapeKind::Capsule: {
            Vector3 half(shape.radius);
            // The caps reach a radius beyond the straight part: radius 0.5 and halfHeight 0.5
            // along y give (0.5, 1, 0.5).
            half[shape.axis] += shape.halfHeight;
            return half;
        }
    }
    return shape.halfExtents;
}
}  // namespace

bool IsStaticSolid(const Collider& collider) {
    return collider.Enabled() && !collider.IsTrigger() && !collider.GetComponentInParent<Rigidbody>() &&
           !collider.GetComponentInParent<NavMeshAgent>();
}

SolidBox BoxOf(const Collider& collider) {
    // Placed as the physics world places it: scale goes into the shape, rotation and position into the frame.
    const Transform& t = collider.GetTransform();
    const ColliderShape shape = collider.ScaledShape();
    // The frame leaves out scale because ScaledShape has already put it into the centre and sizes;
    // here it would count twice.
    return {&collider, glm::translate(Matrix4(1), t.Position()) * glm::mat4_cast(t.Rotation()), shape.center,
            HalfExtentsOf(shape)};
}

std::vector<SolidBox> StaticSolidBoxes(const Scene& scene) {
    std::vector<SolidBox> boxes;
    for (const SceneObject* root : scene.Roots())
        for (const Collider* collider : root->GetComponentsInChildren<Collider>(true))
            if (IsStaticSolid(*collider)) boxes.push_back(BoxOf(*collider));
    return boxes;
}

std::size_t AddStaticColliders(const Scene& scene, NavMeshInput& input) {
    const std::vector<SolidBox> boxes = StaticSolidBoxes(scene);
    for (const SolidBox& box : boxes) input.AddBox(box.frame, box.center, box.halfExtents);
    return boxes.size();
}

}  // namespace engine
