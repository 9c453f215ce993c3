/*
 * Renders a frame in passes: BeginFrame stores the environment and screen and fills the shadow
 * map, DrawCamera draws solid meshes, sky and blended things for one camera, and DrawOverlays puts
 * flat quads on top. BeginFrame has to come first, because the later passes read the environment,
 * screen, shadow matrix and shadow flag it leaves in members. Effects and overlays share one
 * streaming vertex buffer with a fixed quad index buffer. Blend mode and depth writing are tracked
 * together in _blend, so code that touches either directly has to put it back.
 */
#include "engine/render/gpu/GpuRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/cameras/Camera.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/gpu/Shaders.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The index buffer holds this many quads and StreamQuads splits longer runs, so both must use the
// same number. It covers 16384 * 4 = 65536 vertices and 16384 * 6 = 98304 indices.
constexpr int MaxQuadsPerDraw = 16384;
enum Blend { Opaque = 0, Alpha = 1, Add = 2 };

// sRGB as authored into linear light, by the same square the shaders use.
Vector3 Linear(const Color& c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

// A negative determinant means the matrix reverses the winding of triangles, as a scale of (-1, 1,
// 1) does with determinant -1. Callers then swap the front face, or culling would drop the wrong
// side.
bool Mirrored(const Matrix4& m) { return glm::determinant(glm::mat3(m)) < 0; }

}  // namespace

GpuRenderer::GpuRenderer() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) throw GraphicsError("no OpenGL ES context is current; the renderer needs OpenGL ES 3.0");
    int major = 0;
    // A string such as "OpenGL ES 3.0 ..." gives major 3 and passes. A desktop context's string
    // starts with a number, matches nothing and is refused like an older ES context.
    if (std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3)
        throw GraphicsError(std::string("the renderer needs OpenGL ES 3.0, and the context is ") + version);

    _lit = BuildProgram("lit", "", shaders::LitVertex, shaders::LitFragment);
    _litSkinned = BuildProgram("lit skinned", "#define SKINNED\n", shaders::LitVertex, shaders::LitFragment);
    _shadow = BuildProgram("shadow", "", shaders::ShadowVertex, shaders::ShadowFragment);
    _shadowSkinned =
        BuildProgram("shadow skinned", "#define SKINNED\n", shaders::ShadowVertex, shaders::ShadowFragment);
    _sky = BuildProgram("sky", "", shaders::SkyVertex, shaders::SkyFragment);
    _effect = BuildProgram("effect", "", shaders::EffectVertex, shaders::EffectFragment);
    _overlay = BuildProgram("overlay", "", shaders::OverlayVertex, shaders::OverlayFragment);

    glGenVertexArrays(1, &_emptyVao);
    glGenVertexArrays(1, &_streamVao);
    glGenBuffers(1, &_streamVbo);
    glGenBuffers(1, &_quadIbo);
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
    std::vector<std::uint32_t> quads;
    quads.reserve(std::size_t{MaxQuadsPerDraw} * 6);
    // Each quad's four corners become two triangles: quad 1 gives 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t q = 0; q < MaxQuadsPerDraw; ++q)
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) quads.push_back(q * 4 + i);
    // The element buffer binding is stored in the bound vertex array, so it is made while
    // _streamVao is bound and StreamQuads need not repeat it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(std::uint32_t)), quads.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);

    Warm();
}

GpuRenderer::~GpuRenderer() {
    for (Program* p : {&_lit, &_litSkinned, &_shadow, &_shadowSkinned, &_sky, &_effect, &_overlay}) DeleteProgram(*p);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteVertexArrays(1, &_streamVao);
    glDeleteBuffers(1, &_streamVbo);
    glDeleteBuffers(1, &_quadIbo);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTexture) glDeleteTextures(1, &_shadowTexture);
}

