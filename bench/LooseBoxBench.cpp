#include "BenchContent.hpp"
#include "game/boxes/Box.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/scene/StoreLayoutLoader.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/store/BoxData.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/CatalogLoader.hpp"
#include "game/store/SaveController.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

// Steps of the whole store with many loose boxes that come from a save: while they settle, and
// once they are at rest. The boxes are saved as a player could leave them, in layers on a grid on
// the sales floor clear of the furniture and the player (1,000 in 3 layers, 4,000 in 10), or all
// on one spot, as a damaged or hostile save may hold them.
namespace qm {
namespace {

constexpr float kStep = 0.02f;
// Steps timed while the boxes settle, from the load on.
constexpr int kSettlingSteps = 50;
// The longest wait for every box to fall asleep: 60 s of play.
constexpr int kMaxSettleSteps = 3000;
constexpr int kPerLayerColumns = 19;
constexpr int kPerLayer = 334;

using bench::RealCatalog;
using bench::RealLayout;

struct StoreRun {
    explicit StoreRun(const MemorySaveStore::Entries& save = {}) : store(save) {
        StoreSceneServices services{&RealCatalog(), &store};
        services.layout = &RealLayout();
        BuildStoreScene(*scene, services);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(kStep);
        }
    }
    int Awake() const {
        int awake = 0;
        for (const Box* box : BoxManager::Instance()->GetBoxList()) {
            const Rigidbody* body = box->Object().GetComponent<Rigidbody>();
            awake += body != nullptr && !body->IsSleeping() ? 1 : 0;
        }
        return awake;
    }
    // Steps until every box sleeps (or the wait runs out); the steps taken.
    int Settle() {
        int steps = 0;
        while (steps < kMaxSettleSteps && (steps % 25 != 0 || Awake() > 0)) {
            scene->Tick(kStep);
            ++steps;
        }
        return steps;
    }

    MemorySaveStore store;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(7);
};

enum class Heap { Layers = 0, OneSpot = 1 };

// A save of the new store with count empty 20 cm boxes lying loose.
MemorySaveStore::Entries SaveWithBoxes(int count, Heap heap) {
    StoreRun run;
    run.Steps(2);
    auto& list = *SaveController::Instance()->Progression.BoxDataList;
    for (int i = 0; i < count; ++i) {
        auto box = std::make_shared<BoxData>();
        box->boxSize = BoxSize::_20x20x20;
        if (heap == Heap::Layers) {
            const int layer = i / kPerLayer;
            const int column = i % kPerLayer % kPerLayerColumns;
            const int row = i % kPerLayer / kPerLayerColumns;
            box->pos = {4.0f + 0.25f * static_cast<float>(column), 0.1f + 0.21f * static_cast<float>(layer),
                        0.6f + 0.25f * static_cast<float>(row)};
        } else {
            box->pos = {6.0f, 0.1f, 3.0f};
        }
        list.push_back(box);
    }
    if (!SaveController::Instance()->Save()) {
        throw std::runtime_error("the save failed");
    }
    return run.store.Committed();
}

void BM_LooseBoxesSettlingStep(benchmark::State& state) {
    const auto save = SaveWithBoxes(static_cast<int>(state.range(0)), static_cast<Heap>(state.range(1)));
    auto run = std::make_unique<StoreRun>(save);
    int steps = 0;
    for (auto _ : state) {
        if (steps == kSettlingSteps) {
            state.PauseTiming();
            run = std::make_unique<StoreRun>(save);
            steps = 0;
            state.ResumeTiming();
        }
        run->scene->Tick(kStep);
        ++steps;
    }
}
BENCHMARK(BM_LooseBoxesSettlingStep)
    ->ArgNames({"boxes", "one_spot"})
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({1000, 1})
    ->Args({4000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_LooseBoxesAtRestStep(benchmark::State& state) {
    const auto save = SaveWithBoxes(static_cast<int>(state.range(0)), static_cast<Heap>(state.range(1)));
    StoreRun run(save);
    const int settleSteps = run.Settle();
    for (auto _ : state) {
        run.scene->Tick(kStep);
    }
    state.counters["settle_steps"] = settleSteps;
    state.counters["awake"] = run.Awake();
}
// With no boxes: the rest of the store's step, for comparison.
BENCHMARK(BM_LooseBoxesAtRestStep)
    ->ArgNames({"boxes", "one_spot"})
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({1000, 1})
    ->Args({4000, 1})
    ->Unit(benchmark::kMillisecond);

// From the save to every box asleep: building the store, placing the boxes and the steps until
// they rest. 4,000 is the most loose boxes a save may hold.
void BM_LooseBoxesLoadAndSettle(benchmark::State& state) {
    const auto save = SaveWithBoxes(static_cast<int>(state.range(0)), static_cast<Heap>(state.range(1)));
    int steps = 0;
    int awake = 0;
    for (auto _ : state) {
        StoreRun run(save);
        steps = run.Settle();
        awake = run.Awake();
        state.PauseTiming();
        run.scene.reset();
        state.ResumeTiming();
    }
    state.counters["settle_steps"] = steps;
    state.counters["awake"] = awake;
}
BENCHMARK(BM_LooseBoxesLoadAndSettle)
    ->ArgNames({"boxes", "one_spot"})
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({3000, 1})
    ->Args({4000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace qm
