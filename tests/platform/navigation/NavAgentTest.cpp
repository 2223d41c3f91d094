/*
 * Walks agents over small built floors by ticking a Scene in fixed steps and checks where they go,
 * where they stop and what they keep clear of. The geometry helpers build on one another, from a
 * bare floor to a floor with a block to a narrow aisle. The fixture attaches a NavigationWorld to
 * its scene, Spawn adds walkers, and RunUntil or Run moves time on. Tests usually build the mesh
 * first, then spawn and set a destination; some reverse that order or rebuild midway to check that
 * agents keep their destinations.
 */
#include "platform/navigation/NavAgent.hpp"

#include "platform/Scene.hpp"
#include "platform/navigation/NavigationWorld.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

const NavBox kFloor = NavBox::Slab(glm::vec3(0.0f), 12.0f, 9.0f);
// Centre and half extents: the footprint covers x -2..2 and z -0.6..0.6, in the middle of a floor
// that covers x -6..6 and z -4.5..4.5.
const NavBox kBlock{glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f, 1.0f, 0.6f)};
// Seconds per tick, so 50 steps are one second and the default limit of RunUntil is 30 seconds.
constexpr float kStep = 0.02f;

NavGeometry Floor() {
    NavGeometry geometry;
    geometry.AddFloor(kFloor);
    return geometry;
}

NavGeometry Store() {
    NavGeometry geometry = Floor();
    geometry.AddObstacle(kBlock);
    return geometry;
}

// An aisle 1.9 m wide between the block and a wall: room for two to pass with 0.1 m to spare.
NavGeometry Aisle() {
    NavGeometry geometry = Store();
    // This wall covers z 2.5..4.5 and the block ends at z 0.6, which leaves the 1.9 m with its
    // middle at z 1.55.
    geometry.AddObstacle({glm::vec3(0.0f, 1.0f, 3.5f), glm::vec3(3.0f, 1.0f, 1.0f)});
    return geometry;
}

// Looks at x and z only, whatever the height. The comparison is strict, so a point exactly on an
// edge counts as outside.
bool InsideFootprint(const NavBox& box, const glm::vec3& p) {
    return std::abs(p.x - box.centre.x) < box.halfExtents.x &&
           std::abs(p.z - box.centre.z) < box.halfExtents.z;
}

float Flat(const glm::vec3& v) {
    return glm::length(glm::vec2(v.x, v.z));
}

class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() : world(NavigationWorld::Attach(scene)) {}

    // Places the object before adding the agent, so the component finds it at its starting point.
    NavAgent& Spawn(const glm::vec3& at) {
        GameObject& object = scene.CreateObject("walker");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NavAgent>();
    }
    // Steps until done() holds; false if it never does within the limit.
    bool RunUntil(const std::function<bool()>& done, int maxSteps = 1500) {
        // The condition is evaluated once after each tick, so callers also use it to gather
        // per-step measurements such as the closest approach.
        for (int i = 0; i < maxSteps; ++i) {
            scene.Tick(kStep);
            if (done()) {
                return true;
            }
        }
        return false;
    }
    void Run(int steps, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < steps; ++i) {
            scene.Tick(kStep);
            if (each) {
                each();
            }
        }
    }
    static glm::vec3 At(const NavAgent& agent) { return agent.GetTransform().Position(); }
    // Asks for near standstill as well as nearness, so an agent still braking inside its stopping
    // distance has not arrived yet.
    static bool Arrived(const NavAgent& agent) {
        return agent.RemainingDistance() <= agent.stoppingDistance + 1e-3f && Flat(agent.Velocity()) < 1e-3f;
    }

    // Must stay declared before world: members are initialised in declaration order, and the
    // constructor attaches the world to this scene.
    Scene scene;
    NavigationWorld& world;
};

