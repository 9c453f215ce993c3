#pragma once

#include <memory>
#include <string>

#include "engine/navigation/NavMeshInput.h"
#include "engine/navigation/NavMeshSettings.h"

class dtNavMesh;

namespace engine::detail {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPointer = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Bakes one navigation mesh tile over the whole input. On failure returns null and says why in `error`.
NavMeshPointer BuildNavMesh(const NavMeshInput& input, const NavMeshSettings& settings, std::string& error);

}  // namespace engine::detail
