#pragma once

namespace engine {

// How a navigation mesh is baked and how many agents walk on it. Lengths are in units (metres), areas in square
// units, angles in degrees.
struct NavMeshSettings {
    // The bake samples the geometry on a grid of cellSize across and cellHeight up; finer is slower. The mesh may
    // stand up to one cellHeight above the ground it follows.
    float cellSize = 0.3f;
    float cellHeight = 0.05f;
    // The agent the mesh is baked for: the mesh keeps agentRadius away from walls and drops, needs agentHeight of
    // room above it, climbs steps up to agentMaxClimb and slopes up to agentMaxSlope.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Walkable islands smaller than this are dropped (the tops of crates, slivers between walls).
    float minRegionArea = 2.0f;

    // How many agents the crowd has room for at first (it doubles its room as more join), and the widest of them.
    int maxAgents = 128;
    float maxAgentRadius = 2.0f;
};

}  // namespace engine