TEST_F(NavAgentTest, WalksAroundTheBlockAndStopsWithinItsStoppingDistance) {
    ASSERT_TRUE(world.Build(Store()).ok);
    for (float stopping : {0.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(stopping);
        NavAgent& agent = Spawn({-4.0f, 0.0f, 0.0f});
        agent.stoppingDistance = stopping;
        const glm::vec3 target(4.0f, 0.0f, 0.0f);
        ASSERT_TRUE(agent.SetDestination(target));
        EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
        bool enteredBlock = false;
        ASSERT_TRUE(RunUntil([&] {
            // Latches: one step inside the block at any time during the walk is enough to fail the
            // check below.
            enteredBlock = enteredBlock || InsideFootprint(kBlock, At(agent));
            return Arrived(agent);
        }));
        EXPECT_FALSE(enteredBlock);
        const glm::vec3 stoppedAt = At(agent);
        Run(25);
        EXPECT_EQ(At(agent), stoppedAt) << "it stays put";
        // Setting the same target again must not make the agent creep closer than its stopping
        // distance.
        EXPECT_TRUE(agent.SetDestination(target));
        Run(10);
        EXPECT_EQ(At(agent), stoppedAt) << "asked again, it is still there";
        EXPECT_LE(glm::distance(At(agent), target), stopping + 0.05f);
        // For a stopping distance of 1.5 the agent must end between 1.2 and 1.55 m from the
        // target. For 0 this lower bound is negative and only the upper one matters.
        EXPECT_GT(glm::distance(At(agent), target), stopping - 0.3f)
            << "it stops at the distance, not at the end";
        EXPECT_TRUE(agent.HasPath());
        // The next round's agent starts on the same spot, so this one is removed first.
        // Destruction takes effect during a tick, hence the extra step.
        scene.Destroy(agent.Object());
        scene.Tick(kStep);
    }
}

TEST_F(NavAgentTest, PausingKeepsTheDestinationAndResumingWalksOn) {
    ASSERT_TRUE(world.Build(Store()).ok);
    // Two ways of pausing go through the same checks. The flag means paused, so the switch-off
    // case has to invert it for SetEnabled.
    struct Case {
        std::string name;
        std::function<void(NavAgent&, bool)> pause;
    };
    const std::vector<Case> cases = {
        {"stopped", [](NavAgent& a, bool paused) { a.SetStopped(paused); }},
        {"switched off", [](NavAgent& a, bool paused) { a.SetEnabled(!paused); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgent& agent = Spawn({-4.0f, 0.0f, 3.0f});
        agent.stoppingDistance = 0.2f;
        const glm::vec3 target(4.0f, 0.0f, 3.0f);
        ASSERT_TRUE(agent.SetDestination(target));
        Run(50);
        // The walk starts at x -4, so adding 4 gives the distance covered. It must have moved for
        // the pause to prove anything.
        const float walked = At(agent).x + 4.0f;
        ASSERT_GT(walked, 0.5f);
        c.pause(agent, true);
        // Half a second to come to rest before the position is taken as the paused one.
        Run(25);
        const glm::vec3 pausedAt = At(agent);
        Run(50);
        EXPECT_EQ(At(agent), pausedAt);
        EXPECT_LT(Flat(agent.Velocity()), 1e-3f);
        // Still more than 1 m short of the target, so it stands still because of the pause and not
        // because it has arrived.
        EXPECT_LT(At(agent).x, 4.0f - 1.0f) << "it did not go on walking";
        c.pause(agent, false);
        ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }));
        EXPECT_LE(glm::distance(At(agent), target), 0.25f);
        scene.Destroy(agent.Object());
        scene.Tick(kStep);
    }
}

