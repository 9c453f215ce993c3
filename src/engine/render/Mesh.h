#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Object.h"
#include "engine/render/Aabb.h"

namespace engine {

// One corner of a triangle, as the GPU reads it (32 bytes).
struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    // sRGB colour with alpha, 0 to 255 each.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    // 0: the renderer's own transform; i > 0: the mesh's bone i - 1.
    std::uint32_t bone = 0;
};
static_assert(sizeof(MeshVertex) == 32);

// Triangles with per-vertex colour and a bone index per vertex. Shared by every renderer that draws it (held by
// std::shared_ptr); a change bumps Version so that the GPU copy is refreshed before the next draw.
class Mesh : public engine::Object {
public:
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    // Three indices per triangle, wound clockwise when seen from the front.
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t VertexCount() const { return _vertices.size(); }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    const Aabb& LocalBounds() const { return _bounds; }

    // Replaces the geometry and recomputes the bounds. Indices past the vertex list are an error (std::out_of_range).
    void SetGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    // Bones: names, and for each the inverse of its rest placement in the mesh's space ("bind pose"), so that a bone
    // transform in the scene equal to its rest placement draws the mesh as built.
    const std::vector<std::string>& BoneNames() const { return _boneNames; }
    const std::vector<Matrix4>& BindPoses() const { return _bindPoses; }
    void SetBones(std::vector<std::string> names, std::vector<Matrix4> bindPoses);

    std::uint64_t Version() const { return _version; }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::string> _boneNames;
    std::vector<Matrix4> _bindPoses;
    Aabb _bounds;
    std::uint64_t _version = 0;
};

// An sRGB colour as vertex bytes.
std::array<std::uint8_t, 4> ToBytes(const Color& color);

}  // namespace engine
