#pragma once

// Internal to the navigation module: questions asked of the mesh, shared by the world's public
// queries and by the crowd's path planning.

#include "platform/navigation/NavPath.hpp"
#include "platform/navigation/NavSettings.hpp"

#include <DetourNavMeshQuery.h>
#include <memory>
#include <optional>
#include <vector>

class dtPathCorridor;

namespace qm {

class Random;

class NavQueries {
public:
    // A point on the mesh and the polygon it lies in.
    struct Spot {
        dtPolyRef ref = 0;
        glm::vec3 point{0.0f};
    };
    // A polygon corridor from a start polygon toward a requested point.
    struct Route {
        std::vector<dtPolyRef> polys;
        Spot target;         // the requested point put on the mesh
        glm::vec3 end{0.0f}; // where the corridor ends (the target, or the nearest reachable point)
        bool partial = false;
    };

    // Corridors longer than this are followed in stages (the crowd replans near their end).
    static constexpr int kMaxCorridor = 256;

    NavQueries();
    ~NavQueries();

    bool Bind(const dtNavMesh* mesh, const NavSettings& settings);
    bool Ready() const { return mesh_ != nullptr; }
    const NavSettings& Settings() const { return settings_; }
    dtNavMeshQuery& Query() const { return *query_; }
    const dtQueryFilter& Filter() const { return filter_; }

    // Within the search extent around p (horizontally; an agent's height vertically).
    std::optional<Spot> Nearest(const glm::vec3& p) const;
    std::optional<Spot> Nearest(const glm::vec3& p, const glm::vec3& halfExtents) const;
    std::optional<Route> Plan(const Spot& start, const glm::vec3& requested) const;
    // Whether the requested point is too far from where it landed on the mesh to count as reached.
    bool OutOfReach(const glm::vec3& requested, const glm::vec3& onMesh) const;

    std::optional<glm::vec3> Sample(const glm::vec3& p, float maxDistance) const;
    NavPath Path(const glm::vec3& from, const glm::vec3& to) const;
    NavRayHit Raycast(const glm::vec3& from, const glm::vec3& to) const;
    std::optional<glm::vec3> RandomPoint(Random& random) const;
    std::optional<glm::vec3> RandomPointAround(const glm::vec3& origin, float radius, Random& random) const;
    // Length of the walk from the corridor's position to its end, around its corners.
    float CorridorLength(dtPathCorridor& corridor) const;

private:
    const dtNavMesh* mesh_ = nullptr;
    NavSettings settings_;
    struct QueryFree {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
    dtQueryFilter filter_;
};

} // namespace qm
