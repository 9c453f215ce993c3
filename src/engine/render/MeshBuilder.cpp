/*
 * Turns a model's primitives into one vertex list, one index list and a bone table, then hands
 * them to a Mesh. BuildMesh first numbers the bones so that primitives can be matched to them by
 * name, then gives each primitive a FaceWriter holding its transform, colour and bone. The shape
 * functions describe solids of unit size as polygons; Polygon transforms each one and appends it
 * to the lists, which the writers of all primitives share.
 */
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace engine {

namespace {

// Collects flat faces in a primitive's local space and writes them out transformed into the model's space.
class FaceWriter {
public:
    FaceWriter(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices, const Matrix4& transform,
               const Color& color, std::uint32_t bone)
        : _vertices(vertices), _indices(indices), _transform(transform), _color(ToBytes(color)), _bone(bone) {
        _center = Vector3(transform * Vector4(0, 0, 0, 1));
    }

    // A convex planar polygon (3 or more corners in order around it), in local space. The winding and normal are
    // taken from the transformed corners and turned to face away from the primitive's centre, which holds because
    // every primitive is convex.
    void Polygon(std::initializer_list<Vector3> corners) { Polygon(std::vector<Vector3>(corners)); }
    void Polygon(const std::vector<Vector3>& local) {
        std::vector<Vector3> p;
        p.reserve(local.size());
        for (const Vector3& v : local) p.emplace_back(_transform * Vector4(v, 1));
        Vector3 normal{0};
        Vector3 centroid{0};
        for (std::size_t i = 0; i < p.size(); ++i) {
            // Sums a fan of cross products around corner 0, which gives a vector as long as twice
            // the polygon's area. The unscaled box's bottom face adds (0, -1, 0) for i = 1 and
            // again for i = 2, so the length is 2 for an area of 1.
            normal += glm::cross(p[i] - p[0], p[(i + 1) % p.size()] - p[0]);
            centroid += p[i];
        }
        centroid /= static_cast<float>(p.size());
        const float length = glm::length(normal);
        // Returning before anything is appended leaves no stray vertices, and keeps the division
        // below from dividing by zero.
        if (length < 1e-12f) return;  // a face squashed to nothing draws nothing
        normal /= length;
        // Box lists its top and bottom corners in the same order, so both sums point to -y. The
        // top's centroid is at y = 0.5, the dot product is negative and the normal becomes +y. A
        // negative size, which mirrors the corners, is handled by the same test.
        bool flip = glm::dot(normal, centroid - _center) < 0;
        if (flip) normal = -normal;
        // Indices count from the start of the shared list, so this is read before the corners are
        // pushed. With first = 8 a quad gives 8, 9, 10 and 8, 10, 11, or 8, 10, 9 and 8, 11, 10
        // when flipped.
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const Vector3& v : p) _vertices.push_back({v, normal, _color, _bone});
        for (std::uint32_t i = 1; i + 1 < p.size(); ++i) {
            // cross(b - a, c - a) points to the front of a clockwise triangle.
            if (flip)
                _indices.insert(_indices.end(), {first, first + i + 1, first + i});
            else
                _indices.insert(_indices.end(), {first, first + i, first + i + 1});
        }
    }

private:
    std::vector<MeshVertex>& _vertices;
    std::vector<std::uint32_t>& _indices;
    Matrix4 _transform;
    std::array<std::uint8_t, 4> _color;
    std::uint32_t _bone;
    Vector3 _center{0};
};

// Corner i of n on a circle of radius 0.5, from +x towards +z. i = n comes back to corner 0 up to
// rounding, which closes the side loops.
Vector3 Ring(int i, int n, float y) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    return {0.5f * std::cos(a), y, 0.5f * std::sin(a)};
}

// Unit shapes: a box from -0.5 to 0.5, scaled to size by the transform.
void Box(FaceWriter& w) {
    const float h = 0.5f;
    w.Polygon({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}});
    w.Polygon({{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}});
    w.Polygon({{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}});
    w.Polygon({{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}});
    w.Polygon({{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}});
    w.Polygon({{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}});
}

void Wedge(FaceWriter& w) {
    const float h = 0.5f;
    w.Polygon({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}});  // bottom
    w.Polygon({{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}});  // back
    w.Polygon({{-h, h, -h}, {h, h, -h}, {h, -h, h}, {-h, -h, h}});    // slope
    w.Polygon({{-h, -h, -h}, {-h, h, -h}, {-h, -h, h}});              // sides
    w.Polygon({{h, -h, -h}, {h, h, -h}, {h, -h, h}});
}

