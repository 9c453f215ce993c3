#pragma once

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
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

// One mesh of the navigation, baked for agents of one width, with the query and the crowd that walk on it.
struct NavLayer {
    // The radius that the mesh keeps away from walls, in cells of the bake.
    int cells = 0;
    // The crowd is declared last so that it goes first: it refers to the mesh.
    detail::NavMeshPointer mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshQueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    int polygonCount = 0;
};

struct Navigation::Impl {
    NavMeshSettings settings;
    // One a width of agent, the settings' own first; each agent walks on the layer of its radius.
    std::vector<std::unique_ptr<NavLayer>> layers;
    // What the layers were baked from, for a layer of a width that joins later.
    NavMeshInput input;
    // The widths (in cells) that agents of the loaded scenes have, shown or hidden: baked with the rest.
    std::vector<int> wanted;
    dtQueryFilter filter;
    double lastBakeMilliseconds = 0;
    bool reportedCrowdFull = false;
    // Enabled agents in the order they joined, which is the order they are placed and moved in.
    std::vector<NavMeshAgent*> agents;

    // The width class of a radius: the cells it keeps from walls, never fewer than the settings' radius keeps.
    int CellsOf(float radius) const;
    // The layer baked for `cells`, or null.
    NavLayer* LayerOf(int cells) const;
    NavLayer& LayerOf(const NavMeshAgent& agent) const;
    NavLayer* Base() const { return layers.empty() ? nullptr : layers.front().get(); }
    // Bakes a layer for `cells` from `from`; null (and why in `error`) on failure.
    std::unique_ptr<NavLayer> BakeLayer(int cells, const NavMeshInput& from, std::string& error) const;

    // Search boxes (half sizes) for the mesh under an agent and near a destination.
    Vector3 PlacementExtents() const;
    Vector3 DestinationExtents() const;
    // The nearest polygon and point of the layer within `halfExtents`; 0 when there is none.
    dtPolyRef Nearest(const NavLayer* layer, const Vector3& point, const Vector3& halfExtents, Vector3& onMesh) const;
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) const;
};

}  // namespace engine
