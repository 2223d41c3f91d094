#pragma once

namespace qm {

// How the walkable area is built. Lengths in metres, angles in degrees.
struct NavSettings {
    // Finer cells multiply the work with the square of the cell count and gain nothing for an
    // agent of a few tenths of a metre; coarser ones round an aisle away. A cell size of 0 or
    // less has no grid at all.
    static constexpr float kMinCellSize = 0.05f;
    static constexpr float kMaxCellSize = 0.5f;
    // An agent must be more than a point and must fit the crowd's largest radius (CrowdSettings).
    static constexpr float kMinAgentRadius = 0.05f;
    static constexpr float kMaxAgentRadius = 0.6f;
    // From a child to the tallest doorway; the store's ceiling is 3 m.
    static constexpr float kMinAgentHeight = 0.5f;
    static constexpr float kMaxAgentHeight = 2.5f;

    // Within the bounds above: what a build can be asked to use.
    bool Usable() const {
        return cellSize >= kMinCellSize && cellSize <= kMaxCellSize && cellHeight > 0.0f &&
               agentRadius >= kMinAgentRadius && agentRadius <= kMaxAgentRadius &&
               agentHeight >= kMinAgentHeight && agentHeight <= kMaxAgentHeight && tileSize >= 0;
    }

    // The body the area is carved for: ground closer than the radius to an obstacle is not walkable.
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float maxClimb = 0.3f;
    float maxSlopeDegrees = 45.0f;
    // 0.15 m keeps the radius a whole number of cells, so aisles are not narrowed by rounding.
    float cellSize = 0.15f;
    float cellHeight = 0.05f;
    // Cells along a tile's side. A rebuild only redoes the tiles whose inputs changed; 0 builds
    // the whole area as one tile, so every rebuild is a full one.
    int tileSize = 48;
    // How far (horizontally) agents and destinations are looked for when put on the mesh.
    float searchExtent = 2.0f;
    // A destination farther than this from the walkable area cannot be reached: the path goes to
    // the nearest point and reports itself partial.
    float reachTolerance = 0.5f;

    bool operator==(const NavSettings&) const = default;
};

// How the crowd of agents moves.
struct CrowdSettings {
    int capacity = 256;
    // The largest agent radius the crowd will be asked to handle.
    float maxAgentRadius = 0.6f;
    // Agents steer around each other (velocity sampling and separation); without it they only
    // push apart on contact, which is cheaper.
    bool obstacleAvoidance = true;
    // 0 (cheapest) to 3 (best).
    int avoidanceQuality = 2;

    bool operator==(const CrowdSettings&) const = default;
};

} // namespace qm
