#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;
class Component;
class PhysicsWorld;
class SceneObject;
class Transform;
class World;
struct Collision;
struct FlowState;
class TypeInfo;
namespace detail {
void AttachRoutine(Component& owner, const std::shared_ptr<FlowState>& state);
}

// A piece of behaviour on a scene object. The world calls the lifecycle operations in the frame order of
// docs/architecture.md; an error thrown from one is logged as one line and that call ends.
//
// OnWake runs once, when the object is first active, then OnEnable; OnDisable only follows an OnEnable.
// OnFirstFrame runs before the first OnFrame after enabling. The default OnFrame and OnLateFrame take the component
// out of the per-frame lists, so only components that override them cost anything per frame.
class Component : public engine::Object {
public:
    Component();
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isEnabledNow; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Ends every routine that this component started.
    void StopAllRoutines();

    // The registered class of this component (set when it was added through the registry).
    const TypeInfo* Type() const { return _type; }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() { _wantsFrame = false; }
    virtual void OnLateFrame() { _wantsLateFrame = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnParticleSystemStopped() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class SceneObject;
    friend class PhysicsWorld;  // delivers the trigger and collision callbacks
    friend void detail::AttachRoutine(Component&, const std::shared_ptr<FlowState>&);

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _isEnabledNow = false;
    bool _woken = false;
    bool _wantsFrame = true;
    bool _wantsLateFrame = true;
    bool _firstFramePending = false;
    bool _startedFirstFrame = false;
    bool _destroyed = false;
    std::vector<std::weak_ptr<FlowState>> _routines;
};

}  // namespace engine
