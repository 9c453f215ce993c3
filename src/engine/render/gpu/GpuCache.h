#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/gpu/Gl.h"

namespace engine {

class Mesh;
class Texture;
struct Liveness;

// GPU copies of meshes and textures, made on first draw, refreshed when their version changes and freed once the
// mesh or texture is gone (Sweep).
class GpuCache {
public:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };

    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Get(const Mesh& mesh);
    // The mesh for the shadow pass: corners that share a place and a bone are merged, since depth needs no normal
    // or colour, so a flat-shaded box has 8 vertices here instead of 24.
    const GpuMesh& GetShadow(const Mesh& mesh);
    GLuint Get(const Texture& texture);
    void Sweep();

private:
    struct MeshEntry {
        std::shared_ptr<Liveness> life;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::shared_ptr<Liveness> life;
        std::uint64_t version = 0;
        GLuint id = 0;
    };
    const GpuMesh& Upload(MeshEntry& entry, const Mesh& mesh, bool weld);

    std::unordered_map<const Mesh*, MeshEntry> _meshes;
    std::unordered_map<const Mesh*, MeshEntry> _shadowMeshes;
    std::unordered_map<const Texture*, TextureEntry> _textures;
};

}  // namespace engine
