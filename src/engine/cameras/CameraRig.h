#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// The virtual cameras and brains of one world, run in the camera-rig phase (FramePhase::CameraRig, after
// OnLateFrame): first every enabled virtual camera follows and looks at its targets, then every brain places its
// real camera. The engine makes one per world; the cameras join it while they are enabled.
class CameraRig final : public ISystem {
public:
    explicit CameraRig(World& world);
    ~CameraRig() override;
    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;

    // The world's rig; throws when the world has none.
    static CameraRig& Of(World& world);

    // The enabled virtual camera of highest priority; of equal ones, the one enabled last. Null when none is.
    VirtualCamera* Best() const;
    bool IsLive(const VirtualCamera& camera) const;
    // True while any brain blends.
    bool IsBlending() const;

    void Update(float deltaSeconds) override;

private:
    friend class VirtualCamera;
    friend class CameraBrain;
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    World& _world;
    std::vector<Ref<VirtualCamera>> _cameras;
    std::vector<Ref<CameraBrain>> _brains;
    std::uint64_t _activations = 0;
};

}  // namespace engine