// Works on the same members as a real frame, so it must leave them fit for one: BeginFrame
// replaces the environment and screen, and the shadow flag is cleared again at the end.
void GpuRenderer::Warm() {
    // One small draw with each program in each state it is used with, into the real targets (the screen's corner,
    // cleared afterwards, and the shadow map): drivers finish building a pipeline for a target and state at its first
    // draw, which must not be the first shot of a game.
    EnsureShadowMap(Environment{}.shadowMapSize);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CW);
    glPolygonOffset(1.0f, 2.0f);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetGeometry({{{-1, -1, 0.5f}, {0, 0, -1}}, {{-1, 1, 0.5f}, {0, 0, -1}}, {{1, -1, 0.5f}, {0, 0, -1}}},
                      {0, 1, 2});
    const Matrix4 identity(1);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, 4, 4);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const Program* p : {&_shadow, &_shadowSkinned}) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix4fv(p->model, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix4fv(p->bones, 1, GL_FALSE, glm::value_ptr(identity));
        const auto& gpu = _cache.GetShadow(*mesh);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glClear(GL_DEPTH_BUFFER_BIT);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 4, 4);
    glScissor(0, 0, 4, 4);
    glEnable(GL_SCISSOR_TEST);
    Image white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    const Texture texture(std::move(white));
    glBindTexture(GL_TEXTURE_2D, _cache.Get(texture));
    // BuildProgram points the shadow sampler at unit 1 and the colour texture at unit 0. Unit 0 is
    // made active again because later texture binds go to whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glActiveTexture(GL_TEXTURE0);
    Material material;
    _environment = {};
    _screen = {4, 4, 1};
    _shadowsOn = true;
    for (int blend : {Opaque, Alpha, Add}) {
        SetBlend(blend);
        for (const Program* p : {&_lit, &_litSkinned}) {
            SetSceneUniforms(*p, identity, Vector3(0));
            SetMaterial(*p, material);
            std::int64_t triangles = 0;
            int calls = 0;
            DrawMesh(*p, {nullptr, &material, mesh.get(), p == &_litSkinned, 0}, triangles, calls);
        }
        SetSceneUniforms(_effect, identity, Vector3(0));
        glUniform1i(_effect.additive, blend == Add);
        EffectGeometry g;
        g.Quad({-1, -1, 0.5f}, {1, -1, 0.5f}, {1, 1, 0.5f}, {-1, 1, 0.5f}, {255, 255, 255, 255});
        int calls = 0;
        glDisable(GL_CULL_FACE);
        for (int textured : {0, 1}) {
            glUniform1i(_effect.textured, textured);
            StreamQuads(g.vertices, calls);
        }
        glEnable(GL_CULL_FACE);
    }
    SetBlend(Opaque);
    SetSceneUniforms(_sky, identity, Vector3(0));
    glUniformMatrix4fv(_sky.inverseViewProj, 1, GL_FALSE, glm::value_ptr(identity));
    glBindVertexArray(_emptyVao);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    SetBlend(Alpha);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(_overlay.id);
    glUniform2f(_overlay.screen, 4, 4);
    EffectGeometry g;
    g.Quad({0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {255, 255, 255, 255});
    int calls = 0;
    for (int textured : {0, 1}) {
        glUniform1i(_overlay.textured, textured);
        StreamQuads(g.vertices, calls);
    }
    // Turns depth writing back on, which Alpha switched off; without it the depth part of the
    // clear below would do nothing.
    SetBlend(Opaque);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    glBindVertexArray(0);
    _shadowsOn = false;
}

// Reallocates the depth texture only when the size changes. It then leaves framebuffer 0 bound, so
// a caller that wants to draw into the map must bind _shadowFbo afterwards.
void GpuRenderer::EnsureShadowMap(int size) {
    if (size == _shadowSize) return;
    if (!_shadowTexture) glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns the result of a depth test and not the depth itself.
    // OpenGL ES also requires it for linear filtering of a depth texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!_shadowFbo) glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _shadowSize = size;
}

