/*
 * Measures what one frame of the tween scheduler costs with 1400 live entries, and what a cancel
 * that matches nothing costs. AddValueTweens supplies the plain load, while the mixed run adds
 * transform tweens and calls that re-arm themselves. The load has to stay constant for the timings
 * to mean anything, so KeptItsSize checks the live count after the timed loop.
 */
#include "platform/Scene.hpp"
#include "platform/Scheduler.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace qm {
namespace {

constexpr int kLive = 1400;
constexpr float kFrame = 1.0f / 60.0f;
constexpr Ease kEases[] = {Ease::Linear,   Ease::OutSine, Ease::InOutSine, Ease::OutBack,
                           Ease::OutCubic, Ease::InBack,  Ease::InOutCubic};

// Endless ping-pongs of a few lengths, so that passes end on different frames.
void AddValueTweens(Scheduler& scheduler, std::vector<float>& values, int count) {
    // Sized once before pointers are taken: the tweens keep raw addresses into this vector, so
    // growing it later would leave them dangling.
    values.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* slot = &values[static_cast<std::size_t>(i)];
        // Lengths run from 0.5 to 2.0 in steps of 0.25; i = 9 gives 9 % 7 = 2, so length 1.0 and
        // InOutSine.
        scheduler.Value(0.0f, 1.0f, 0.5f + 0.25f * static_cast<float>(i % 7), [slot](float v) { *slot = v; })
            .SetEase(kEases[i % 7])
            .SetPingPong(-1);
    }
}

bool KeptItsSize(benchmark::State& state, const Scheduler& scheduler) {
    // A drifted count turns the run into an error, since its time would describe some other load.
    if (scheduler.LiveCount() != static_cast<std::size_t>(kLive)) {
        state.SkipWithError("the live count drifted during the run");
        return false;
    }
    return true;
}

void BM_SchedulerAdvance1400ValueTweens(benchmark::State& state) {
    Scheduler scheduler;
    std::vector<float> values;
    AddValueTweens(scheduler, values, kLive);
    for (auto _ : state) {
        scheduler.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    if (KeptItsSize(state, scheduler)) {
        state.SetItemsProcessed(state.iterations() * kLive);
    }
}
BENCHMARK(BM_SchedulerAdvance1400ValueTweens);

// A call that schedules itself again when it fires, so the number of pending calls stays put
// while the run pays for calls ending and being made every frame.
struct Rearm {
    Scheduler* scheduler;
    float delay;
    bool realTime;
    void operator()() const { scheduler->DelayedCall(delay, *this, nullptr, realTime); }
};

void BM_SchedulerAdvance1400Mixed(benchmark::State& state) {
    constexpr int kValues = 700;
    constexpr int kTransforms = 300;
    constexpr int kCalls = kLive - kValues - kTransforms;
    Scene scene;
    Scheduler scheduler;
    std::vector<float> values;
    AddValueTweens(scheduler, values, kValues);
    for (int i = 0; i < kTransforms; ++i) {
        Transform& t = scene.CreateObject("tweened").GetTransform();
        const float length = 0.75f + 0.25f * static_cast<float>(i % 5);
        if (i % 2 == 0) {
            scheduler.MoveLocal(t, glm::vec3(1.0f, 2.0f, 3.0f), length).SetRepeat(-1);
        } else {
            scheduler.Rotate(t, glm::angleAxis(1.5f, glm::vec3(0, 1, 0)), length).SetPingPong(-1);
        }
    }
    for (int i = 0; i < kCalls; ++i) {
        // Delays spread from 0.1 to 1.05, so the 400 calls don't fall due together; 100 of them
        // use real time.
        const Rearm call{&scheduler, 0.1f + 0.05f * static_cast<float>(i % 20), i % 4 == 0};
        call();
    }
    for (auto _ : state) {
        scheduler.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    if (KeptItsSize(state, scheduler)) {
        state.SetItemsProcessed(state.iterations() * kLive);
    }
}
BENCHMARK(BM_SchedulerAdvance1400Mixed);

// What a pool return pays per component: a target search that finds nothing among 1400.
void BM_SchedulerCancelTargetMiss1400(benchmark::State& state) {
    Scheduler scheduler;
    std::vector<float> values;
    AddValueTweens(scheduler, values, kLive);
    // Only the address matters: nothing was scheduled with it, so the search finds no match and
    // the load stays whole.
    int nobody = 0;
    for (auto _ : state) {
        scheduler.CancelTarget(&nobody);
    }
    KeptItsSize(state, scheduler);
}
BENCHMARK(BM_SchedulerCancelTargetMiss1400);

} // namespace
} // namespace qm
