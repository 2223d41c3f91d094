/*
 * Answers questions about the walkable mesh through one Detour query object. Bind has to succeed
 * first; until then the point lookups find nothing and paths stay invalid. Given positions are put
 * on the mesh by Nearest, and the polygon and point it yields start the route, ray and random
 * searches. Plan turns two such spots into a polygon corridor, which Path pulls tight into corner
 * points. Const methods still share the query's internal search nodes, so calls on one object must
 * not overlap across threads.
 */
#include "platform/navigation/NavQueries.hpp"

#include "platform/LibraryClock.hpp"
#include "platform/Random.hpp"

#include <DetourPathCorridor.h>
#include <algorithm>
#include <cfloat>

namespace qm {
namespace {

// A search that runs out of nodes ends at the best polygon found so far, which Plan reports as
// partial.
constexpr int kSearchNodes = 4096;
constexpr int kMaxCorners = 64;

glm::vec3 QueryVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Detour draws random numbers through a plain function; the generator in use is parked here for
// the length of one call, which keeps draws on the scene's own seeded generator.
thread_local Random* tRandom = nullptr;
// Detour expects values in [0, 1), so a draw of exactly 1 is lowered to the largest float below
// it. Needs a live RandomScope on the same thread.
float DrawUnit() {
    return std::min(tRandom->Value(), 0.99999994f);
}

// The destructor clears the pointer instead of restoring an earlier one, so scopes must not nest
// on a thread.
struct RandomScope {
    explicit RandomScope(Random& random) { tRandom = &random; }
    ~RandomScope() { tRandom = nullptr; }
};

// Counts the leg from the starting point to the first corner too: from (0,0,0) by (3,0,0) to
// (3,0,4) gives 3 + 4 = 7. No corners give 0.
float WalkLength(const glm::vec3& from, const float* corners, int count) {
    float length = 0.0f;
    glm::vec3 previous = from;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 corner = QueryVec(&corners[static_cast<std::size_t>(i) * 3]);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    return length;
}

} // namespace

NavQueries::NavQueries() : query_(dtAllocNavMeshQuery()) {}
NavQueries::~NavQueries() = default;

bool NavQueries::Bind(const dtNavMesh* mesh, const NavSettings& settings) {
    settings_ = settings;
    // Cleared before the attempt, so a failed Bind leaves Ready() false even if an earlier mesh
    // was bound. The mesh is not owned and must outlive its use here.
    mesh_ = nullptr;
    if (mesh == nullptr || dtStatusFailed(query_->init(mesh, kSearchNodes))) {
        return false;
    }
    mesh_ = mesh;
    return true;
}

std::optional<NavQueries::Spot> NavQueries::Nearest(const glm::vec3& p) const {
    const float reach = settings_.searchExtent;
    return Nearest(p, glm::vec3(reach, settings_.agentHeight, reach));
}

std::optional<NavQueries::Spot> NavQueries::Nearest(const glm::vec3& p, const glm::vec3& halfExtents) const {
    if (!Ready()) {
        return std::nullopt;
    }
    Spot spot;
    float nearest[3];
    const dtStatus status = InLibrary<NavigationClock>(
        [&] { return query_->findNearestPoly(&p.x, &halfExtents.x, &filter_, &spot.ref, nearest); });
    // Detour reports success with a zero reference when no polygon lies in the search box, so both
    // are checked.
    if (dtStatusFailed(status) || spot.ref == 0) {
        return std::nullopt;
    }
    spot.point = QueryVec(nearest);
    return spot;
}

// Height is ignored and squares are compared. With a tolerance of 0.5, an offset of (0.3, 0.3)
// gives 0.18 against 0.25 and is in reach; (0.4, 0.4) gives 0.32 and is not.
bool NavQueries::OutOfReach(const glm::vec3& requested, const glm::vec3& onMesh) const {
    const glm::vec2 gap(requested.x - onMesh.x, requested.z - onMesh.z);
    return glm::dot(gap, gap) > settings_.reachTolerance * settings_.reachTolerance;
}

std::optional<NavQueries::Route> NavQueries::Plan(const Spot& start, const glm::vec3& requested) const {
    const std::optional<Spot> target = Nearest(requested);
    if (!target) {
        return std::nullopt;
    }
    Route route;
    route.target = *target;
    route.polys.resize(kMaxCorridor);
    int count = 0;
    const dtStatus status = InLibrary<NavigationClock>([&] {
        return query_->findPath(start.ref, target->ref, &start.point.x, &target->point.x, &filter_,
                                route.polys.data(), &count, kMaxCorridor);
    });
    if (dtStatusFailed(status) || count == 0) {
        return std::nullopt;
    }
    route.polys.resize(static_cast<std::size_t>(count));
    // Partial for either of two reasons: the search stopped short of the target polygon, or the
    // target itself landed too far from the requested point.
    route.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || OutOfReach(requested, target->point);
    route.end = target->point;
    // The corridor stops in another polygon, so the target point lies outside it; the walk ends at
    // the last polygon's closest point to the target instead.
    if (route.polys.back() != target->ref) {
        float closest[3];
        const NavigationClock clock;
        if (dtStatusSucceed(
                query_->closestPointOnPoly(route.polys.back(), &target->point.x, closest, nullptr))) {
            route.end = QueryVec(closest);
        }
    }
    return route;
}

std::optional<glm::vec3> NavQueries::Sample(const glm::vec3& p, float maxDistance) const {
    const std::optional<Spot> spot = Nearest(p, glm::vec3(maxDistance));
    // The search box reaches past the radius at its corners: with maxDistance 1, a point offset by
    // (0.9, 0, 0.9) fits the box but is about 1.27 away.
    if (!spot || glm::distance(spot->point, p) > maxDistance) {
        return std::nullopt;
    }
    return spot->point;
}

NavPath NavQueries::Path(const glm::vec3& from, const glm::vec3& to) const {
    NavPath path;
    const std::optional<Spot> start = Nearest(from);
    const std::optional<Route> route = start ? Plan(*start, to) : std::nullopt;
    if (!route) {
        return path;
    }
    std::vector<float> corners(static_cast<std::size_t>(kMaxCorridor) * 3);
    int count = 0;
    InLibrary<NavigationClock>([&] {
        query_->findStraightPath(&start->point.x, &route->end.x, route->polys.data(),
                                 static_cast<int>(route->polys.size()), corners.data(), nullptr, nullptr,
                                 &count, kMaxCorridor);
    });
    for (int i = 0; i < count; ++i) {
        path.points.push_back(QueryVec(&corners[static_cast<std::size_t>(i) * 3]));
    }
    path.status = route->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

NavRayHit NavQueries::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    NavRayHit result;
    const std::optional<Spot> start = Nearest(from);
    if (!start) {
        return result;
    }
    float t = FLT_MAX;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef visited[kMaxCorners];
    int visitedCount = 0;
    InLibrary<NavigationClock>([&] {
        query_->raycast(start->ref, &start->point.x, &to.x, &filter_, &t, normal, visited, &visitedCount,
                        kMaxCorners);
    });
    // Detour leaves t at FLT_MAX when the end is reached, otherwise it is the fraction walked:
    // 0.25 of a 4 m walk stops after 1 m. The height is interpolated towards the end point, not
    // read from the mesh.
    result.hit = t <= 1.0f;
    result.position = start->point + (to - start->point) * std::min(t, 1.0f);
    result.normal = QueryVec(normal);
    result.distance = glm::distance(start->point, result.position);
    return result;
}

std::optional<glm::vec3> NavQueries::RandomPoint(Random& random) const {
    if (!Ready()) {
        return std::nullopt;
    }
    RandomScope scope(random);
    dtPolyRef ref = 0;
    float point[3];
    const NavigationClock clock;
    if (dtStatusFailed(query_->findRandomPoint(&filter_, DrawUnit, &ref, point)) || ref == 0) {
        return std::nullopt;
    }
    return QueryVec(point);
}

// The radius limits which connected polygons are considered, not the point itself, which can lie
// somewhat outside the circle.
std::optional<glm::vec3> NavQueries::RandomPointAround(const glm::vec3& origin, float radius,
                                                       Random& random) const {
    const std::optional<Spot> start = Nearest(origin);
    if (!start) {
        return std::nullopt;
    }
    RandomScope scope(random);
    dtPolyRef ref = 0;
    float point[3];
    const dtStatus status = InLibrary<NavigationClock>([&] {
        return query_->findRandomPointAroundCircle(start->ref, &start->point.x, radius, &filter_, DrawUnit,
                                                   &ref, point);
    });
    if (dtStatusFailed(status) || ref == 0) {
        return std::nullopt;
    }
    return QueryVec(point);
}

float NavQueries::CorridorLength(dtPathCorridor& corridor) const {
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int count = InLibrary<NavigationClock>(
        [&] { return corridor.findCorners(corners, flags, polys, kMaxCorners, query_.get(), &filter_); });
    // Measured from the corridor's position because findCorners drops corners that lie right at
    // it.
    float length = WalkLength(QueryVec(corridor.getPos()), corners, count);
    if (count == kMaxCorners) {
        // More corners than were asked for: the rest is at least a straight line to the end.
        length += glm::distance(QueryVec(&corners[static_cast<std::size_t>(count - 1) * 3]),
                                QueryVec(corridor.getTarget()));
    }
    return length;
}

} // namespace qm
