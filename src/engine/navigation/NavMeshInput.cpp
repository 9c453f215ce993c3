#include "engine/navigation/NavMeshInput.h"

#include <array>

namespace engine {

namespace {
Vector3 Place(const Matrix4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1)); }
// A mirroring placement (an odd number of negative scales) turns every face inside out.
bool Mirrors(const Matrix4& m) { return glm::determinant(glm::mat3(m)) < 0; }
}  // namespace

void NavMeshInput::AddBox(const Matrix4& localToWorld, const Vector3& center, const Vector3& halfExtents) {
    const int base = static_cast<int>(_vertices.size());
    // Corner i takes the sign of bit 0 on x, bit 1 on y and bit 2 on z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        _vertices.push_back(Place(localToWorld, center + sign * halfExtents));
    }
    // The faces as corner loops that run clockwise seen from outside.
    static constexpr std::array<std::array<int, 4>, 6> faces{{
        {0, 4, 6, 2},  // -x
        {1, 3, 7, 5},  // +x
        {0, 1, 5, 4},  // -y
        {2, 6, 7, 3},  // +y
        {0, 2, 3, 1},  // -z
        {4, 5, 7, 6},  // +z
    }};
    const bool mirrored = Mirrors(localToWorld);
    for (const auto& f : faces) {
        const int a = base + f[0], b = base + f[1], c = base + f[2], d = base + f[3];
        if (mirrored)
            _indices.insert(_indices.end(), {a, d, c, a, c, b});
        else
            _indices.insert(_indices.end(), {a, b, c, a, c, d});
    }
}

void NavMeshInput::AddTriangles(const Matrix4& localToWorld, std::span<const Vector3> vertices,
                                std::span<const std::uint32_t> indices) {
    const int base = static_cast<int>(_vertices.size());
    for (const Vector3& v : vertices) _vertices.push_back(Place(localToWorld, v));
    const bool mirrored = Mirrors(localToWorld);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        const int ia = base + static_cast<int>(a), ib = base + static_cast<int>(b), ic = base + static_cast<int>(c);
        if (mirrored)
            _indices.insert(_indices.end(), {ia, ic, ib});
        else
            _indices.insert(_indices.end(), {ia, ib, ic});
    }
}

}  // namespace engine