// Returns early when the mode is already set, which works as long as _blend matches the GL state.
// BeginFrame sets it to -1 so that the first call of a frame takes effect.
void GpuRenderer::SetBlend(int mode) {
    if (mode == _blend) return;
    _blend = mode;
    if (mode == Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        // Blended surfaces are still tested against depth but do not write it, so they cannot hide
        // one another; their drawing order has to be right instead.
        glDepthMask(GL_FALSE);
        // Alpha mixes colour by source alpha but accumulates coverage: source 0.5 over 1 gives 0.5
        // + 1 * 0.5 = 1. Add leaves the target's alpha as it was.
        if (mode == Alpha)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
}

void GpuRenderer::BeginFrame(const Environment& environment, const Screen& screen,
                             const std::vector<Renderer*>& renderers, std::uint64_t staticVersion,
                             const Camera* shadowView, FrameStats& stats) {
    _environment = environment;
    _screen = screen;
    _blend = -1;
    _cache.Sweep();
    // _staticVersion starts at the largest 64-bit value, so any other version builds the batches
    // on the first frame. After that the rebuild depends on the version alone, not on what the
    // renderer list holds.
    if (staticVersion != _staticVersion) {
        _statics.Build(renderers);
        _staticVersion = staticVersion;
    }
    stats.staticBatches = static_cast<int>(_statics.Batches().size());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    _shadowsOn = environment.shadows && shadowView;
    if (_shadowsOn) RenderShadowMap(*shadowView, renderers, stats);
}

// Encloses the view's corners in a sphere, snaps its centre in light space and builds an
// orthographic view from the sun around it. That matrix culls and draws the casters, and its
// biased form stays in _shadowMatrix for SetSceneUniforms.
void GpuRenderer::RenderShadowMap(const Camera& view, const std::vector<Renderer*>& renderers, FrameStats& stats) {
    EnsureShadowMap(std::clamp(_environment.shadowMapSize, 256, 4096));

    // A sphere around the part of the view the map covers, so that the map keeps its size as the view turns, and
    // a centre snapped to whole texels, so that shadow edges stay put as the view moves.
    const Transform& t = view.GetTransform();
    const float nearD = view.NearClip();
    // Keeps the range at least 1 unit deep even if the shadow distance lies before the near plane:
    // near 2 and distance 1 give far 3.
    const float farD = std::max(nearD + 1, std::min(view.FarClip(), _environment.shadowDistance));
    // Half the vertical angle gives the half height per unit of depth: 90 degrees gives tan 45 =
    // 1, so at depth 10 the view reaches 10 up and 10 down.
    const float tanY = std::tan(glm::radians(view.FieldOfView()) * 0.5f);
    const float tanX = tanY * view.Aspect();
    Vector3 corners[8];
    Vector3 center{0};
    // Bit 0 of i picks right or left, bit 1 top or bottom, and i below 4 the near end. Corner 5,
    // binary 101, is far, right and bottom.
    for (int i = 0; i < 8; ++i) {
        const float d = i < 4 ? nearD : farD;
        const Vector3 local{(i & 1 ? 1.0f : -1.0f) * tanX * d, (i & 2 ? 1.0f : -1.0f) * tanY * d, d};
        corners[i] = t.Position() + t.Rotation() * local;
        center += corners[i] / 8.0f;
    }
    float radius = 0;
    for (const Vector3& c : corners) radius = std::max(radius, glm::distance(c, center));
    // Rounding up absorbs small float differences between frames, which would otherwise change the
    // texel size: 41.2 and 41.3 both give 42.
    radius = std::ceil(radius);
    Vector3 sun = glm::normalize(_environment.sunDirection);
    // The up vector must not be parallel to the sun, so Forward takes over once the sun is within
    // about 8 degrees of vertical.
    const Quaternion rotation = Maths::LookRotation(sun, std::abs(sun.y) > 0.99f ? Maths::Forward : Maths::Up);
    const Matrix4 turn = glm::mat4_cast(glm::inverse(rotation));
    Vector3 local = Vector3(turn * Vector4(center, 1));
    // World size of one map texel: the map spans 2 * radius, so radius 64 on a 2048 map gives
    // 0.0625.
    const float texel = 2 * radius / static_cast<float>(_shadowSize);
    // Light space is where x and y run along the map's axes. With a texel of 0.0625, 1.1 is 17.6
    // texels and becomes 17 * 0.0625 = 1.0625. Depth needs no snapping.
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    center = Vector3(glm::mat4_cast(rotation) * Vector4(local, 1));
    const float back = radius + 80;  // casters up to this far towards the sun still throw shadows in
    const Vector3 eye = center - sun * back;
    const Matrix4 lightView = turn * glm::translate(Matrix4(1), -eye);
    // The sphere's centre lies back units from the eye and its far side radius further: radius 64
    // puts the eye 144 away and the far plane at 208.
    const Matrix4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
    const Matrix4 lightViewProj = lightProj * lightView;
    // Maps clip coordinates from -1..1 to the 0..1 of texture lookups and stored depth: -1 * 0.5 +
    // 0.5 = 0.
    const Matrix4 bias = glm::translate(Matrix4(1), Vector3(0.5f)) * glm::scale(Matrix4(1), Vector3(0.5f));
    _shadowMatrix = bias * lightViewProj;
    const auto planes = FrustumPlanesOf(lightViewProj);

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    // Both the scissor and the depth mask limit glClear, so the scissor goes off and Opaque turns
    // depth writing on before the map is cleared.
    glDisable(GL_SCISSOR_TEST);
    SetBlend(Opaque);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Back faces into the map: lit faces then never compare against themselves.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 2.0f);
    // Rigid meshes pass a model and skinned ones pass bones; whichever is null is skipped. The
    // bone list must hold at least one matrix, since its first element is read.
    auto draw = [&](const Program& p, const Mesh& mesh, const Matrix4* model, const std::vector<Matrix4>* bones) {
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
        if (model) {
            glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(*model));
            glFrontFace(Mirrored(*model) ? GL_CCW : GL_CW);
        } else {
            glFrontFace(GL_CW);
        }
        if (bones)
            glUniformMatrix4fv(p.bones, static_cast<GLsizei>(bones->size()), GL_FALSE, glm::value_ptr((*bones)[0]));
        const auto& gpu = _cache.GetShadow(mesh);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        stats.shadowTriangles += gpu.indexCount / 3;
        ++stats.drawCalls;
    };
    const Matrix4 identity(1);
    // Batch meshes are drawn with the identity model, so their vertices have to be in world space
    // already.
    for (const auto& batch : _statics.Batches())
        if (batch.castShadows && Intersects(planes, batch.bounds)) draw(_shadow, *batch.mesh, &identity, nullptr);
    for (Renderer* r : renderers) {
        if (!r->CastShadows() || StaticBatches::IsBatched(*r)) continue;
        const auto& materials = r->SharedMaterials();
        // The first material alone decides whether a renderer casts; further slots are not looked
        // at.
        if (materials.empty() || !materials[0] || materials[0]->IsTransparent()) continue;
        if (auto* m = dynamic_cast<MeshRenderer*>(r)) {
            if (!m->DrawnMesh() || !Intersects(planes, m->WorldBounds())) continue;
            draw(_shadow, *m->DrawnMesh(), &m->GetTransform().LocalToWorld(), nullptr);
        } else if (auto* s = dynamic_cast<SkinnedRenderer*>(r)) {
            if (!s->SharedMesh() || !Intersects(planes, s->WorldBounds())) continue;
            // _bones is scratch shared with DrawMesh and is refilled for each renderer. No model
            // matrix is uploaded with it, so the bones themselves carry the mesh into world space.
            s->BoneMatrices(_bones);
            draw(_shadowSkinned, *s->SharedMesh(), nullptr, &_bones);
        }
    }
    // DrawCamera relies on back-face culling without setting it, so this pass has to put it back.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Uniform values belong to a program, so each program needs this call again after the camera or
