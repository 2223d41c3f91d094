/*
 * Times one fixed step of a shop full of walkers three ways: through the engine's scene, through
 * Detour and Bullet on a single-tile mesh, and through the same libraries on the mesh NavTiledMesh
 * builds. Store generates the boxes that all three are built from. EngineStore and RawStore each
 * set up walkers, capsules and static boxes, and keep separate clocks for their crowd and physics
 * shares. BM_WorldStep builds the three, warms them up, clears the reported totals, then steps
 * them in turn within each iteration and turns the sums into counters.
 */
#include "platform/GameObject.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/navigation/NavAgent.hpp"
#include "platform/navigation/NavTiledMesh.hpp"
#include "platform/navigation/NavigationWorld.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <Recast.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

// One fixed step of the whole engine (crowd, agents, kinematic bodies following them, physics)
// against the bare libraries doing the same work: a crowd over a mesh built straight from the
// same geometry, and a dynamics world with the same static boxes and walking capsules.

namespace qm {
namespace {

constexpr float kStep = 1.0f / 50.0f;
constexpr float kStoppingDistance = 0.3f;
// Steps both sides take before timing starts, so the walkers are spread out and walking.
constexpr int kWarmupSteps = 50;
// Seeds both the scene and the bare side's generator, so that repeated runs start from the same
// random draws.
constexpr std::uint64_t kSeed = 23;

// A store floor with walls and a grid of 2.4 x 0.6 m shelves, 1.8 m tall.
NavGeometry Store(float width, float depth, int columns, int rows) {
    NavGeometry geometry;
    geometry.AddFloor(NavBox::Slab(glm::vec3(0.0f), width, depth));
    const float hw = width * 0.5f;
    const float hd = depth * 0.5f;
    // Walls are given as centre and half extents: 1.5 up and down from a centre at 1.5 makes them
    // 3 m tall, and 0.1 makes them 0.2 m thick.
    geometry.AddObstacle({glm::vec3(0.0f, 1.5f, -hd), glm::vec3(hw, 1.5f, 0.1f)});
    geometry.AddObstacle({glm::vec3(0.0f, 1.5f, hd), glm::vec3(hw, 1.5f, 0.1f)});
    geometry.AddObstacle({glm::vec3(-hw, 1.5f, 0.0f), glm::vec3(0.1f, 1.5f, hd)});
    geometry.AddObstacle({glm::vec3(hw, 1.5f, 0.0f), glm::vec3(0.1f, 1.5f, hd)});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Centres each shelf in its own cell of an even grid. With width 30 and 5 columns, x
            // comes out as -12, -6, 0, 6 and 12, so the outer shelves stay 3 m from the side
            // walls' centre lines.
            const float x = -hw + width * (static_cast<float>(c) + 0.5f) / static_cast<float>(columns);
            const float z = -hd + depth * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
            // Shelves whose row and column add up to a multiple of three are turned, so the mesh
            // also has edges that don't line up with the grid.
            geometry.AddObstacle(
                NavBox::Yawed({x, 0.9f, z}, {1.2f, 0.9f, 0.3f}, (r + c) % 3 == 0 ? 15.0f : 0.0f));
        }
    }
    return geometry;
}

// 30 x 20 m with 20 shelves for up to 200 walkers, 80 x 60 m with 144 shelves beyond.
NavGeometry StoreFor(int agents) {
    return agents > 200 ? Store(80.0f, 60.0f, 12, 12) : Store(30.0f, 20.0f, 5, 4);
}

// ---------------------------------------------------------------------------------------------
// Our engine: a scene with static colliders, the navigation world and walking customers.

// Picks a new random destination on arrival, as a wandering customer does.
class Wanderer : public Component {
public:
    explicit Wanderer(long long* counter) : arrivals(counter) {}
    long long* arrivals;

protected:
    void Start() override {
        // Both pointers are used unchecked in FixedUpdate, so the object needs a NavAgent and the
        // scene a NavigationWorld by the time this runs.
        agent_ = GetTransform().Owner().GetComponent<NavAgent>();
        world_ = GetScene().GetService<NavigationWorld>();
    }
    void FixedUpdate(float) override {
        if (agent_->RemainingDistance() <= agent_->stoppingDistance) {
            ++*arrivals;
            // When no point is found the old destination stays, and the next step tries again if
            // the agent is still within stopping distance; each such try also counts as an
            // arrival.
            if (const auto target = world_->FindRandomPoint(GetScene().Rand())) {
                agent_->SetDestination(*target);
            }
        }
    }

private:
    NavAgent* agent_ = nullptr;
    NavigationWorld* world_ = nullptr;
};

