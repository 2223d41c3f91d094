#pragma once

#include "platform/navigation/NavGeometry.hpp"
#include "platform/navigation/NavPath.hpp"
#include "platform/navigation/NavSettings.hpp"

#include <memory>
#include <optional>

namespace qm {

class NavCrowd;
class Random;
class Scene;

struct NavBuildReport {
    bool ok = false;
    bool meshReplaced = false; // a new mesh rather than changed tiles
    int tilesBuilt = 0;
    int tilesRemoved = 0;
    int tiles = 0;
    int polygons = 0;
};

// The scene's walkable area and the crowd that walks it. Build may be called again at any time
// (a furniture move): only tiles whose geometry changed are rebuilt, and every agent is put back
// on the new mesh where it stands and replans toward its destination.
class NavigationWorld {
public:
    explicit NavigationWorld(const CrowdSettings& crowd = {});
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // The scene's world, made and adopted on first use; the crowd moves in every fixed step.
    static NavigationWorld& Attach(Scene& scene, const CrowdSettings& crowd = {});

    NavBuildReport Build(const NavGeometry& geometry, const NavSettings& settings = {});
    bool HasMesh() const;
    const NavSettings& Settings() const;

    // Changing the crowd's settings starts it over; agents keep their places and destinations.
    void Configure(const CrowdSettings& crowd);
    const CrowdSettings& Crowd() const;
    int AgentCount() const;
    // One crowd update; the scene's fixed-step hook calls this.
    void Step(float dt);

    // The nearest point on the mesh within maxDistance of p.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& p, float maxDistance) const;
    NavPath CalculatePath(const glm::vec3& from, const glm::vec3& to) const;
    // Walks from `from` toward `to` on the mesh; a hit is an edge of the walkable area in between.
    NavRayHit Raycast(const glm::vec3& from, const glm::vec3& to) const;
    // Anywhere on the mesh, including places no agent can reach from where it stands.
    std::optional<glm::vec3> FindRandomPoint(Random& random) const;
    // Reachable from origin, found by spreading out from it over connected ground up to about radius.
    std::optional<glm::vec3> FindRandomPointAround(const glm::vec3& origin, float radius,
                                                   Random& random) const;

private:
    friend class NavAgent;
    NavCrowd& Agents();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qm
