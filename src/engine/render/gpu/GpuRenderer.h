#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Effects.h"
#include "engine/render/Environment.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/GpuCache.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/StaticBatches.h"
#include "engine/scene/Screen.h"

namespace engine {

class Camera;
class IOverlayPass;
class Material;
class Renderer;
struct FrameStats;

// Draws frames with OpenGL ES 3.0 into the context current when it was made. Made by Graphics::StartDrawing,
// which is the only user.
class GpuRenderer {
public:
    // Checks the context, compiles every program and draws each once off screen, so that no shader or pipeline state
    // is first built in play. Throws GraphicsError.
    GpuRenderer();
    ~GpuRenderer();
    GpuRenderer(const GpuRenderer&) = delete;
    GpuRenderer& operator=(const GpuRenderer&) = delete;

    // Readies the frame: refreshes static batches when `staticVersion` changed and draws the sun's shadow map around
    // `shadowView` (none: no shadows this frame).
    void BeginFrame(const Environment& environment, const Screen& screen, const std::vector<Renderer*>& renderers,
                    std::uint64_t staticVersion, const Camera* shadowView, FrameStats& stats);
    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& visible, FrameStats& stats);
    void DrawOverlays(const std::vector<IOverlayPass*>& passes, FrameStats& stats);
    Image ReadFrame() const;
    void Finish() const { glFinish(); }

private:
    struct MeshDraw {
        const Renderer* renderer;
        const Material* material;
        const Mesh* mesh;
        bool skinned;
        float distance;
    };
    void Warm();
    void EnsureShadowMap(int size);
    void RenderShadowMap(const Camera& view, const std::vector<Renderer*>& renderers, FrameStats& stats);
    void SetSceneUniforms(const Program& p, const Matrix4& viewProj, const Vector3& cameraPos);
    void SetMaterial(const Program& p, const Material& material);
    void DrawMesh(const Program& p, const MeshDraw& draw, std::int64_t& triangles, int& calls);
    void DrawEffects(const Renderer& renderer, const EffectView& view, const Matrix4& viewProj,
                     const Vector3& cameraPos, FrameStats& stats);
    void StreamQuads(const std::vector<EffectVertex>& vertices, int& calls);
    void SetBlend(int mode);

    Program _lit, _litSkinned, _shadow, _shadowSkinned, _sky, _effect, _overlay;
    GpuCache _cache;
    StaticBatches _statics;
    std::uint64_t _staticVersion = ~std::uint64_t(0);
    GLuint _shadowTexture = 0, _shadowFbo = 0;
    int _shadowSize = 0;
    bool _shadowsOn = false;
    Matrix4 _shadowMatrix{1};
    GLuint _streamVao = 0, _streamVbo = 0, _quadIbo = 0, _emptyVao = 0;
    Environment _environment;
    Screen _screen;
    int _blend = -1;
    std::vector<Matrix4> _bones;
    EffectGeometry _geometry;
    std::vector<MeshDraw> _opaque, _transparent;
};

}  // namespace engine