// environment changes. It leaves p in use, which SetMaterial and DrawMesh depend on. Uniforms that
// p lacks have location -1, and GL ignores them.
void GpuRenderer::SetSceneUniforms(const Program& p, const Matrix4& viewProj, const Vector3& cameraPos) {
    const Environment& e = _environment;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(_shadowMatrix));
    // The environment holds the direction in which the light travels, and the shaders get the way
    // back to the sun: (0, -1, 0) goes out as (0, 1, 0).
    const Vector3 toSun = -glm::normalize(e.sunDirection);
    glUniform3fv(p.sunDir, 1, glm::value_ptr(toSun));
    const Vector3 sun = Linear(e.sunColor) * e.sunIntensity;
    glUniform3fv(p.sunColor, 1, glm::value_ptr(sun));
    const Vector3 skyAmbient = Linear(e.skyAmbient) * e.ambientIntensity;
    const Vector3 groundAmbient = Linear(e.groundAmbient) * e.ambientIntensity;
    glUniform3fv(p.skyAmbient, 1, glm::value_ptr(skyAmbient));
    glUniform3fv(p.groundAmbient, 1, glm::value_ptr(groundAmbient));
    const Vector3 zenith = Linear(e.skyZenith), horizon = Linear(e.skyHorizon), ground = Linear(e.groundHorizon);
    glUniform3fv(p.zenith, 1, glm::value_ptr(zenith));
    glUniform3fv(p.horizon, 1, glm::value_ptr(horizon));
    glUniform3fv(p.ground, 1, glm::value_ptr(ground));
    glUniform1f(p.shadowStrength, e.shadowStrength);
    glUniform1f(p.shadowTexel, _shadowSize > 0 ? 1.0f / static_cast<float>(_shadowSize) : 0.0f);
    glUniform1i(p.shadows, _shadowsOn ? 1 : 0);
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(cameraPos));
    // Without fog the range starts a billion units away, so nothing at an ordinary distance
    // reaches it and no separate switch is needed.
    if (e.fog)
        glUniform2f(p.fog, e.fogStart, e.fogEnd);
    else
        glUniform2f(p.fog, 1e9f, 2e9f);
}

