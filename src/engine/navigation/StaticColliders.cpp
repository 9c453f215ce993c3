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
bool IsStaticSolid(const Collider& collider) {
    return collider.Enabled() && !collider.IsTrigger() && !collider.GetComponentInParent<Rigidbody>() &&
           !collider.GetComponentInParent<NavMeshAgent>();
}

// The half sizes of the box round a shape, along its object's axes.
Vector3 HalfExtentsOf(const ColliderShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: return shape.halfExtents;
        case ShapeKind::Sphere: return Vector3(shape.radius);
        case ShapeKind::Capsule: {
            Vector3 half(shape.radius);
            half[shape.axis] += shape.halfHeight;
            return half;
        }
    }
    return shape.halfExtents;
}
}  // namespace

std::size_t AddStaticColliders(const Scene& scene, NavMeshInput& input) {
    std::size_t added = 0;
    for (const SceneObject* root : scene.Roots())
        for (const Collider* collider : root->GetComponentsInChildren<Collider>()) {
            if (!IsStaticSolid(*collider)) continue;
            // Placed as the physics world places it: scale goes into the shape, rotation and position into the frame.
            const Transform& t = collider->GetTransform();
            const ColliderShape shape = collider->ScaledShape();
            const Matrix4 frame = glm::translate(Matrix4(1), t.Position()) * glm::mat4_cast(t.Rotation());
            input.AddBox(frame, shape.center, HalfExtentsOf(shape));
            ++added;
        }
    return added;
}

}  // namespace engine
