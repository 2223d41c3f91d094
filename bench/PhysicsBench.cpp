/*
 * Times one physics step of a 200-box pile, while it falls and after it has settled, and single
 * raycasts through the settled pile. All three benchmarks build the same scene from fixed formulas
 * and advance it in 0.02 s ticks. The two that need a settled pile first run 330 steps (6.6 s)
 * outside the timing.
 */
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace qm {
namespace {

constexpr int kBoxes = 200;
constexpr float kStep = 0.02f;
// Steps the boxes take to land, and to fall asleep once they have.
constexpr int kFallSteps = 30;
constexpr int kSettleSteps = 300;

// A store-sized floor with four walls and 200 boxes in a loose 10 x 10 x 2 pile above it.
struct BoxPile {
    BoxPile() : world(PhysicsWorld::Attach(scene)) {
        // Collider sizes are full extents: a floor 1 m thick centred at -0.5 has its top at 0.
        Static("floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 20.0f});
        Static("north", {0.0f, 1.5f, -10.0f}, {30.0f, 3.0f, 0.2f});
        Static("south", {0.0f, 1.5f, 10.0f}, {30.0f, 3.0f, 0.2f});
        Static("east", {15.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 20.0f});
        Static("west", {-15.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 20.0f});
        for (int i = 0; i < kBoxes; ++i) {
            GameObject& box = scene.CreateObject("box");
            // Box 137 is column 7, row 3, tier 1, so x = 1.6, z = -1.6 and y = 1 + 0.8 + 0.05 * 2
            // = 1.9. The 0.5 x 0.6 m base has a diagonal of 0.78 m, so at 0.8 m spacing no yaw
            // makes neighbours overlap at the start.
            const int column = i % 10;
            const int row = (i / 10) % 10;
            const int tier = i / 100;
            const float x = static_cast<float>(column) * 0.8f - 4.0f;
            const float z = static_cast<float>(row) * 0.8f - 4.0f;
            const float y = 1.0f + static_cast<float>(tier) * 0.8f + 0.05f * static_cast<float>(i % 3);
            box.GetTransform().SetPosition({x, y, z});
            box.GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(i * 7 % 90), 0.0f});
            box.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.4f, 0.6f));
            bodies.push_back(&box.AddComponent<Rigidbody>(2.0f));
        }
    }

    void Static(const char* name, const glm::vec3& position, const glm::vec3& size) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<BoxCollider>(size);
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            scene.Tick(kStep);
        }
    }

    int Sleeping() const {
        int count = 0;
        for (const Rigidbody* body : bodies) {
            count += body->IsSleeping() ? 1 : 0;
        }
        return count;
    }

    // Must stay declared before world: members are initialised in this order, and the constructor
    // attaches world to this scene.
    Scene scene;
    PhysicsWorld& world;
    std::vector<Rigidbody*> bodies;
};

// One step while the whole pile is in the air or landing; the pile is rebuilt every kFallSteps.
void BM_PhysicsStep200BoxesFalling(benchmark::State& state) {
    auto pile = std::make_unique<BoxPile>();
    int steps = 0;
    for (auto _ : state) {
        if (steps == kFallSteps) {
            state.PauseTiming();
            // The new pile is built before the old one is destroyed, both with the clock stopped.
            // BoxPile holds a reference and can't be assigned, so the pointer is swapped instead.
            pile = std::make_unique<BoxPile>();
            steps = 0;
            state.ResumeTiming();
        }
        pile->scene.Tick(kStep);
        ++steps;
    }
}
BENCHMARK(BM_PhysicsStep200BoxesFalling)->Unit(benchmark::kMillisecond);

void BM_PhysicsStep200BoxesSettled(benchmark::State& state) {
    BoxPile pile;
    pile.Run(kFallSteps + kSettleSteps);
    for (auto _ : state) {
        pile.scene.Tick(kStep);
    }
    // Below 200, some boxes were still awake and their simulation is part of the time.
    state.counters["asleep"] = static_cast<double>(pile.Sleeping());
}
BENCHMARK(BM_PhysicsStep200BoxesSettled)->Unit(benchmark::kMillisecond);

// The centre-screen ray: across the settled store at head height, down onto the pile, or
// through empty air (short, as the interaction ray is).
void BM_PhysicsRaycast(benchmark::State& state) {
    BoxPile pile;
    pile.Run(kFallSteps + kSettleSteps);
    const Ray rays[] = {
        {{-14.0f, 1.6f, 0.3f}, glm::normalize(glm::vec3(1.0f, -0.05f, 0.0f))},
        {{0.3f, 3.0f, 0.3f}, {0.0f, -1.0f, 0.0f}},
        {{0.0f, 2.5f, 8.0f}, {0.0f, 0.0f, 1.0f}},
    };
    const Ray& ray = rays[state.range(0)];
    // Ray 0 drops 5 cm per metre, so unless a box stops it, it meets the east wall 28.9 m away,
    // about 15 cm above the floor. Ray 2 runs from z = 8 to 9.5, short of the south wall's face at
    // 9.9.
    const float length = state.range(0) == 2 ? 1.5f : 40.0f;
    int hits = 0;
    for (auto _ : state) {
        const auto hit = pile.world.Raycast(ray, length);
        hits += hit.has_value() ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    // Nothing moves during the loop, so this comes out as 0 or 1: whether the ray hit.
    state.counters["hit"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsRaycast)->Arg(0)->Arg(1)->Arg(2)->ArgName("ray")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
