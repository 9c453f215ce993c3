#pragma once

#include <vector>

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {

// Place, rotation and scale of a scene object, and the parent-child hierarchy. Every scene object has exactly one,
// made with it. World values are derived from the local ones through the parents.
class Transform : public Component {
public:
    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Transform* Child(std::size_t index) const { return _children.at(index); }
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    // The descendant at a slash-separated path of child names ("Body/Head"), or null.
    Transform* Find(std::string_view path);

    // Moves this object under `parent` (null: to the root of its scene). With worldPositionStays the world
    // placement is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const { return Maths::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Maths::FromEuler(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const { return Maths::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Maths::FromEuler(degrees)); }

    Vector3 Forward() const { return Rotation() * Maths::Forward; }
    Vector3 Right() const { return Rotation() * Maths::Right; }
    Vector3 Up() const { return Rotation() * Maths::Up; }
    void SetForward(const Vector3& forward) { SetRotation(Maths::LookRotation(forward)); }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;

    void Translate(const Vector3& offset) { SetPosition(Position() + offset); }
    // Turns by Euler degrees in local space.
    void Rotate(const Vector3& degrees) { SetLocalRotation(_localRotation * Maths::FromEuler(degrees)); }
    void LookAt(const Vector3& target, const Vector3& up = Maths::Up);

    // Bumped on every change of this transform or a parent's; lets systems skip objects that did not move.
    std::uint64_t Version() const { return _version; }

private:
    friend class SceneObject;
    friend class World;
    void MarkDirty();
    void MarkSubtreeDirty();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4 _localToWorld{1};
    mutable bool _dirty = true;
    // The world rotation as Rotation() last found it, for as long as nothing above or here has changed.
    mutable Quaternion _rotation{1, 0, 0, 0};
    mutable bool _rotationDirty = true;
    std::uint64_t _version = 0;
};

}  // namespace engine