void Cylinder(FaceWriter& w, int n) {
    std::vector<Vector3> bottom, top;
    for (int i = 0; i < n; ++i) {
        bottom.push_back(Ring(i, n, -0.5f));
        top.push_back(Ring(i, n, 0.5f));
        // Neighbouring sides share no vertices, so each keeps its own normal. For n = 12 the sides
        // make 24 triangles and each cap 10.
        w.Polygon({Ring(i, n, -0.5f), Ring(i + 1, n, -0.5f), Ring(i + 1, n, 0.5f), Ring(i, n, 0.5f)});
    }
    w.Polygon(bottom);
    w.Polygon(top);
}

void Cone(FaceWriter& w, int n) {
    std::vector<Vector3> base;
    for (int i = 0; i < n; ++i) {
        base.push_back(Ring(i, n, -0.5f));
        w.Polygon({Ring(i, n, -0.5f), Ring(i + 1, n, -0.5f), {0, 0.5f, 0}});
    }
    w.Polygon(base);
}

void Sphere(FaceWriter& w, int n) {
    // With a single ring, the triangles from the top pole would have both other corners at the
    // bottom pole and collapse. n = 12 gives 6 rings, n = 3 gives 2.
    const int rings = std::max(2, n / 2);
    auto point = [&](int i, int ring) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        return Vector3(0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                       0.5f * std::sin(theta) * std::sin(phi));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int i = 0; i < n; ++i) {
            // At a pole corners i and i + 1 coincide, so the first and last bands are made of
            // triangles. With 2 rings there is no band between them.
            if (ring == 0)
                w.Polygon({point(i, 0), point(i, 1), point(i + 1, 1)});
            else if (ring == rings - 1)
                w.Polygon({point(i, ring), point(i + 1, ring), point(i, rings)});
            else
                w.Polygon({point(i, ring), point(i + 1, ring), point(i + 1, ring + 1), point(i, ring + 1)});
        }
}

}  // namespace

std::shared_ptr<Mesh> BuildMesh(const Model& model) {
    std::unordered_map<std::string, std::uint32_t> boneIndex;
    std::vector<std::string> names;
    std::vector<Matrix4> bindPoses;
    for (const ModelBone& bone : model.bones) {
        if (bone.name.empty()) throw ModelError("a bone needs a name");
        if (boneIndex.contains(bone.name)) throw ModelError("bone '" + bone.name + "' is listed twice");
        if (!bone.parent.empty() && !boneIndex.contains(bone.parent))
            throw ModelError("bone '" + bone.name + "' names parent '" + bone.parent +
                             "', which is not a bone listed before it");
        // Index 0 is left for vertices that follow the model itself, so names[i] has index i + 1.
        // Adding the bone after the parent check also rejects one that names itself as its parent.
        boneIndex[bone.name] = static_cast<std::uint32_t>(names.size() + 1);
        names.push_back(bone.name);
        // Moves the pivot to the origin. Positions are in model space, so the parent's is not
        // added: with a pivot at y = 2, a vertex at y = 2.4 ends up 0.4 above the bone.
        bindPoses.push_back(glm::translate(Matrix4(1), -bone.position));
    }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Primitive& p : model.primitives) {
        std::uint32_t bone = 0;
        if (!p.bone.empty()) {
            auto it = boneIndex.find(p.bone);
            if (it == boneIndex.end())
                throw ModelError("a primitive names bone '" + p.bone + "', which the model lacks");
            bone = it->second;
        }
        // Applied from right to left: size, rotation, position. Scaling unevenly after the
        // rotation would shear a turned primitive.
        const Matrix4 transform = glm::translate(Matrix4(1), p.position) *
                                  glm::mat4_cast(Maths::FromEuler(p.rotation)) * glm::scale(Matrix4(1), p.size);
        FaceWriter writer(vertices, indices, transform, p.color, bone);
        const int n = std::max(3, p.segments);
        switch (p.shape) {
            case PrimitiveShape::Box: Box(writer); break;
            case PrimitiveShape::Wedge: Wedge(writer); break;
            case PrimitiveShape::Cylinder: Cylinder(writer, n); break;
            case PrimitiveShape::Cone: Cone(writer, n); break;
            case PrimitiveShape::Sphere: Sphere(writer, n); break;
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetGeometry(std::move(vertices), std::move(indices));
    mesh->SetBones(std::move(names), std::move(bindPoses));
    return mesh;
}

}  // namespace engine
