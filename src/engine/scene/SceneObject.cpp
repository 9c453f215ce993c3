/*
 * Attaches components to an object and hands activity changes and destruction on to the world,
 * which runs the lifecycle callbacks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Type.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    _world->RefreshActivity(*this);
}

Component& SceneObject::AddComponent(const TypeInfo& type) { return Attach(type.CreateUnique<Component>(), &type); }

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    if (_destroyed) throw DanglingReference();
    Component& c = *component;
    c._object = this;
    // The template overload passes no type, so the registry is searched by the component's dynamic
    // type.
    c._type = type ? type : _world->Registry().Find(typeid(c));
    _components.push_back(std::move(component));
    _world->NoteHierarchyChange();
    // Owner and type are set by now, because OnWake and OnEnable may run inside this call.
    if (_activeInHierarchy) _world->OnActivated(c);
    return c;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (Transform* child : _transform->Children())
        if (child->Object().Name() == name) return &child->Object();
    return nullptr;
}

void SceneObject::Destroy() { _world->Destroy(*this); }

}  // namespace engine
