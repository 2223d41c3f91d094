/*
 * Queries a NavigationWorld directly, without agents, for paths, nearest points, rays and random
 * points, and checks the answers against distances worked out from the boxes. The fixture builds a
 * floor with a block before each test, and tests that need an island rebuild the same world with
 * more floor. The rebuild tests use worlds of their own to compare an incremental build with a
 * fresh one and to query a world that has no mesh.
 */
#include "platform/navigation/NavigationWorld.hpp"

#include "platform/Random.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// A 12 x 9 m floor (x -6..6, z -4.5..4.5) with a 4 x 1.2 m shelf block in the middle.
const NavBox kWorldFloor = NavBox::Slab(glm::vec3(0.0f), 12.0f, 9.0f);
const NavBox kWorldBlock{glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f, 1.0f, 0.6f)};

NavGeometry WorldGeometry(bool withBlock = true) {
    NavGeometry geometry;
    geometry.AddFloor(kWorldFloor);
    if (withBlock) {
        geometry.AddObstacle(kWorldBlock);
    }
    return geometry;
}

// Horizontal distance from p to an axis-aligned box's footprint (negative inside).
float DistanceToFootprint(const NavBox& box, const glm::vec3& p) {
    // Per axis, how far p lies beyond the box's edge, negative when within it; the second
    // component holds z.
    const glm::vec2 d = glm::abs(glm::vec2(p.x - box.centre.x, p.z - box.centre.z)) -
                        glm::vec2(box.halfExtents.x, box.halfExtents.z);
    // Outside, only the positive parts count: (3, 0) against the 4 x 1.2 block gives d = (1, -0.6)
    // and so 1. Inside, the length is 0 and the larger component is the negated distance to the
    // nearest edge: (1, -0.3) gives d = (-1, -0.3) and so -0.3.
    const float outside = glm::length(glm::max(d, glm::vec2(0.0f)));
    return outside > 0.0f ? outside : std::max(d.x, d.y);
}

// Samples every segment of the path, so a corner-to-corner cut through the block shows too.
float ClosestApproach(const NavPath& path, const NavBox& box) {
    float closest = 1e9f;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        // Takes 21 points per segment, both ends included. A path with fewer than two points has
        // no segment and keeps the starting 1e9.
        for (int s = 0; s <= 20; ++s) {
            const glm::vec3 p = glm::mix(path.points[i - 1], path.points[i], static_cast<float>(s) / 20.0f);
            closest = std::min(closest, DistanceToFootprint(box, p));
        }
    }
    return closest;
}

class NavWorldTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no query runs on a world whose
    // build failed.
    void SetUp() override { ASSERT_TRUE(world.Build(WorldGeometry()).ok); }
    NavigationWorld world;
};

TEST_F(NavWorldTest, PathAcrossTheBlockGoesAroundItAndIsComplete) {
    const glm::vec3 from(-4.0f, 0.0f, 0.0f);
    const glm::vec3 to(4.0f, 0.0f, 0.0f);
    const NavPath path = world.CalculatePath(from, to);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The start, at least one corner and the end.
    ASSERT_GE(path.points.size(), 3u) << "a straight line would cross the block";
    EXPECT_LT(glm::distance(path.points.back(), to), 0.1f);
    // Kept clear by the agent's radius, less a cell of rounding.
    EXPECT_GT(ClosestApproach(path, kWorldBlock), 0.3f - 0.15f);
    EXPECT_GT(path.Length(), glm::distance(from, to));
}