TEST_F(NavAgentTest, AfterARebuildWithAnObstacleOnItsRouteTheAgentGoesAround) {
    // Covers x 0.5..1.5 and z -2.5..2.5, right across the straight route but with 2 m of floor
    // free on either side.
    const NavBox wall{glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(0.5f, 1.0f, 2.5f)};
    struct Case {
        std::string name;
        bool growFloor; // more tiles than the old mesh holds: a new mesh, not changed tiles
    };
    for (const Case& c : std::vector<Case>{{"tiles changed", false}, {"new mesh", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world.Build(Floor()).ok);
        NavAgent& agent = Spawn({-4.0f, 0.0f, 0.0f});
        const glm::vec3 target(4.0f, 0.0f, 0.0f);
        ASSERT_TRUE(agent.SetDestination(target));
        Run(40);
        // The agent must still be left of x -1, short of the wall, or the rebuild would not put
        // anything in its way.
        ASSERT_LT(At(agent).x, wall.centre.x - 2.0f);

        NavGeometry changed = Floor();
        changed.AddObstacle(wall);
        if (c.growFloor) {
            // Covers x 6..12 and so joins on to the edge of the first floor.
            changed.AddFloor(NavBox::Slab(glm::vec3(9.0f, 0.0f, 0.0f), 6.0f, 9.0f));
        }
        const NavBuildReport report = world.Build(changed);
        ASSERT_TRUE(report.ok);
        EXPECT_EQ(report.meshReplaced, c.growFloor);
        // No tick has run since the rebuild, so the new path must already be in place when Build
        // returns.
        EXPECT_TRUE(agent.HasPath());
        EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);

        bool enteredWall = false;
        ASSERT_TRUE(RunUntil([&] {
            enteredWall = enteredWall || InsideFootprint(wall, At(agent));
            return Arrived(agent);
        }));
        EXPECT_FALSE(enteredWall);
        EXPECT_LT(glm::distance(At(agent), target), 0.1f);
        scene.Destroy(agent.Object());
        scene.Tick(kStep);
    }
}

TEST_F(NavAgentTest, AnAgentCoveredByANewObstacleIsPutBesideIt) {
    ASSERT_TRUE(world.Build(Floor()).ok);
    // Inside the footprint the block is about to take, and nearer to its +z side: 0.5 m to z 0.6
    // against 0.7 m to z -0.6.
    NavAgent& agent = Spawn({0.3f, 0.0f, 0.1f});
    scene.Tick(kStep);
    ASSERT_TRUE(world.Build(Store()).ok);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(InsideFootprint(kBlock, At(agent)));
    // The block's edge at 0.6 plus the agent's radius of 0.3 gives 0.9. No tick follows the
    // rebuild, so Build itself has to move the object.
    EXPECT_NEAR(At(agent).z, 0.9f, 0.2f) << "the nearest side of the block";
    EXPECT_TRUE(agent.SetDestination({4.0f, 0.0f, 3.0f}));
}

TEST_F(NavAgentTest, AnUnreachableTargetStaysPartialAndIsApproached) {
    NavGeometry geometry = Store();
    geometry.AddFloor(NavBox::Slab(glm::vec3(8.5f, 0.0f, 0.0f), 3.0f, 3.0f)); // an island, no way onto it
    ASSERT_TRUE(world.Build(geometry).ok);
    struct Case {
        std::string name;
        glm::vec3 target;
        // Walkable ground ends one radius of 0.3 short of an edge: 0.6 + 0.3 = 0.9 beside the
        // block, and 6 - 0.3 = 5.7 at the floor's edge facing the island.
        glm::vec3 nearestReachable;
    };
    const std::vector<Case> cases = {
        {"inside the block", {0.0f, 0.0f, 0.2f}, {0.0f, 0.0f, 0.9f}},
        {"on an island", {8.5f, 0.0f, 0.0f}, {5.7f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgent& agent = Spawn({-4.0f, 0.0f, 3.0f});
        agent.stoppingDistance = 0.1f;
        ASSERT_TRUE(agent.SetDestination(c.target));
        EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
        ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }));
        EXPECT_LT(glm::distance(At(agent), c.nearestReachable), 0.35f);
        // For the island the requested point is nearly 3 m away, so Destination has to report the
        // reachable end of the path rather than the point asked for.
        EXPECT_LE(glm::distance(At(agent), agent.Destination()), agent.stoppingDistance + 0.02f);
        // The crowd keeps retrying a blocked path on its own; the answer must not flicker meanwhile.
        int notPartial = 0;
        // Checks every step for four seconds, since a status that changes only briefly would slip
        // past a single look at the end.
        Run(200, [&] { notPartial += agent.PathStatus() != NavPathStatus::Partial ? 1 : 0; });
        EXPECT_EQ(notPartial, 0);
        scene.Destroy(agent.Object());
        scene.Tick(kStep);
    }
}

