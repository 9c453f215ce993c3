/*
 * Validates and stores mesh geometry and bones, bumping the version after each successful
 * replacement.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    // Both checks come before any move, so a rejected call leaves the old geometry, bounds and
    // version intact.
    if (indices.size() % 3 != 0) throw std::invalid_argument("mesh indices must come in threes");
    for (std::uint32_t i : indices)
        if (i >= vertices.size()) throw std::out_of_range("mesh index past the vertex list");
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // Encapsulate can only grow a box, so the old bounds are cleared first.
    _bounds = {};
    for (const MeshVertex& v : _vertices) _bounds.Encapsulate(v.position);
    ++_version;
}

void Mesh::SetBones(std::vector<std::string> names, std::vector<Matrix4> bindPoses) {
    if (names.size() != bindPoses.size()) throw std::invalid_argument("one bind pose per bone");
    _boneNames = std::move(names);
    _bindPoses = std::move(bindPoses);
    ++_version;
}

std::array<std::uint8_t, 4> ToBytes(const Color& color) {
    // Clamps, then rounds to nearest: 0.5 gives 127.5, stored as 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
