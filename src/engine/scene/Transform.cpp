/*
 * Keeps the parent-child links and derives world placement from local values on demand. Setters
 * store a local value and mark the whole subtree dirty; LocalToWorld and Rotation then recompute
 * through the parents when next read and cache the result. World setters convert into the parent's
 * space and go through the local ones, so they too end in MarkDirty, which also notifies the
 * world.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// A transform counts as a child of itself here, which lets SetParent reject itself as parent as
// well.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

// An empty path gives this transform, empty parts and "." are skipped, and ".." goes up, giving
// null above a root. Of equally named children the first is followed, with no return to the
// others.
Transform* Transform::Find(std::string_view path) {
    Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            current = current->_parent;
            continue;
        }
        Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->Object().Name() == name) {
                next = child;
                break;
            }
        current = next;
    }
    return current;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("a transform cannot become its own descendant");
    GetWorld().NoteHierarchyChange();
    // World values are read while the old parent is still linked; after relinking they could not
    // be recovered.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    SceneObject& object = Object();
    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        std::erase(object._scene->_roots, &object);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        GetWorld().MoveToScene(object, parent->Object().GetScene());
    } else {
        object._scene->_roots.push_back(&object);
    }
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        // Divides by the parent's size and restores its sign: world scale 6 under parent scale -2
        // gives 6 / 2 * -1 = -3. The floor avoids division by zero.
        _localScale = scale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
        _localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
        _localPosition = parent ? Vector3(parent->WorldToLocal() * Vector4(position, 1)) : position;
    }
    MarkDirty();
    // The new parent may be inactive or active where the old one was not.
    GetWorld().RefreshActivity(object);
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::MarkDirty() {
    Object().GetWorld().NoteTransformChange();
    MarkSubtreeDirty();
}

// Descends even into dirty children, because each version must rise on every change.
void Transform::MarkSubtreeDirty() {
    ++_version;
    _dirty = true;
    _rotationDirty = true;
    for (Transform* child : _children) child->MarkSubtreeDirty();
}

const Matrix4& Transform::LocalToWorld() const {
    if (_dirty) {
        Matrix4 local = glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                        glm::scale(Matrix4(1), _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

// The fourth matrix column holds the translation.
Vector3 Transform::Position() const { return Vector3(LocalToWorld()[3]); }

Quaternion Transform::Rotation() const {
    if (_rotationDirty) {
        _rotation = _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
        _rotationDirty = false;
    }
    return _rotation;
}

// Multiplies per axis and ignores rotations in between, so it is approximate for rotated children
// of unevenly scaled parents.
Vector3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? Vector3(_parent->WorldToLocal() * Vector4(position, 1)) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& point) const { return Vector3(LocalToWorld() * Vector4(point, 1)); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(WorldToLocal() * Vector4(point, 1));
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 forward = target - Position();
    // A target at this very position gives no direction, so the rotation stays.
    if (glm::length(forward) > 1e-6f) SetRotation(Maths::LookRotation(forward, up));
}

}  // namespace engine