void GpuRenderer::SetMaterial(const Program& p, const Material& material) {
    const Color c = material.BaseColor();
    // Alpha is coverage and not light, so it is not squared: 0.5 in all four channels becomes
    // (0.25, 0.25, 0.25, 0.5).
    glUniform4f(p.color, c.r * c.r, c.g * c.g, c.b * c.b, c.a);
    const Vector3 emission = Linear(material.Emission());
    glUniform3fv(p.emission, 1, glm::value_ptr(emission));
    glUniform1i(p.unlit, material.Unlit() || material.Blend() == BlendMode::Additive);
}

void GpuRenderer::DrawMesh(const Program& p, const MeshDraw& draw, std::int64_t& triangles, int& calls) {
    if (draw.skinned) {
        // A null renderer means the vertices are already in place, as in Warm. The cast rests on
        // DrawCamera setting the skinned flag only after its own dynamic_cast to SkinnedRenderer
        // has succeeded.
        if (draw.renderer) {
            static_cast<const SkinnedRenderer*>(draw.renderer)->BoneMatrices(_bones);
        } else {
            _bones.assign(1, Matrix4(1));
        }
        glUniformMatrix4fv(p.bones, static_cast<GLsizei>(_bones.size()), GL_FALSE, glm::value_ptr(_bones[0]));
        glFrontFace(GL_CW);
    } else {
        const Matrix4 model = draw.renderer ? draw.renderer->GetTransform().LocalToWorld() : Matrix4(1);
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
        // scale of (2, 1, 1) multiplies a normal's x by 0.5.
        const glm::mat3 normals = draw.renderer ? glm::transpose(glm::inverse(glm::mat3(model))) : glm::mat3(1);
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        glFrontFace(Mirrored(model) ? GL_CCW : GL_CW);
    }
    const auto& gpu = _cache.Get(*draw.mesh);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    triangles += gpu.indexCount / 3;
    ++calls;
}

