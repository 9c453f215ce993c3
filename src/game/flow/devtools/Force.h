#pragma once

#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
template <class T>
class Fields;
}  // namespace engine

namespace game {

// Marks the root of the objects that a Force tool scatters; it is enabled while they are scattered.
class Record : public engine::Component {
public:
    static void Describe(engine::Fields<Record>&) {}
};

// A physics tool for trying out destruction: it scatters its rigidbodies away from itself and puts them back where
// they were on its first frame.
class Force : public engine::Component {
public:
    static void Describe(engine::Fields<Force>& fields);

    // Enables the record, makes every rigidbody dynamic and pushes it away from the tool: force d x force and
    // torque (d + torque) x force, d being the body's position less the tool's.
    void AddForceObject();
    // Disables the record, stops every rigidbody as a kinematic body and puts it back at its remembered rotation and
    // position. Bodies gathered after the first frame have nothing remembered and stay where they are.
    void ResetIt();
    // Takes the rigidbodies of the record's object and its children as the tool's list.
    void FindRigidbodies();

    // For tools put together in code.
    std::vector<engine::Ref<engine::Rigidbody>>& AddForceObjects() { return _addForceObjects; }
    void SetForce(float force) { _force = force; }
    void SetTorque(const engine::Vector3& torque) { _torque = torque; }
    void SetRecord(engine::Ref<Record> record) { _record = std::move(record); }

protected:
    void OnFirstFrame() override;

private:
    std::vector<engine::Ref<engine::Rigidbody>> _addForceObjects;
    float _force = 0;
    engine::Vector3 _torque{0};
    engine::Ref<Record> _record;
    std::vector<engine::Vector3> _startTransform;
    std::vector<engine::Quaternion> _startQaternion;
};

}  // namespace game