struct EngineStore {
    EngineStore(const NavGeometry& geometry, int count, const CrowdSettings& crowd) : scene(kSeed) {
        // Clock marks between the fixed-step hooks: the crowd's and the physics world's shares of
        // the tick, to set beside the bare crowd and the bare physics step.
        scene.AddFixedStepHook([this](float) { mark = std::chrono::steady_clock::now(); });
        NavigationWorld& world = NavigationWorld::Attach(scene, crowd);
        scene.AddFixedStepHook([this](float) { Lap(crowdTime); });
        PhysicsWorld::Attach(scene);
        scene.AddFixedStepHook([this](float) { Lap(physicsTime); });
        for (const NavBox& box : geometry.Floors()) {
            Static(box);
        }
        for (const NavBox& box : geometry.Obstacles()) {
            Static(box);
        }
        // Has to succeed before the walkers are made, because the loop below dereferences the
        // random points without checking them.
        if (!world.Build(geometry).ok) {
            throw std::runtime_error("navigation build failed");
        }
        Random& random = scene.Rand();
        for (int i = 0; i < count; ++i) {
            GameObject& object = scene.CreateObject("customer");
            object.GetTransform().SetPosition(*world.FindRandomPoint(random));
            // The centre is raised by half the height, so the object's origin sits at the walker's
            // feet, where the navigation points are.
            object.AddComponent<CapsuleCollider>(0.3f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
            object.AddComponent<Rigidbody>(70.0f).SetKinematic(true);
            NavAgent& agent = object.AddComponent<NavAgent>();
            agent.stoppingDistance = kStoppingDistance;
            agent.SetDestination(*world.FindRandomPoint(random));
            // Every walker gets the address of the same counter, and the hooks above hold this
            // store's own address, so an EngineStore must stay where it was built.
            object.AddComponent<Wanderer>(&arrivals);
        }
        nav = &world;
    }

    void Static(const NavBox& box) {
        GameObject& object = scene.CreateObject("fixture");
        object.GetTransform().SetPositionAndRotation(box.centre, box.rotation);
        // The collider takes full sizes while NavBox stores half extents, hence the doubling.
        object.AddComponent<BoxCollider>(box.halfExtents * 2.0f);
    }

    // Adds the time since the last mark and moves the mark to the same reading, so two laps in a
    // row neither overlap nor leave a gap.
    void Lap(std::chrono::steady_clock::duration& into) {
        const auto now = std::chrono::steady_clock::now();
        into += now - mark;
        mark = now;
    }

    Scene scene;
    NavigationWorld* nav = nullptr;
    long long arrivals = 0;
    std::chrono::steady_clock::time_point mark{};
    std::chrono::steady_clock::duration crowdTime{};
    std::chrono::steady_clock::duration physicsTime{};
};

// ---------------------------------------------------------------------------------------------
// The bare libraries: a single-tile mesh built with Recast from the same boxes, a crowd on it with
// the parameters our agents use, and a dynamics world with the same boxes and capsules.

// Deterministic source for the mesh query's random points (it takes a plain function).
Random g_rawRandom(kSeed);
// Both bare stores draw from this one generator. Each constructor seeds it again, so their walkers
// start from the same sequence; once they step in turn, they take numbers from a shared stream.
float RawRandom() {
    return g_rawRandom.Value();
}

// Appends one box as 8 corners and 12 triangles to the shared arrays. The code reads a corner's
// index as three bits, one per axis, with a set bit meaning the positive side; corner 5 is +x, -y,
// +z. NavBox::Corners has to keep to that order.
void AddBoxTriangles(const NavBox& box, bool floor, float maxSlope, std::vector<float>& verts,
                     std::vector<int>& tris, std::vector<unsigned char>& areas) {
    glm::vec3 corners[8];
    box.Corners(corners);
    const int base = static_cast<int>(verts.size() / 3);
    for (const glm::vec3& c : corners) {
        verts.insert(verts.end(), {c.x, c.y, c.z});
    }
    const std::size_t first = tris.size() / 3;
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes' bits span the face. For the top, axis 1 and side 1, a = 2, b = 4 and
        // c = 1, which gives the quad 2, 6, 7, 3 and the triangles 2-6-7 and 2-7-3.
        const int b = 1 << ((axis + 1) % 3);
        const int c = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int a = side != 0 ? (1 << axis) : 0;
            const int quad[4] = {a, a | b, a | b | c, a | c};
            glm::vec3 outward(0.0f);
            outward[axis] = side != 0 ? 1.0f : -1.0f;
            // The corners are already turned with the box, so the face direction must be turned
            // too before the two are compared.
            outward = box.rotation * outward;
            for (int t = 0; t < 2; ++t) {
                int i0 = quad[0];
                int i1 = quad[1 + t];
                int i2 = quad[2 + t];
                const glm::vec3 n = glm::cross(corners[i1] - corners[i0], corners[i2] - corners[i0]);
                // Makes the winding face outwards. Recast judges slope by the triangle's normal,
                // so a floor top wound the other way would point down and never be marked
                // walkable.
                if (glm::dot(n, outward) < 0.0f) {
                    std::swap(i1, i2);
                }
                tris.insert(tris.end(), {base + i0, base + i1, base + i2});
            }
        }
    }
    // Only the new triangles get the null area; entries from earlier boxes keep theirs. Obstacles
    // stay null, so a shelf's flat top isn't taken for ground.
    areas.resize(tris.size() / 3, RC_NULL_AREA);
    if (floor) {
        rcContext ctx(false);
        // Looks at just the 12 triangles added here. Of a level floor box only the two on top pass
        // the slope test, since the sides and the underside don't face up.
        rcMarkWalkableTriangles(&ctx, maxSlope, verts.data(), static_cast<int>(verts.size() / 3),
                                tris.data() + first * 3, 12, areas.data() + first);
    }
}

