#pragma once

#include <memory>
#include <vector>

#include "engine/render/Aabb.h"

namespace engine {

class Material;
class Mesh;
class Renderer;

// Static scenery merged into a few large meshes in world space: one per material, shadow flag and 24-metre cell, so
// that a camera still culls what is out of view cell by cell.
class StaticBatches {
public:
    static constexpr float CellSize = 24;

    struct Batch {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        bool castShadows = true;
        Aabb bounds;
    };

    // Rebuilds from the static opaque mesh renderers among `renderers`.
    void Build(const std::vector<Renderer*>& renderers);
    const std::vector<Batch>& Batches() const { return _batches; }
    // Whether a renderer is drawn through a batch (and so not on its own).
    static bool IsBatched(const Renderer& renderer);

private:
    std::vector<Batch> _batches;
};

}  // namespace engine
