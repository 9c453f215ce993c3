/*
 * Keeps an object's components and answers typed queries over them, upward through parents and
 * downward through children. The component list owns the components, while world, scene and
 * transform are plain pointers filled in by the world when it creates the object. Destroyed
 * components stay in the list until the world frees them, so the queries skip them by their flag.
 * The templates of Component that forward to the owning object are defined here too, where
 * SceneObject is complete.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class Transform;
class TypeInfo;
class World;

// A named object in a scene with a transform and components. Children hang off its transform.
class SceneObject : public engine::Object {
public:
    ~SceneObject() override;

    World& GetWorld() const { return *_world; }
    Scene& GetScene() const { return *_scene; }
    Transform& GetTransform() const { return *_transform; }

    // The object's own switch; it can be true while an inactive parent keeps ActiveInHierarchy
    // false.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating wakes and enables the components of this object and its active children; deactivating disables them.
    void SetActive(bool active);

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    template <class T>
    T& AddComponent();
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Includes the transform, and destroyed components until the world frees them.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The child scene object of this one with the given name, or null.
    SceneObject* FindChild(std::string_view name) const;

    // Destroys this object, its children and components at once for references and callbacks.
    void Destroy();

private:
    friend class World;
    friend class Transform;
    // Private, because an object is usable once World::CreateObject has set its world, scene and
    // transform.
    SceneObject() = default;
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    template <class Visit>
    bool VisitChildren(bool includeInactive, Visit&& visit) const;

    World* _world = nullptr;
    Scene* _scene = nullptr;
    // Points at the first entry of _components, which owns it.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    // Starts false so that the first RefreshActivity sees a change and can wake the components.
    bool _activeInHierarchy = false;
    // Set before the components' OnDestroy calls; from then on Attach throws and SetActive does
    // nothing.
    bool _destroyed = false;
};

template <class T>
T& SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(Attach(std::make_unique<T>(), nullptr));
}

template <class T>
T* SceneObject::GetComponent() const {
    // dynamic_cast also matches base classes and interfaces of a component; the first live match
    // in attach order wins.
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) result.push_back(t);
    return result;
}

// Visits this object and its descendants depth first until `visit` returns true; returns whether it did.
template <class Visit>
bool SceneObject::VisitChildren(bool includeInactive, Visit&& visit) const {
    // An inactive object ends the walk for its whole subtree, since nothing below it can be
    // active.
    if (!includeInactive && !_activeInHierarchy) return false;
    if (visit(*this)) return true;
    for (Transform* child : _transform->Children())
        if (child->Object().VisitChildren(includeInactive, visit)) return true;
    return false;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // Returning true on the first match stops the walk.
    VisitChildren(includeInactive, [&](const SceneObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitChildren(includeInactive, [&](const SceneObject& o) {
        for (T* t : o.GetComponents<T>()) result.push_back(t);
        // False keeps the walk going, so every visited object adds its matches.
        return false;
    });
    return result;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    // Starts at this object itself and takes no account of activity.
    for (const Transform* t = _transform; t; t = t->Parent())
        if (T* found = t->Object().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