void GpuRenderer::DrawCamera(const Camera& camera, const std::vector<Renderer*>& visible, FrameStats& stats) {
    const Vector4 rect = camera.PixelRect();
    const auto x = static_cast<GLint>(std::lround(rect.x)), y = static_cast<GLint>(std::lround(rect.y));
    const auto w = static_cast<GLsizei>(std::lround(rect.z)), h = static_cast<GLsizei>(std::lround(rect.w));
    if (w <= 0 || h <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so the scissor is what stops cameras that share the screen
    // from wiping each other's picture.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    SetBlend(Opaque);
    const Color& horizon = _environment.skyHorizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowsOn ? _shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);

    const Matrix4 viewProj = camera.ViewProjection();
    const Transform& ct = camera.GetTransform();
    const Vector3 eye = ct.Position();
    const Vector3 forward = ct.Forward();
    _opaque.clear();
    _transparent.clear();
    for (Renderer* r : visible) {
        if (StaticBatches::IsBatched(*r)) continue;
        // Depth along the view direction, not straight-line distance. It is taken at the centre of
        // the bounds, so one value stands for the whole object, and it is negative for a centre
        // behind the eye.
        const float distance = glm::dot(r->WorldBounds().Center() - eye, forward);
        if (dynamic_cast<EffectRenderer*>(r)) {
            // The null mesh marks an effect; the blended loop below tests for it and calls
            // DrawEffects.
            _transparent.push_back({r, nullptr, nullptr, false, distance});
            continue;
        }
        const Mesh* mesh = nullptr;
        bool skinned = false;
        if (auto* m = dynamic_cast<MeshRenderer*>(r)) {
            mesh = m->DrawnMesh().get();
        } else if (auto* s = dynamic_cast<SkinnedRenderer*>(r)) {
            mesh = s->SharedMesh().get();
            skinned = true;
        }
        if (!mesh || mesh->TriangleCount() == 0) continue;
        // Each non-null slot becomes an entry of its own, and an entry draws the whole mesh, so
        // two materials mean two draws.
        for (const auto& material : r->SharedMaterials()) {
            if (!material) continue;
            (material->IsTransparent() ? _transparent : _opaque)
                .push_back({r, material.get(), mesh, skinned, distance});
        }
    }
    // Opaque: by program and material, near first within them, to save state changes and shading.
    std::sort(_opaque.begin(), _opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        // Puts unskinned meshes first, so that the loop below changes program at most once.
        if (a.skinned != b.skinned) return b.skinned;
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
    const auto planes = camera.FrustumPlanes();
    SetSceneUniforms(_lit, viewProj, eye);
    for (const auto& batch : _statics.Batches()) {
        if (!Intersects(planes, batch.bounds)) continue;
        SetMaterial(_lit, *batch.material);
        DrawMesh(_lit, {nullptr, batch.material.get(), batch.mesh.get(), false, 0}, stats.triangles, stats.drawCalls);
    }
    bool skinnedSet = false;
    const Material* current = nullptr;
    for (const MeshDraw& d : _opaque) {
        const Program& p = d.skinned ? _litSkinned : _lit;
        // Runs once, at the first skinned mesh. The current material is forgotten because its
        // uniforms were set in _lit, and _litSkinned needs its own copy even for the same
        // material.
        if (d.skinned && !skinnedSet) {
            SetSceneUniforms(_litSkinned, viewProj, eye);
            skinnedSet = true;
            current = nullptr;
        }
        if (d.material != current) {
            SetMaterial(p, *d.material);
            current = d.material;
        }
        DrawMesh(p, d, stats.triangles, stats.drawCalls);
    }

    // The sky fills what the solid scene left, on the far plane.
    glUseProgram(_sky.id);
    SetSceneUniforms(_sky, viewProj, eye);
    const Matrix4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(_sky.inverseViewProj, 1, GL_FALSE, glm::value_ptr(inverse));
    // The sky passes GL_LEQUAL where depth still has its cleared value, and it must not write
    // depth itself. The mask is switched back by hand because _blend still says Opaque, so
    // SetBlend would return early.
    glDepthMask(GL_FALSE);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;

    // Blended things, farthest first.
    std::sort(_transparent.begin(), _transparent.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
    EffectView view{eye, ct.Right(), ct.Up(), forward};
    for (const MeshDraw& d : _transparent) {
        if (!d.mesh) {
            DrawEffects(*d.renderer, view, viewProj, eye, stats);
            continue;
        }
        SetBlend(d.material->Blend() == BlendMode::Additive ? Add : Alpha);
        const Program& p = d.skinned ? _litSkinned : _lit;
        // Sorting by distance mixes both lit programs with the effect program, so the program and
        // its scene uniforms are set anew for each entry.
        SetSceneUniforms(p, viewProj, eye);
        SetMaterial(p, *d.material);
        DrawMesh(p, d, stats.triangles, stats.drawCalls);
    }
    SetBlend(Opaque);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

void GpuRenderer::DrawEffects(const Renderer& renderer, const EffectView& view, const Matrix4& viewProj,
                              const Vector3& cameraPos, FrameStats& stats) {
    const auto& effect = static_cast<const EffectRenderer&>(renderer);
    _geometry.vertices.clear();
    effect.WriteGeometry(view, _geometry);
    // An effect with nothing to show returns before it changes blend mode, program or culling.
    if (_geometry.vertices.empty()) return;
    const auto& material = renderer.SharedMaterial();
    const bool additive = material && material->Blend() == BlendMode::Additive;
    SetBlend(additive ? Add : Alpha);
    SetSceneUniforms(_effect, viewProj, cameraPos);
    const Color c = material ? material->BaseColor() : Color{1, 1, 1, 1};
    glUniform4f(_effect.color, c.r, c.g, c.b, c.a);
    glUniform1i(_effect.shape, static_cast<int>(effect.Shape()));
    glUniform1i(_effect.additive, additive);
    const Texture* texture = effect.EffectTexture();
    glUniform1i(_effect.textured, texture != nullptr);
    if (texture) glBindTexture(GL_TEXTURE_2D, _cache.Get(*texture));
    glDisable(GL_CULL_FACE);
    StreamQuads(_geometry.vertices, stats.drawCalls);
    glEnable(GL_CULL_FACE);
    stats.triangles += static_cast<std::int64_t>(_geometry.QuadCount() * 2);
}

// Expects the caller to have set program, texture and blend mode. Four vertices in a row make a
// quad; a remainder of fewer than four is ignored, and an empty list draws nothing.
void GpuRenderer::StreamQuads(const std::vector<EffectVertex>& vertices, int& calls) {
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    const std::size_t quads = vertices.size() / 4;
    // Each slice is copied to the start of the buffer, so the same indices from 0 fit it: 20000
    // quads go as 16384 and then 3616.
    for (std::size_t first = 0; first < quads; first += MaxQuadsPerDraw) {
        const std::size_t count = std::min<std::size_t>(MaxQuadsPerDraw, quads - first);
        // A fresh store each time, so the driver need not wait for the previous draw to finish with it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * 4 * sizeof(EffectVertex)), &vertices[first * 4],
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
}

void GpuRenderer::DrawOverlays(const std::vector<IOverlayPass*>& passes, FrameStats& stats) {
    if (passes.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _screen.width, _screen.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(Alpha);
    glUseProgram(_overlay.id);
    glUniform2f(_overlay.screen, static_cast<float>(_screen.width), static_cast<float>(_screen.height));
    OverlayCanvas canvas(_screen.width, _screen.height);
    std::vector<EffectVertex> run;
    for (IOverlayPass* pass : passes) {
        canvas.Clear();
        pass->DrawOverlay(canvas);
        const auto& quads = canvas.Quads();
        // Consecutive quads with one texture go in one draw.
        for (std::size_t i = 0; i < quads.size();) {
            const Texture* texture = quads[i].texture;
            run.clear();
            // Order decides which quad lies on top, so equal textures further on are not pulled
            // forward: A, A, B, A makes three draws. The first test holds by construction, so i
            // advances each round and the outer loop ends.
            for (; i < quads.size() && quads[i].texture == texture; ++i) {
                const auto& q = quads[i];
                const auto color = ToBytes(q.color);
                for (int k = 0; k < 4; ++k) run.push_back({Vector3(q.corners[k], 0), color, q.uvs[k]});
            }
            glUniform1i(_overlay.textured, texture != nullptr);
            if (texture) glBindTexture(GL_TEXTURE_2D, _cache.Get(*texture));
            StreamQuads(run, stats.drawCalls);
        }
    }
    // Puts back the depth test and culling that DrawCamera relies on without setting them.
    SetBlend(Opaque);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Takes its size from the last BeginFrame. glReadPixels into client memory waits for the drawing
// issued before it, so no separate Finish is needed.
Image GpuRenderer::ReadFrame() const {
    Image image;
    image.width = _screen.width;
    image.height = _screen.height;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run from the bottom; images run from the top.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends inwards: with height 5, row 0 trades with 4 and 1 with 3, and row
    // 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* a = &image.rgba[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &image.rgba[static_cast<std::size_t>(image.height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

}  // namespace engine
