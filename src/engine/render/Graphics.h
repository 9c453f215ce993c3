#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/Aabb.h"
#include "engine/render/Environment.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;
class IOverlayPass;
class ParticleSystem;
class Renderer;
class TrailRenderer;
struct Plane;
class GpuRenderer;

class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    std::int64_t triangles = 0;  // in the camera passes, shadows not counted
    std::int64_t shadowTriangles = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
    int staticBatches = 0;
};

// The world's renderer. It keeps the enabled renderers, moves particles and trails in the animation phase, and in
// the draw phase draws every enabled camera by depth, then the overlay passes. Without a GL context it draws
// nothing and the rest goes on the same. Components find it with World::FindService<Graphics>().
class Graphics {
public:
    explicit Graphics(World& world);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The world's renderer; throws when the world has none.
    static Graphics& Of(World& world);

    World& GetWorld() const { return _world; }
    Environment& GetEnvironment() { return _environment; }

    // Starts drawing into the OpenGL ES 3.0 context current on this thread, which must stay current while it draws.
    // Every shader is compiled here, before play. Throws GraphicsError when there is no such context or a shader
    // fails to build.
    void StartDrawing();
    bool IsDrawing() const { return _gpu != nullptr; }

    // Overlay passes run after the 3D scene in the order added.
    void AddOverlay(IOverlayPass& pass);
    void RemoveOverlay(IOverlayPass& pass);

    // Enabled cameras on active objects, lowest depth first (the order they draw in).
    std::vector<Camera*> Cameras() const;
    // The renderers that a camera would draw: enabled, on a layer in its culling mask, and inside its view.
    std::vector<Renderer*> VisibleRenderers(const Camera& camera) const;
    std::size_t RendererCount() const { return _renderers.size(); }

    // Blocks until the GPU has finished everything asked of it (for measuring); does nothing when not drawing.
    void WaitForGpu() const;
    // The frame last drawn (the back buffer before it is shown), or an empty image when not drawing.
    Image ReadFrame() const;
    const FrameStats& Stats() const { return _stats; }
    // The world frame number of the last draw.
    std::int64_t DrawnFrame() const { return _drawnFrame; }

    // Renderers join and leave as they are enabled and disabled.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void OnRendererChanged(Renderer& renderer);

private:
    struct Phase : ISystem {
        Graphics* graphics = nullptr;
        bool draw = false;
        void Update(float deltaSeconds) override;
    };
    void Animate(float deltaSeconds);
    void Draw();
    void ScanWorld();

    World& _world;
    Environment _environment;
    std::vector<Renderer*> _renderers;
    std::vector<ParticleSystem*> _particles;
    std::vector<TrailRenderer*> _trails;
    std::vector<IOverlayPass*> _overlays;
    std::unique_ptr<GpuRenderer> _gpu;
    Phase _animate;
    Phase _draw;
    FrameStats _stats;
    std::int64_t _drawnFrame = -1;
    std::uint64_t _staticVersion = 0;
};

// True when a box is at least partly inside the six planes (normals inwards).
bool Intersects(const std::array<Plane, 6>& planes, const Aabb& bounds);

}  // namespace engine
