/*
 * Once a frame, brings a world's virtual cameras up to date and then lets its brains place the
 * real cameras. Cameras and brains enter and leave the two lists through the private Add and
 * Remove, and are held by references that may turn null, so each loop tests an entry before using
 * it. The activation number given on Add settles ties of priority in Best().
 */
#include "engine/cameras/CameraRig.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

CameraRig::CameraRig(World& world) : _world(world) {
    // Checked before anything is registered, so a second rig throws and leaves the first one's
    // service entry in place.
    if (_world.FindService<CameraRig>()) throw std::logic_error("this world has a camera rig already");
    _world.SetService(this);
    _world.AddSystem(FramePhase::CameraRig, *this);
}

CameraRig::~CameraRig() {
    _world.RemoveSystem(*this);
    _world.SetService<CameraRig>(nullptr);
}

CameraRig& CameraRig::Of(World& world) {
    CameraRig* rig = world.FindService<CameraRig>();
    if (!rig) throw std::logic_error("this world has no camera rig");
    return *rig;
}

void CameraRig::Add(VirtualCamera& camera) {
    // Removing first keeps a camera listed once and sweeps out null entries; adding it again still
    // gives it a fresh, higher number.
    Remove(camera);
    camera._activation = ++_activations;
    _cameras.emplace_back(camera);
}

void CameraRig::Remove(VirtualCamera& camera) {
    std::erase_if(_cameras, [&](const Ref<VirtualCamera>& c) { return !c || c.Get() == &camera; });
}

void CameraRig::Add(CameraBrain& brain) {
    Remove(brain);
    _brains.emplace_back(brain);
}

void CameraRig::Remove(CameraBrain& brain) {
    std::erase_if(_brains, [&](const Ref<CameraBrain>& b) { return !b || b.Get() == &brain; });
}

VirtualCamera* CameraRig::Best() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : _cameras) {
        VirtualCamera* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        // Priorities 10, 20, 20 with activation numbers 3, 1, 2 give the third camera: 20 beats
        // 10, then 2 beats 1.
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->ActivationOrder() > best->ActivationOrder()))
            best = c;
    }
    return best;
}

bool CameraRig::IsLive(const VirtualCamera& camera) const {
    return std::any_of(_brains.begin(), _brains.end(),
                       [&](const Ref<CameraBrain>& b) { return b && b->Shows(camera); });
}

bool CameraRig::IsBlending() const {
    return std::any_of(_brains.begin(), _brains.end(), [](const Ref<CameraBrain>& b) { return b && b->IsBlending(); });
}

void CameraRig::Update(float deltaSeconds) {
    // Copies: a camera's or brain's update may enable or disable others.
    const std::vector<Ref<VirtualCamera>> cameras = _cameras;
    for (const Ref<VirtualCamera>& c : cameras) {
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            c->Track(deltaSeconds);
        } catch (const std::exception& error) {
            Log::Error("error in the virtual camera '{}': {}", c->Object().Name(), error.what());
        }
    }
    // Copied only after the cameras have tracked, so a brain added during that loop still runs
    // this frame.
    const std::vector<Ref<CameraBrain>> brains = _brains;
    for (const Ref<CameraBrain>& b : brains) {
        if (!b || !b->IsActiveAndEnabled()) continue;
        try {
            b->Update(deltaSeconds);
        } catch (const std::exception& error) {
            Log::Error("error in the camera brain on '{}': {}", b->Object().Name(), error.what());
        }
    }
}

}  // namespace engine