TEST_F(NavWorldTest, UnreachableTargetsGivePartialPathsEndingAsCloseAsPossible) {
    NavGeometry geometry = WorldGeometry();
    // An island 1 m beyond the floor's +x edge, with no way onto it.
    geometry.AddFloor(NavBox::Slab(glm::vec3(8.5f, 0.0f, 0.0f), 3.0f, 3.0f));
    ASSERT_TRUE(world.Build(geometry).ok);
    struct Case {
        std::string name;
        glm::vec3 target;
        // Edges are pulled in by the agent's radius of 0.3: 0.6 + 0.3 = 0.9 beside the block, and
        // 6 - 0.3 = 5.7 on the side facing the island.
        glm::vec3 nearestReachable;
    };
    const std::vector<Case> cases = {
        {"inside the block", {0.0f, 0.0f, 0.2f}, {0.0f, 0.0f, 0.9f}},
        {"on an island", {8.5f, 0.0f, 0.0f}, {5.7f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavPath path = world.CalculatePath({-4.0f, 0.0f, 3.0f}, c.target);
        EXPECT_EQ(path.status, NavPathStatus::Partial);
        ASSERT_FALSE(path.points.empty());
        EXPECT_LT(glm::distance(path.points.back(), c.nearestReachable), 0.35f);
    }
}

TEST_F(NavWorldTest, SamplePositionFindsTheNearestWalkablePoint) {
    struct Case {
        std::string name;
        glm::vec3 p;
        float maxDistance;
        std::optional<glm::vec3> expected;
    };
    // The distances decide the cases: from x 7 to the walkable edge at 5.7 is 1.3, within the
    // limit of 2, while from x 9 it is 3.3 and nothing may be found.
    const std::vector<Case> cases = {
        {"on the floor", {3.0f, 0.5f, 2.0f}, 1.0f, glm::vec3(3.0f, 0.0f, 2.0f)},
        {"beside the floor", {7.0f, 0.0f, 1.0f}, 2.0f, glm::vec3(5.7f, 0.0f, 1.0f)},
        {"inside the block", {1.0f, 0.0f, -0.3f}, 2.0f, glm::vec3(1.0f, 0.0f, -0.9f)},
        {"too far", {9.0f, 0.0f, 1.0f}, 2.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<glm::vec3> found = world.SamplePosition(c.p, c.maxDistance);
        // Stops the test on a mismatch, so the expected value can be dereferenced below whenever a
        // point was found.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_LT(glm::distance(*found, *c.expected), 0.2f)
                << found->x << " " << found->y << " " << found->z;
        }
    }
}

TEST_F(NavWorldTest, RaycastStopsAtTheEdgeOfTheWalkableArea) {
    struct Case {
        std::string name;
        glm::vec3 from;
        glm::vec3 to;
        bool hit;
        // On a hit, the way to the obstacle's edge less the radius, as in 4 - 2 - 0.3 = 1.7.
        // Without a hit, the full length of the ray.
        float distance;
    };
    const std::vector<Case> cases = {
        {"into the block", {-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, true, 4.0f - 2.0f - 0.3f},
        {"alongside it", {-4.0f, 0.0f, 1.5f}, {4.0f, 0.0f, 1.5f}, false, 8.0f},
        {"out of the store", {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 8.0f}, true, 4.5f - 2.0f - 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavRayHit hit = world.Raycast(c.from, c.to);
        EXPECT_EQ(hit.hit, c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 0.2f);
    }
}

TEST_F(NavWorldTest, RandomPointsAroundAnOriginAreReachableFromIt) {
    NavGeometry geometry = WorldGeometry();
    geometry.AddFloor(NavBox::Slab(glm::vec3(8.5f, 0.0f, 0.0f), 3.0f, 3.0f));
    ASSERT_TRUE(world.Build(geometry).ok);
    Random random(7);
    for (int i = 0; i < 100; ++i) {
        // A radius of 50 takes in the island as well, so only reachability from the origin can
        // keep the points off it.
        const std::optional<glm::vec3> p = world.FindRandomPointAround({-4.0f, 0.0f, 0.0f}, 50.0f, random);
        ASSERT_TRUE(p.has_value());
        EXPECT_LT(p->x, 6.0f) << "not on the island";
        EXPECT_GT(DistanceToFootprint(kWorldBlock, *p), 0.0f);
        EXPECT_EQ(world.CalculatePath({-4.0f, 0.0f, 0.0f}, *p).status, NavPathStatus::Complete);
    }
}

TEST_F(NavWorldTest, RandomPointsFollowTheSeed) {
    Random a(3);
    Random b(3);
    for (int i = 0; i < 10; ++i) {
        const std::optional<glm::vec3> pa = world.FindRandomPoint(a);
        const std::optional<glm::vec3> pb = world.FindRandomPoint(b);
        ASSERT_TRUE(pa && pb);
        // Compared exactly and pair by pair: both generators start from seed 3, so their draws
        // must stay in step through all ten rounds.
        EXPECT_EQ(*pa, *pb);
    }
}

TEST(NavRebuildTest, MovingAShelfRebuildsOnlyItsTilesAndMatchesAFreshBuild) {
    NavGeometry before;
    before.AddFloor(NavBox::Slab(glm::vec3(0.0f), 30.0f, 20.0f));
    // Copied while it holds only the floor, so the two layouts differ in nothing but the shelf,
    // which moves from z -6 to z -4.
    NavGeometry after = before;
    before.AddObstacle({glm::vec3(-10.0f, 1.0f, -6.0f), glm::vec3(1.0f, 1.0f, 0.4f)});
    after.AddObstacle({glm::vec3(-10.0f, 1.0f, -4.0f), glm::vec3(1.0f, 1.0f, 0.4f)});

    NavigationWorld moved;
    const NavBuildReport first = moved.Build(before);
    // The second build on the same world can reuse tiles, whereas the fresh world below has to
    // make its mesh from nothing.
    const NavBuildReport second = moved.Build(after);
    NavigationWorld fresh;
    const NavBuildReport reference = fresh.Build(after);

    EXPECT_FALSE(second.meshReplaced);
    EXPECT_GT(second.tilesBuilt, 0);
    // Fewer than half the tiles of the first build, which shows that the shelf's move did not set
    // off a full one.
    EXPECT_LT(second.tilesBuilt, first.tilesBuilt / 2);
    EXPECT_EQ(second.polygons, reference.polygons);
    const glm::vec3 from(-14.0f, 0.0f, -5.0f);
    const glm::vec3 to(-6.0f, 0.0f, -5.0f);
    // The route runs between the shelf's old and new places, through the changed part of the mesh,
    // and must match point for point.
    EXPECT_EQ(moved.CalculatePath(from, to).points, fresh.CalculatePath(from, to).points);
    EXPECT_EQ(moved.Build(after).tilesBuilt, 0) << "nothing changed";
}

// Without a build the queries answer with an empty result or an Invalid status, which callers have
// to check before using a point.
TEST(NavRebuildTest, WithoutAMeshQueriesFindNothing) {
    NavigationWorld world;
    Random random;
    EXPECT_FALSE(world.HasMesh());
    EXPECT_FALSE(world.SamplePosition(glm::vec3(0.0f), 5.0f));
    EXPECT_EQ(world.CalculatePath(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)).status,
              NavPathStatus::Invalid);
    EXPECT_FALSE(world.FindRandomPoint(random));
}

} // namespace
} // namespace qm
