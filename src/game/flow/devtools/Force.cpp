/*
 * Scatters a list of rigidbodies away from the tool and puts them back. The first frame records
 * one pose per list entry, and a reset pairs poses with bodies by index, so the order of the list
 * matters between the two.
 */
#include "game/flow/devtools/Force.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

void Force::OnFirstFrame() {
    _startTransform.clear();
    _startQaternion.clear();
    for (const auto& body : _addForceObjects) {
        // A missing entry keeps its place, so that the remembered poses stay in the list's order.
        _startTransform.push_back(body ? body->GetTransform().Position() : engine::Vector3(0));
        _startQaternion.push_back(body ? body->GetTransform().Rotation() : engine::Quaternion(1, 0, 0, 0));
    }
}

void Force::AddForceObject() {
    if (_record) _record->SetEnabled(true);
    const engine::Vector3 origin = GetTransform().Position();
    for (const auto& body : _addForceObjects) {
        if (!body) continue;
        // Forces do not move a kinematic body, so this has to come before them.
        body->SetKinematic(false);
        const engine::Vector3 d = body->GetTransform().Position() - origin;
        // With the tool at the origin, a body at (2, 0, 0), force 3 and torque (0, 1, 0), the
        // force is (6, 0, 0) and the torque (6, 3, 0).
        body->AddForce(d * _force);
        body->AddTorque((d + _torque) * _force);
    }
}

void Force::ResetIt() {
    if (_record) _record->SetEnabled(false);
    for (const auto& body : _addForceObjects) {
        if (!body) continue;
        body->SetVelocity(engine::Vector3(0));
        body->SetAngularVelocity(engine::Vector3(0));
        body->SetKinematic(true);
    }
    // With five bodies and three remembered poses, only the first three are moved.
    const std::size_t remembered = std::min({_addForceObjects.size(), _startTransform.size(), _startQaternion.size()});
    for (std::size_t i = 0; i < remembered; ++i) {
        const auto& body = _addForceObjects[i];
        if (body) body->GetTransform().SetPositionAndRotation(_startTransform[i], _startQaternion[i]);
    }
}

void Force::FindRigidbodies() {
    _addForceObjects.clear();
    if (!_record) return;
    for (engine::Rigidbody* body : _record->GetComponentsInChildren<engine::Rigidbody>())
        _addForceObjects.emplace_back(body);
}

}  // namespace game