TEST_F(NavAgentTest, TwoAgentsMeetingHeadOnInAnAisleDoNotPassThroughEachOther) {
    ASSERT_TRUE(world.Build(Aisle()).ok);
    // Both walk along the middle of the aisle, so neither gets by unless they step aside.
    const glm::vec3 west(-5.0f, 0.0f, 1.55f);
    const glm::vec3 east(5.0f, 0.0f, 1.55f);
    NavAgent& a = Spawn(west);
    NavAgent& b = Spawn(east);
    ASSERT_TRUE(a.SetDestination(east));
    ASSERT_TRUE(b.SetDestination(west));
    float closest = 1e9f;
    ASSERT_TRUE(RunUntil([&] {
        closest = std::min(closest, Flat(At(a) - At(b)));
        return Arrived(a) && Arrived(b);
    }));
    // Measured between centres. Touching agents are 0.6 apart, so this tolerates a slight overlap
    // but not one walking through the other.
    EXPECT_GT(closest, 0.5f) << "radii 0.3 each";
    EXPECT_LT(glm::distance(At(a), east), 0.1f);
    EXPECT_LT(glm::distance(At(b), west), 0.1f);
}

TEST_F(NavAgentTest, AnAgentStandingInTheAisleIsWalkedAroundAndSteersAgainOnceItWalksOn) {
    ASSERT_TRUE(world.Build(Aisle()).ok);
    // It stands to one side, in the way of a walk down the middle.
    const glm::vec3 west(-5.0f, 0.0f, 1.0f);
    const glm::vec3 east(5.0f, 0.0f, 1.0f);
    NavAgent& standing = Spawn({-1.0f, 0.0f, 1.0f});
    // The destination is set before stopping, so that merely clearing the stop later sends it on
    // its way.
    ASSERT_TRUE(standing.SetDestination(east));
    standing.SetStopped(true);
    Run(50);
    const glm::vec3 stoodAt = At(standing);
    // Its line at z 1.55 is 0.55 from the standing agent's, less than the two radii together, so
    // walking straight on would bump into it.
    NavAgent& passing = Spawn({5.0f, 0.0f, 1.55f});
    ASSERT_TRUE(passing.SetDestination({-5.0f, 0.0f, 1.55f}));
    float closest = 1e9f;
    ASSERT_TRUE(RunUntil([&] {
        closest = std::min(closest, Flat(At(standing) - At(passing)));
        return Arrived(passing);
    }));
    EXPECT_GT(closest, 0.5f) << "radii 0.3 each";
    EXPECT_LT(glm::distance(At(standing), stoodAt), 0.6f) << "nudged at most";
    scene.Destroy(passing.Object());

    // Walking on, it meets one that does not steer head-on: it is up to this one to step aside.
    standing.SetStopped(false);
    NavAgent& oncoming = Spawn(east);
    oncoming.avoidOthers = false;
    ASSERT_TRUE(oncoming.SetDestination(west));
    // Starts the measurement afresh, as the second meeting must be judged without the distances of
    // the first.
    closest = 1e9f;
    ASSERT_TRUE(RunUntil([&] {
        closest = std::min(closest, Flat(At(standing) - At(oncoming)));
        return Arrived(standing) && Arrived(oncoming);
    }));
    EXPECT_GT(closest, 0.5f);
    EXPECT_LT(glm::distance(At(standing), east), 0.1f);
}

TEST_F(NavAgentTest, ADestinationSetBeforeTheMeshExistsIsWalkedOnceItIsBuilt) {
    NavAgent& agent = Spawn({-4.0f, 0.0f, 0.0f});
    // False because there is no mesh to plan on, yet the target is remembered: it is not set again
    // after the build below.
    EXPECT_FALSE(agent.SetDestination({4.0f, 0.0f, 0.0f}));
    Run(15);
    ASSERT_TRUE(world.Build(Store()).ok);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }));
}

