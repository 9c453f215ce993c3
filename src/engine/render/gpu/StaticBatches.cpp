/*
 * Merges static opaque meshes into world-space batches. Build bakes each accepted renderer's
 * transform into copied vertices, groups them by material, shadow flag and grid cell, then turns
 * each group into one mesh. Since the transforms are baked in, a later move or material change
 * shows only after another Build.
 */
#include "engine/render/gpu/StaticBatches.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace engine {

bool StaticBatches::IsBatched(const Renderer& renderer) {
    const auto* m = dynamic_cast<const MeshRenderer*>(&renderer);
    if (!m || !m->IsStatic() || !m->DrawnMesh()) return false;
    // One missing or transparent material keeps the whole renderer out, so it is never drawn half
    // in a batch and half on its own.
    for (const auto& material : m->SharedMaterials())
        if (!material || material->IsTransparent()) return false;
    return !m->SharedMaterials().empty();
}

void StaticBatches::Build(const std::vector<Renderer*>& renderers) {
    using Key = std::tuple<const Material*, bool, int, int, int>;
    struct Pending {
        std::shared_ptr<Material> material;
        bool castShadows;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::map<Key, Pending> pending;
    for (Renderer* r : renderers) {
        if (!IsBatched(*r)) continue;
        const auto& renderer = static_cast<const MeshRenderer&>(*r);
        const Mesh& mesh = *renderer.DrawnMesh();
        const Matrix4& m = renderer.GetTransform().LocalToWorld();
        // The inverse transpose keeps normals perpendicular to their faces under uneven scale.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        const Vector3 center = mesh.LocalBounds().Transformed(m).Center();
        // Floor, not a plain cast, which would put x = -1 and x = 1 both in cell 0; here -1 falls
        // in cell -1.
        const int cx = static_cast<int>(std::floor(center.x / CellSize));
        const int cy = static_cast<int>(std::floor(center.y / CellSize));
        const int cz = static_cast<int>(std::floor(center.z / CellSize));
        // A mirroring transform turns the winding over; keep the fronts in front.
        const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
        // Each material gets a copy of the whole mesh.
        for (const auto& material : renderer.SharedMaterials()) {
            Pending& p = pending[Key{material.get(), renderer.CastShadows(), cx, cy, cz}];
            p.material = material;
            p.castShadows = renderer.CastShadows();
            // Indices shift past the vertices already gathered: after 100 of them, index 3 becomes
            // 103.
            const auto base = static_cast<std::uint32_t>(p.vertices.size());
            for (MeshVertex v : mesh.Vertices()) {
                v.position = Vector3(m * Vector4(v.position, 1));
                v.normal = glm::normalize(normalMatrix * v.normal);
                v.bone = 0;
                p.vertices.push_back(v);
            }
            const auto& indices = mesh.Indices();
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                p.indices.push_back(base + indices[i]);
                p.indices.push_back(base + indices[mirrored ? i + 2 : i + 1]);
                p.indices.push_back(base + indices[mirrored ? i + 1 : i + 2]);
            }
        }
    }
    // The old batches stay until every renderer has been read.
    _batches.clear();
    for (auto& [key, p] : pending) {
        Batch b;
        b.mesh = std::make_shared<Mesh>();
        b.mesh->SetName("static batch");
        b.mesh->SetGeometry(std::move(p.vertices), std::move(p.indices));
        b.material = p.material;
        b.castShadows = p.castShadows;
        b.bounds = b.mesh->LocalBounds();
        _batches.push_back(std::move(b));
    }
}

}  // namespace engine
