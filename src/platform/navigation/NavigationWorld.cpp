/*
 * Joins the walkable mesh, the queries on it and the crowd behind one scene service. Build brings
 * the mesh in line with the geometry, then points the queries and the crowd at the result.
 * Sampling, path and agent calls are passed on to one of these parts. Attach creates the service
 * and has the scene step the crowd.
 */
#include "platform/navigation/NavigationWorld.hpp"

#include "platform/Log.hpp"
#include "platform/Scene.hpp"
#include "platform/navigation/NavCrowd.hpp"
#include "platform/navigation/NavQueries.hpp"
#include "platform/navigation/NavTiledMesh.hpp"

namespace qm {

// Order matters: crowd is constructed with queries, so queries has to be declared first, and mesh,
// declared before both, is destroyed last.
struct NavigationWorld::Impl {
    explicit Impl(const CrowdSettings& crowdSettings) : crowd(queries, crowdSettings) {}

    NavTiledMesh mesh;
    NavQueries queries;
    NavCrowd crowd;
};

NavigationWorld::NavigationWorld(const CrowdSettings& crowd) : impl_(std::make_unique<Impl>(crowd)) {}

// Defined here because destroying the unique_ptr needs Impl to be complete.
NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::Attach(Scene& scene, const CrowdSettings& crowd) {
    // A scene that already has a world keeps it with its settings; crowd is then ignored, and no
    // second hook is added to step it twice.
    if (NavigationWorld* existing = scene.GetService<NavigationWorld>()) {
        return *existing;
    }
    NavigationWorld& world = scene.AdoptService(std::make_unique<NavigationWorld>(crowd));
    // The hook holds a reference, so the world must outlive it.
    scene.AddFixedStepHook([&world](float dt) { world.Step(dt); });
    return world;
}

NavBuildReport NavigationWorld::Build(const NavGeometry& geometry, const NavSettings& settings) {
    if (!settings.Usable()) {
        // Content is checked against the same bounds when it is loaded; this keeps a caller's
        // slip from becoming a grid of no cells or billions of them.
        LogError("navigation: walkable-mesh settings out of bounds; the mesh was not built");
        return {};
    }
    NavTiledMesh::Result result = impl_->mesh.Rebuild(geometry, settings);
    NavBuildReport report;
    dtNavMesh* mesh = impl_->mesh.Mesh();
    // After a refusal the earlier mesh, if there is one, remains, and the queries and crowd stay
    // bound to it.
    if (mesh == nullptr || result.refused) {
        return report;
    }
    impl_->queries.Bind(mesh, settings);
    if (result.replaced) {
        impl_->crowd.Bind(mesh);
    } else {
        // The mesh object is the same, but references to polygons of rebuilt tiles are no longer
        // valid, so the agents have to be settled again.
        impl_->crowd.Resettle();
    }
    // Only now, with the crowd moved over, may the old mesh go (result.retired).
    report.ok = true;
    report.meshReplaced = result.replaced;
    report.tilesBuilt = result.tilesBuilt;
    report.tilesRemoved = result.tilesRemoved;
    report.tiles = result.tiles;
    report.polygons = impl_->mesh.PolygonCount();
    return report;
}

bool NavigationWorld::HasMesh() const {
    return impl_->queries.Ready();
}

const NavSettings& NavigationWorld::Settings() const {
    return impl_->mesh.Settings();
}

void NavigationWorld::Configure(const CrowdSettings& crowd) {
    impl_->crowd.Configure(crowd);
}

const CrowdSettings& NavigationWorld::Crowd() const {
    return impl_->crowd.Settings();
}

int NavigationWorld::AgentCount() const {
    return impl_->crowd.Count();
}

void NavigationWorld::Step(float dt) {
    impl_->crowd.Step(dt);
}

NavCrowd& NavigationWorld::Agents() {
    return impl_->crowd;
}

std::optional<glm::vec3> NavigationWorld::SamplePosition(const glm::vec3& p, float maxDistance) const {
    return impl_->queries.Sample(p, maxDistance);
}

NavPath NavigationWorld::CalculatePath(const glm::vec3& from, const glm::vec3& to) const {
    return impl_->queries.Path(from, to);
}

NavRayHit NavigationWorld::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    return impl_->queries.Raycast(from, to);
}

std::optional<glm::vec3> NavigationWorld::FindRandomPoint(Random& random) const {
    return impl_->queries.RandomPoint(random);
}

std::optional<glm::vec3> NavigationWorld::FindRandomPointAround(const glm::vec3& origin, float radius,
                                                                Random& random) const {
    return impl_->queries.RandomPointAround(origin, radius, random);
}

} // namespace qm