// Recast and Detour objects come from the libraries' own allocators and must go back through the
// matching free call; the pointer type picks the overload.
struct DetourFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, DetourFree>;

Owned<dtNavMesh> BuildRawMesh(const NavGeometry& geometry, const NavSettings& s) {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (const NavBox& box : geometry.Floors()) {
        AddBoxTriangles(box, true, s.maxSlopeDegrees, verts, tris, areas);
    }
    for (const NavBox& box : geometry.Obstacles()) {
        AddBoxTriangles(box, false, s.maxSlopeDegrees, verts, tris, areas);
    }
    float bmin[3];
    float bmax[3];
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), bmin, bmax);
    // Rounding goes to the cautious side: required height and radius up, climb down. Taking 1e-3
    // off first keeps float noise from adding a cell, so a quotient of 3.0000002 gives 3 cells and
    // not 4.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - 1e-3f));
    int width = 0;
    int height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);

    rcContext ctx(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, s.cellSize, s.cellHeight) ||
        !rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(tris.size() / 3), *solid, walkableClimb)) {
        throw std::runtime_error("raw rasterisation failed");
    }
    // This filter can make spans walkable, so it runs before the two that take walkability away.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);
    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) {
        throw std::runtime_error("raw compaction failed");
    }
    // Ground under the solid obstacles is not walkable: clear each one's footprint.
    for (const NavBox& box : geometry.Obstacles()) {
        glm::vec3 corners[8];
        box.Corners(corners);
        glm::vec3 lo;
        glm::vec3 hi;
        box.Bounds(lo, hi);
        // Corners 0, 1, 5 and 4 go round the underside in order, as a polygon needs; taking 0, 1,
        // 4, 5 would cross over itself.
        const float footprint[12] = {corners[0].x, lo.y, corners[0].z, corners[1].x, lo.y, corners[1].z,
                                     corners[5].x, lo.y, corners[5].z, corners[4].x, lo.y, corners[4].z};
        // The range starts maxClimb below the box so that it takes in the floor spans the box
        // stands on. It has to come before the erosion below, which then keeps the agent radius
        // clear around the cleared area as well.
        rcMarkConvexPolyArea(&ctx, footprint, 4, lo.y - s.maxClimb, hi.y, RC_NULL_AREA, *chf);
    }
    Owned<rcContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Each stage reads what the one before wrote, and the chain stops at the first failure. Region
    // sizes are in cells: areas under 64 are dropped, and those under 400 are merged into
    // neighbours where possible. The longest contour edge is 12 world units, converted to cells.
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, 8 * 8, 20 * 20) ||
        !rcBuildContours(&ctx, *chf, 1.3f, static_cast<int>(12.0f / s.cellSize), *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, 6, *mesh) ||
        !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, s.cellSize * 6.0f, s.cellHeight, *detail)) {
        throw std::runtime_error("raw mesh build failed");
    }
    for (int i = 0; i < mesh->npolys; ++i) {
        // Recast leaves the flags for the caller to fill. The value 1 matches the include flags
        // RawStore sets on its filter; a polygon with flag 0 would be passed over by every query.
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts of the same names used for the voxel
    // stages above.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Owned<dtNavMesh> nav(dtAllocNavMesh());
    if (!dtCreateNavMeshData(&params, &data, &size) ||
        dtStatusFailed(nav->init(data, size, DT_TILE_FREE_DATA))) {
        throw std::runtime_error("raw detour mesh failed");
    }
    return nav;
}

