/*
 * Measures how long the navigation world takes to build from nothing, to rebuild after one shelf
 * has moved, and to step a crowd of walkers. Generated store floors feed all three: the build
 * benchmarks sweep cell and tile size over the 30 x 20 m store, while the crowd varies the number
 * of walkers and obstacle avoidance. Each benchmark reports counters next to its time that tell
 * how much work that time covered.
 */
#include "platform/GameObject.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/navigation/NavAgent.hpp"
#include "platform/navigation/NavigationWorld.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace qm {
namespace {

constexpr float kFixedStep = 1.0f / 50.0f;

// A store floor with walls and a grid of 2.4 x 0.6 m shelves, 1.8 m tall, `nudge` moving the first.
NavGeometry Store(float width, float depth, int columns, int rows, float nudge = 0.0f) {
    NavGeometry geometry;
    geometry.AddFloor(NavBox::Slab(glm::vec3(0.0f), width, depth));
    const float hw = width * 0.5f;
    const float hd = depth * 0.5f;
    // Sizes are half extents: a wall centred at 1.5 m with a half height of 1.5 m stands from the
    // floor to 3 m, and hw makes it span the full width.
    geometry.AddObstacle({glm::vec3(0.0f, 1.5f, -hd), glm::vec3(hw, 1.5f, 0.1f)});
    geometry.AddObstacle({glm::vec3(0.0f, 1.5f, hd), glm::vec3(hw, 1.5f, 0.1f)});
    geometry.AddObstacle({glm::vec3(-hw, 1.5f, 0.0f), glm::vec3(0.1f, 1.5f, hd)});
    geometry.AddObstacle({glm::vec3(hw, 1.5f, 0.0f), glm::vec3(0.1f, 1.5f, hd)});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Each shelf stands in the middle of its grid cell. With 5 columns over 30 m, c = 0
            // gives -15 + 30 * 0.5 / 5 = -12, and the next ones follow 6 m apart.
            const float x = -hw + width * (static_cast<float>(c) + 0.5f) / static_cast<float>(columns);
            const float z = -hd + depth * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
            const float shift = r == 0 && c == 0 ? nudge : 0.0f;
            geometry.AddObstacle(
                NavBox::Yawed({x + shift, 0.9f, z}, {1.2f, 0.9f, 0.3f}, (r + c) % 3 == 0 ? 15.0f : 0.0f));
        }
    }
    return geometry;
}

// The 30 x 20 m store: 20 shelves.
NavGeometry SmallStore(float nudge = 0.0f) {
    return Store(30.0f, 20.0f, 5, 4, nudge);
}

NavSettings SettingsFor(const benchmark::State& state) {
    NavSettings settings;
    // Benchmark arguments are integers, so the cell comes in millimetres: 150 becomes 0.15 m. The
    // tile size counts cells: 32 of them at 0.15 m span 4.8 m.
    settings.cellSize = static_cast<float>(state.range(0)) / 1000.0f;
    settings.tileSize = static_cast<int>(state.range(1));
    return settings;
}

void CellAndTileArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"cell_mm", "tile_cells"});
    for (int cell : {100, 150, 200}) {
        for (int tile : {0, 32, 48, 64}) {
            b->Args({cell, tile});
        }
    }
    b->Unit(benchmark::kMillisecond);
}

// Everything from nothing: the first build of a scene, or any build in one tile.
void BM_NavFullRebuild(benchmark::State& state) {
    const NavGeometry geometry = SmallStore();
    const NavSettings settings = SettingsFor(state);
    NavBuildReport report;
    for (auto _ : state) {
        // A new world in each iteration leaves no earlier tiles to reuse; creating and destroying
        // it is timed too.
        NavigationWorld world;
        report = world.Build(geometry, settings);
        benchmark::DoNotOptimize(report);
    }
    state.counters["polygons"] = report.polygons;
    state.counters["tiles"] = report.tiles;
}
BENCHMARK(BM_NavFullRebuild)->Apply(CellAndTileArgs);

// A furniture move: one shelf shifts by 1.5 m and back, only the tiles it touches are redone.
void BM_NavMoveOneShelf(benchmark::State& state) {
    const NavGeometry geometries[2] = {SmallStore(), SmallStore(1.5f)};
    const NavSettings settings = SettingsFor(state);
    NavigationWorld world;
    world.Build(geometries[0], settings);
    // The untimed build used geometry 0, so the first timed one has to start at 1. Flipping after
    // each build makes every timed build see a moved shelf, not an unchanged store.
    int flip = 1;
    int tilesBuilt = 0;
    for (auto _ : state) {
        const NavBuildReport report = world.Build(geometries[flip], settings);
        tilesBuilt = report.tilesBuilt;
        flip ^= 1;
        benchmark::DoNotOptimize(report);
    }
    state.counters["tiles_built"] = tilesBuilt;
}
BENCHMARK(BM_NavMoveOneShelf)->Apply(CellAndTileArgs);

// One crowd update with `agents` walkers between random points; arrivals get a new target
// outside the timing.
void BM_NavCrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool avoidance = state.range(1) != 0;
    Scene scene;
    CrowdSettings crowd;
    crowd.capacity = count;
    crowd.obstacleAvoidance = avoidance;
    NavigationWorld& world = NavigationWorld::Attach(scene, crowd);
    // A thousand walkers get a floor of their size: 80 x 60 m, 144 shelves.
    world.Build(count > 200 ? Store(80.0f, 60.0f, 12, 12) : SmallStore());
    Random random(11);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject& object = scene.CreateObject("walker");
        // Random points come from the built world, so Build has to run before the first walker is
        // placed.
        object.GetTransform().SetPosition(*world.FindRandomPoint(random));
        NavAgent& agent = object.AddComponent<NavAgent>();
        agent.stoppingDistance = 0.3f;
        agent.SetDestination(*world.FindRandomPoint(random));
        agents.push_back(&agent);
    }
    for (auto _ : state) {
        // Stepping the world directly, not through scene.Tick, keeps the rest of the scene out of
        // the time.
        world.Step(kFixedStep);
        state.PauseTiming();
        for (NavAgent* agent : agents) {
            // Without new goals for walkers within 0.3 m of their target, the crowd would come to
            // rest and later steps would time standing agents.
            if (agent->RemainingDistance() <= agent->stoppingDistance) {
                agent->SetDestination(*world.FindRandomPoint(random));
            }
        }
        state.ResumeTiming();
    }
    state.counters["agents"] = world.AgentCount();
}
BENCHMARK(BM_NavCrowdStep)
    ->ArgNames({"agents", "avoidance"})
    ->ArgsProduct({{10, 50, 200, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
