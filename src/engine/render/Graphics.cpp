/*
 * Keeps a registry of renderers and drives it through two systems, one in the world's animation
 * phase and one in its draw phase. Add and Remove maintain the main list along with separate lists
 * of particle systems and trails. Draw records the trails, then gives the GPU renderer the
 * environment and, for each camera in depth order, the renderers that pass the layer and frustum
 * tests. Until StartDrawing creates the GPU renderer, particles and trails still advance but
 * nothing is drawn.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/cameras/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gpu/GpuRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool Intersects(const std::array<Plane, 6>& planes, const Aabb& bounds) {
    // The corners of a default empty box cancel to a centre of 0 with extents of 0, so it would
    // otherwise be tested as a point at the origin.
    if (bounds.IsEmpty()) return false;
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    for (const Plane& p : planes) {
        // The box corner farthest along the plane's normal decides.
        const float reach = glm::dot(glm::abs(p.normal), extents);
        // With normal (0.6, 0.8, 0) and extents (1, 2, 3) the reach is 2.2: a centre 2 behind the
        // plane still passes, one 3 behind is rejected.
        if (p.SignedDistance(center) + reach < 0) return false;
    }
    return true;
}

Graphics::Graphics(World& world) : _world(world) {
    _animate.graphics = this;
    _draw.graphics = this;
    _draw.draw = true;
    _world.SetService<Graphics>(this);
    _world.AddSystem(FramePhase::Animation, _animate);
    _world.AddSystem(FramePhase::Draw, _draw);
    ScanWorld();
}

Graphics::~Graphics() {
    // Renderers may outlive this object, so their back pointers are cleared.
    for (Renderer* r : _renderers) r->_graphics = nullptr;
    _world.RemoveSystem(_animate);
    _world.RemoveSystem(_draw);
    _world.SetService<Graphics>(nullptr);
}

Graphics& Graphics::Of(World& world) {
    Graphics* graphics = world.FindService<Graphics>();
    if (!graphics) throw std::logic_error("this world has no renderer");
    return *graphics;
}

void Graphics::ScanWorld() {
    // Renderers enabled before the renderer existed join now.
    for (Scene* scene : _world.Scenes())
        for (SceneObject* root : scene->Roots())
            for (Renderer* r : root->GetComponentsInChildren<Renderer>())
                if (r->IsActiveAndEnabled()) Add(*r);
}

void Graphics::StartDrawing() {
    if (_gpu) return;
    _gpu = std::make_unique<GpuRenderer>();
}

void Graphics::AddOverlay(IOverlayPass& pass) {
    if (std::find(_overlays.begin(), _overlays.end(), &pass) == _overlays.end()) _overlays.push_back(&pass);
}

void Graphics::RemoveOverlay(IOverlayPass& pass) { std::erase(_overlays, &pass); }

void Graphics::Add(Renderer& renderer) {
    if (renderer._graphics == this) return;
    renderer._graphics = this;
    // The slot records the renderer's place in _renderers, so Remove needs no search.
    renderer._graphicsSlot = _renderers.size();
    _renderers.push_back(&renderer);
    if (auto* p = dynamic_cast<ParticleSystem*>(&renderer)) _particles.push_back(p);
    if (auto* t = dynamic_cast<TrailRenderer*>(&renderer)) _trails.push_back(t);
    OnRendererChanged(renderer);
}

void Graphics::Remove(Renderer& renderer) {
    if (renderer._graphics != this) return;
    // Called before unlinking so that a departing mesh renderer also invalidates the static
    // batches.
    OnRendererChanged(renderer);
    const std::size_t slot = renderer._graphicsSlot;
    // The last renderer fills the gap: removing slot 1 of 4 moves slot 3 there and updates its
    // stored slot. This takes constant time but does not keep the list's order.
    _renderers[slot] = _renderers.back();
    _renderers[slot]->_graphicsSlot = slot;
    _renderers.pop_back();
    renderer._graphics = nullptr;
    std::erase(_particles, &renderer);
    std::erase(_trails, &renderer);
}

void Graphics::OnRendererChanged(Renderer& renderer) {
    if (auto* m = dynamic_cast<MeshRenderer*>(&renderer)) {
        // Static batches are rebuilt before the next draw; a renderer that just stopped being static counts too.
        (void)m;
        ++_staticVersion;
    }
}

std::vector<Camera*> Graphics::Cameras() const {
    std::vector<Camera*> cameras;
    for (Scene* scene : _world.Scenes())
        for (SceneObject* root : scene->Roots())
            for (Camera* c : root->GetComponentsInChildren<Camera>())
                if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // Equal depths keep the scene order.
    std::vector<std::pair<std::size_t, Camera*>> order;
    order.reserve(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) order.emplace_back(i, cameras[i]);
    // std::sort is not stable, so the original index breaks ties: depths 0, -1, 0 for A, B, C give
    // B, A, C.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second->Depth() != b.second->Depth() ? a.second->Depth() < b.second->Depth() : a.first < b.first;
    });
    for (std::size_t i = 0; i < order.size(); ++i) cameras[i] = order[i].second;
    return cameras;
}

std::vector<Renderer*> Graphics::VisibleRenderers(const Camera& camera) const {
    const auto planes = camera.FrustumPlanes();
    const std::uint32_t mask = camera.CullingMask();
    std::vector<Renderer*> visible;
    for (Renderer* r : _renderers) {
        const int layer = r->Object().Layer();
        // Layer 5 tests bit 32 of the mask. A layer outside 0 to 31 has no bit, and shifting by it
        // would be undefined, so it skips the mask and is tested by bounds alone.
        if (layer >= 0 && layer < 32 && !(mask & (1u << layer))) continue;
        if (Intersects(planes, r->WorldBounds())) visible.push_back(r);
    }
    return visible;
}

void Graphics::Phase::Update(float deltaSeconds) {
    if (draw)
        graphics->Draw();
    else
        graphics->Animate(deltaSeconds);
}

void Graphics::Animate(float deltaSeconds) {
    // A stopped callback may disable or destroy systems, which edits the list: walk a copy, checking each is live.
    std::vector<Ref<ParticleSystem>> systems(_particles.begin(), _particles.end());
    for (const auto& p : systems)
        if (p && p->IsActiveAndEnabled()) p->Simulate(deltaSeconds);
}

void Graphics::Draw() {
    const double now = _world.GetTime().time;
    // Runs before the GPU check so that trails keep recording while nothing is drawn.
    for (TrailRenderer* t : _trails) t->Record(now);
    _stats = {};
    if (!_gpu) return;
    const auto cameras = Cameras();
    _stats.cameras = static_cast<int>(cameras.size());
    // The shadow map follows the main camera (tagged "MainCamera"), else the first to draw.
    const Camera* shadowView = cameras.empty() ? nullptr : cameras.front();
    for (Camera* c : cameras)
        if (c->Object().Tag() == "MainCamera") {
            // Cameras are already sorted, so among several tagged ones the lowest depth wins.
            shadowView = c;
            break;
        }
    _gpu->BeginFrame(_environment, _world.GetScreen(), _renderers, _staticVersion, shadowView, _stats);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        std::vector<Renderer*> visible = VisibleRenderers(*cameras[i]);
        // Counts add up over cameras, so a renderer seen by two cameras counts twice.
        _stats.visibleRenderers += static_cast<int>(visible.size());
        _stats.culledRenderers += static_cast<int>(_renderers.size() - visible.size());
        _gpu->DrawCamera(*cameras[i], visible, _stats);
    }
    _gpu->DrawOverlays(_overlays, _stats);
    // Reached only after a real draw; until then it stays at -1.
    _drawnFrame = _world.GetTime().frameCount;
}

void Graphics::WaitForGpu() const {
    if (_gpu) _gpu->Finish();
}

Image Graphics::ReadFrame() const { return _gpu ? _gpu->ReadFrame() : Image{}; }

}  // namespace engine
