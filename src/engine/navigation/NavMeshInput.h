#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Maths.h"

namespace engine {

// The solid geometry a navigation mesh is baked from, in world space: oriented boxes and triangles. Agents walk on
// the upward faces that are flat enough, and solids stand in their way.
//
// A triangle faces the side from which its corners run clockwise, as every front face does in this left-handed
// space: a floor triangle runs clockwise seen from above.
class NavMeshInput {
public:
    // A box of `halfExtents` about `center`, both in the frame that `localToWorld` places (rotation and scale
    // included).
    void AddBox(const Matrix4& localToWorld, const Vector3& center, const Vector3& halfExtents);
    // Triangles by index into `vertices`, three a triangle, placed by `localToWorld`. Out-of-range indices and a
    // trailing partial triangle are ignored.
    void AddTriangles(const Matrix4& localToWorld, std::span<const Vector3> vertices,
                      std::span<const std::uint32_t> indices);

    bool Empty() const { return _indices.empty(); }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    // World-space corners, and three indices a triangle.
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