// Which polygons the bare crowd walks on: one tile straight from Recast, or the very tiles our
// navigation world builds (so only the layer above the libraries differs).
enum class RawMesh { SingleTile, SameTiles };

// Runs the crowd and the dynamics world by hand. Walker i is crowd agent i and bodies[i]; Step
// relies on the indices matching, which holds because agents are added in order to an empty crowd
// and none are removed.
struct RawStore {
    RawStore(const NavGeometry& geometry, int count, const CrowdSettings& settings, RawMesh kind)
        : mesh(kind == RawMesh::SingleTile ? BuildRawMesh(geometry, NavSettings{}) : nullptr),
          query(dtAllocNavMeshQuery()), crowd(dtAllocCrowd()), dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration), capsule(0.3f, 1.2f) {
        g_rawRandom.Seed(kSeed);
        filter.setIncludeFlags(1);
        if (kind == RawMesh::SameTiles) {
            tiled.Rebuild(geometry, NavSettings{});
        }
        // Just one of the two meshes is built: the owned single tile, or the one inside tiled,
        // which stays the owner of what Mesh returns.
        dtNavMesh* navMesh = mesh != nullptr ? mesh.get() : tiled.Mesh();
        if (navMesh == nullptr || dtStatusFailed(query->init(navMesh, 2048)) ||
            !crowd->init(count, settings.maxAgentRadius, navMesh)) {
            throw std::runtime_error("raw crowd failed");
        }
        // The same four sampling patterns our crowd uses.
        constexpr unsigned char patterns[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
        for (int i = 0; i < 4; ++i) {
            // Starts from a copy of the crowd's own settings, so the fields not set here keep
            // their defaults, then writes the copy back to the same slot.
            dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(i);
            p.velBias = 0.5f;
            p.adaptiveDivs = patterns[i][0];
            p.adaptiveRings = patterns[i][1];
            p.adaptiveDepth = patterns[i][2];
            crowd->setObstacleAvoidanceParams(i, &p);
        }
        dtCrowdAgentParams params{};
        params.radius = 0.3f;
        params.height = 1.8f;
        params.maxAcceleration = 8.0f;
        params.maxSpeed = 1.5f;
        // Ranges scale with the radius: 0.3 * 12 lets a walker notice others within 3.6 m, and 0.3
        // * 30 looks 9 m ahead when shortening its path.
        params.collisionQueryRange = params.radius * 12.0f;
        params.pathOptimizationRange = params.radius * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (settings.obstacleAvoidance) {
            params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        }
        // The value picks one of the four slots filled above, so it is held to 0 to 3 before it is
        // narrowed to a byte.
        params.obstacleAvoidanceType =
            static_cast<unsigned char>(std::clamp(settings.avoidanceQuality, 0, 3));

        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        for (const NavBox& box : geometry.Floors()) {
            Static(box);
        }
        for (const NavBox& box : geometry.Obstacles()) {
            Static(box);
        }
        for (int i = 0; i < count; ++i) {
            float pos[3];
            dtPolyRef ref = 0;
            query->findRandomPoint(&filter, RawRandom, &ref, pos);
            crowd->addAgent(pos, &params);
            NewTarget(i);
            // The crowd's position is on the ground and the capsule's origin is its middle, so it
            // is raised by half of 1.8. Step uses the same offset.
            btTransform pose(btQuaternion::getIdentity(), btVector3(pos[0], pos[1] + 0.9f, pos[2]));
            auto body = std::make_unique<btRigidBody>(0.0f, nullptr, &capsule);
            body->setWorldTransform(pose);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Keeps Bullet from putting the capsule to sleep while Step moves it by hand.
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
    }

    // The body lists are declared after the world and so are destroyed before it. Removing the
    // bodies first means the world never holds pointers to bodies that are gone.
    ~RawStore() {
        for (auto& body : bodies) {
            world.removeRigidBody(body.get());
        }
        for (auto& body : statics) {
            world.removeRigidBody(body.get());
        }
    }
    // The world points at this object's dispatcher, broadphase and solver, and the walkers' bodies
    // at its capsule, so a copy would refer to the original's parts.
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    void Static(const NavBox& box) {
        // A body keeps only a raw pointer to its shape, so boxes owns the shapes. The list may
        // grow freely, since that moves the owners and not the shapes themselves.
        boxes.push_back(
            std::make_unique<btBoxShape>(btVector3(box.halfExtents.x, box.halfExtents.y, box.halfExtents.z)));
        const btTransform pose(btQuaternion(box.rotation.x, box.rotation.y, box.rotation.z, box.rotation.w),
                               btVector3(box.centre.x, box.centre.y, box.centre.z));
        auto body = std::make_unique<btRigidBody>(0.0f, nullptr, boxes.back().get());
        body->setWorldTransform(pose);
        world.addRigidBody(body.get());
        statics.push_back(std::move(body));
    }

    void NewTarget(int i) {
        float pos[3];
        dtPolyRef ref = 0;
        // If no point is found, the walker keeps the target it had.
        if (dtStatusSucceed(query->findRandomPoint(&filter, RawRandom, &ref, pos))) {
            crowd->requestMoveTarget(i, ref, pos);
        }
    }

    // What a caller of the bare libraries writes: new targets on arrival, the crowd, the capsules
    // put where their walkers are, the physics step.
    void Step(float dt) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < crowd->getAgentCount(); ++i) {
            const dtCrowdAgent* ag = crowd->getAgent(i);
            // The crowd lists only the next few corners, so the last one counts as the destination
            // only when it is flagged as the path's end. Each corner takes three floats; with 4
            // corners the last starts at index 9. The distance ignores height, and the corners
            // come from the previous update.
            if (ag->active && ag->ncorners > 0 &&
                (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0 &&
                dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]) <= kStoppingDistance) {
                NewTarget(i);
                ++arrivals;
            }
        }
        crowd->update(dt, nullptr);
        for (int i = 0; i < crowd->getAgentCount(); ++i) {
            const float* p = crowd->getAgent(i)->npos;
            bodies[static_cast<std::size_t>(i)]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p[0], p[1] + 0.9f, p[2])));
        }
        const auto t1 = std::chrono::steady_clock::now();
        // Zero substeps makes Bullet take one step of exactly dt, without splitting or saving up
        // time, so one call is one fixed step.
        world.stepSimulation(dt, 0);
        const auto t2 = std::chrono::steady_clock::now();
        // The crowd's share includes picking new targets and placing the capsules, not just the
        // crowd update.
        crowdTime += t1 - t0;
        physicsTime += t2 - t1;
    }

    // Members are destroyed in reverse, so the order here matters: the crowd and the query go
    // before the meshes they use, and the dynamics world goes before its solver, broadphase,
    // dispatcher and configuration.
    NavTiledMesh tiled;
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query;
    Owned<dtCrowd> crowd;
    dtQueryFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btCapsuleShape capsule;
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::vector<std::unique_ptr<btRigidBody>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    long long arrivals = 0;
    std::chrono::steady_clock::duration crowdTime{};
    std::chrono::steady_clock::duration physicsTime{};
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Each iteration is one scene tick and one bare step, timed apart; the iteration's time is the
// scene tick's, the bare step's is a counter beside it.
void BM_WorldStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const NavGeometry geometry = StoreFor(count);
    CrowdSettings crowd;
    crowd.capacity = count;
    EngineStore engine(geometry, count, crowd);
    RawStore raw(geometry, count, crowd, RawMesh::SingleTile);
    RawStore rawTiled(geometry, count, crowd, RawMesh::SameTiles);
    for (int i = 0; i < kWarmupSteps; ++i) {
        engine.scene.Tick(kStep);
        raw.Step(kStep);
        rawTiled.Step(kStep);
    }
    using Clock = std::chrono::steady_clock;
    // Clears what the warm-up added, so the reported totals cover the timed iterations only.
    engine.arrivals = 0;
    engine.crowdTime = {};
    engine.physicsTime = {};
    raw.arrivals = 0;
    raw.crowdTime = {};
    raw.physicsTime = {};
    rawTiled.crowdTime = {};
    rawTiled.physicsTime = {};
    double sceneSeconds = 0.0;
    double rawSeconds = 0.0;
    double rawTiledSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.scene.Tick(kStep);
        const auto t1 = Clock::now();
        raw.Step(kStep);
        const auto t2 = Clock::now();
        rawTiled.Step(kStep);
        const auto t3 = Clock::now();
        sceneSeconds += Seconds(t1 - t0);
        rawSeconds += Seconds(t2 - t1);
        rawTiledSeconds += Seconds(t3 - t2);
        // Only the scene's part is reported as the iteration's time, so the minimum run time is
        // also counted in scene time; the whole run takes longer because of the two bare steps.
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["agents"] = engine.nav->AgentCount();
    state.counters["scene_ns"] = sceneSeconds / steps * 1e9;
    state.counters["raw_ns"] = rawSeconds / steps * 1e9;
    state.counters["raw_crowd_ns"] = Seconds(raw.crowdTime) / steps * 1e9;
    state.counters["raw_physics_ns"] = Seconds(raw.physicsTime) / steps * 1e9;
    // Arrivals per second of game time on each side: the two crowds should be doing the same work.
    state.counters["scene_arrivals_per_s"] = static_cast<double>(engine.arrivals) / (steps * kStep);
    state.counters["raw_arrivals_per_s"] = static_cast<double>(raw.arrivals) / (steps * kStep);
    // The extra time relative to the bare step: 1.2 ms against 1.0 ms gives 20, and a negative
    // value means the scene was faster. The guard avoids dividing by zero.
    state.counters["overhead_pct"] = rawSeconds > 0.0 ? (sceneSeconds / rawSeconds - 1.0) * 100.0 : 0.0;
    // The same comparison on identical polygons: what the engine layer itself adds.
    state.counters["raw_tiled_ns"] = rawTiledSeconds / steps * 1e9;
    // Where the difference lies: the crowd hook (agents' bookkeeping around dtCrowd::update) and
    // the physics hook (following the transforms, the Bullet step, write-back and contacts),
    // each against the bare side doing the same on the same tiles.
    state.counters["scene_crowd_ns"] = Seconds(engine.crowdTime) / steps * 1e9;
    // Together with the crowd share this can come to less than scene_ns, because the laps cover
    // only the stretches between the marked hooks.
    state.counters["scene_physics_ns"] = Seconds(engine.physicsTime) / steps * 1e9;
    state.counters["raw_tiled_crowd_ns"] = Seconds(rawTiled.crowdTime) / steps * 1e9;
    state.counters["raw_tiled_physics_ns"] = Seconds(rawTiled.physicsTime) / steps * 1e9;
    state.counters["layer_overhead_pct"] =
        rawTiledSeconds > 0.0 ? (sceneSeconds / rawTiledSeconds - 1.0) * 100.0 : 0.0;
}
// The manual clock is what makes SetIterationTime count. 50 and 200 walkers share the small store,
// while 1000 get the large one. Floor per walker is thus 12, 3 and 4.8 square metres, so crowding
// doesn't rise steadily with the count.
BENCHMARK(BM_WorldStep)
    ->ArgName("agents")
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->UseManualTime()
    ->MinTime(0.5)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