TEST_F(NavAgentTest, MovingTheObjectFromOutsidePutsTheAgentThereAndKeepsItsDestination) {
    ASSERT_TRUE(world.Build(Store()).ok);
    NavAgent& agent = Spawn({-4.0f, 0.0f, 3.0f});
    const glm::vec3 target(4.0f, 0.0f, 3.0f);
    ASSERT_TRUE(agent.SetDestination(target));
    Run(20);
    const glm::vec3 moved(-4.0f, 0.0f, -3.0f);
    agent.GetTransform().SetPosition(moved);
    // One tick lets the agent take up the position that was written to the transform directly.
    scene.Tick(kStep);
    EXPECT_LT(glm::distance(At(agent), moved), 0.1f);
    // The straight line from (-4, -3) to (4, 3) is 10 m and passes through the block's centre, so
    // a route planned from the new place must be longer.
    EXPECT_GT(agent.RemainingDistance(), glm::distance(moved, target))
        << "around the block from the far side";
    EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }));
    EXPECT_LT(glm::distance(At(agent), target), 0.1f);
}

TEST_F(NavAgentTest, DestroyingWalkersDuringPlayLeavesTheRestWalking) {
    ASSERT_TRUE(world.Build(Store()).ok);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 3; ++i) {
        // Starts at z -3, 0 and 3 with targets at z 3, 0 and -3, so the walkers' routes cross in
        // the middle.
        agents.push_back(&Spawn({-5.0f, 0.0f, -3.0f + 3.0f * static_cast<float>(i)}));
        ASSERT_TRUE(agents.back()->SetDestination({5.0f, 0.0f, 3.0f - 3.0f * static_cast<float>(i)}));
    }
    Run(30);
    scene.Destroy(agents[0]->Object());
    Run(30);
    // Still there (destruction waits for the end of the frame) when the rebuild re-places it.
    scene.Destroy(agents[1]->Object());
    ASSERT_TRUE(world.Build(Floor()).ok);
    scene.Tick(kStep);
    // The first two are gone by now and their pointers must not be used again; only the third is
    // followed to its end.
    EXPECT_EQ(world.AgentCount(), 1);
    EXPECT_TRUE(RunUntil([&] { return Arrived(*agents[2]); }));
}

TEST_F(NavAgentTest, TheSameStartGivesTheSameWalk) {
    // Takes the scene as a parameter so that the same setup can be played in two separate scenes,
    // with nothing shared between the runs.
    auto walk = [](Scene& s) {
        NavigationWorld& w = NavigationWorld::Attach(s);
        w.Build(Store());
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 6; ++i) {
            GameObject& o = s.CreateObject("walker");
            o.GetTransform().SetPosition({-5.0f, 0.0f, -3.0f + static_cast<float>(i)});
            agents.push_back(&o.AddComponent<NavAgent>());
            // The targets run in the opposite z order to the starts, so the six routes cross and
            // the agents have to avoid one another.
            agents.back()->SetDestination({5.0f, 0.0f, 2.0f - static_cast<float>(i)});
        }
        for (int i = 0; i < 150; ++i) {
            s.Tick(kStep);
        }
        std::vector<glm::vec3> positions;
        for (NavAgent* a : agents) {
            positions.push_back(a->GetTransform().Position());
        }
        return positions;
    };
    Scene other;
    const std::vector<glm::vec3> first = walk(scene);
    // Exact equality, not nearness: a tiny difference in one step could grow over 150 of them.
    EXPECT_EQ(first, walk(other));
    // Guards against two equal lists of agents that never left x -5.
    EXPECT_GT(first[0].x, -3.0f) << "they did walk";
}

TEST_F(NavAgentTest, FollowingVelocityTurnsTheObjectToFaceItsWay) {
    ASSERT_TRUE(world.Build(Store()).ok);
    NavAgent& agent = Spawn({-4.0f, 0.0f, 3.0f});
    agent.updateRotation = true;
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, 3.0f}));
    Run(60);
    // A forward x above 0.99 means within about 8 degrees of the walking direction, +x.
    EXPECT_GT(agent.GetTransform().Forward().x, 0.99f);
}

} // namespace
} // namespace qm
