#pragma once

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/Navigation.h"

namespace engine {

struct NavMeshQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

struct Navigation::Impl {
    NavMeshSettings settings;
    // The crowd is declared last so that it goes first: it refers to the mesh.
    detail::NavMeshPointer mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshQueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    dtQueryFilter filter;
    int polygonCount = 0;
    double lastBakeMilliseconds = 0;
    bool reportedCrowdFull = false;
    // Enabled agents in the order they joined, which is the order they are placed and moved in.
    std::vector<NavMeshAgent*> agents;

    // Search boxes (half sizes) for the mesh under an agent and near a destination.
    Vector3 PlacementExtents() const;
    Vector3 DestinationExtents() const;
    // The nearest polygon and point within `halfExtents`; 0 when there is none.
    dtPolyRef Nearest(const Vector3& point, const Vector3& halfExtents, Vector3& onMesh) const;
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) const;
};

}  // namespace engine
