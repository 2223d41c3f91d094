#include "BenchContent.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/player/FirstPersonLook.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/PlayerController.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/scene/StoreLayoutLoader.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/CatalogLoader.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <stdexcept>

// The dispatcher's per-frame looking work in a store with 40 fully stocked shelves in front of
// the player, and the cost of standing those 40 shelves up again from a save.
//
// The looking work is timed as the dispatcher's own per-frame pass alone (its Update: the ray
// for the looked-at object, the ray for the looked-at slot, the touch and hold checks, and the
// highlighting when the aim moves to another piece or slot), called on the real store scene
// after it has run for a while. A whole frame (Scene::Tick) of this store is milliseconds of
// other work (mostly the physics broadphase over the items on the shelves), so comparing frames
// with and without the dispatcher leaves its share inside the frame-to-frame noise; that
// comparison is kept below for the scale of a frame, with the same shelves empty beside it.

namespace qm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kShelfFurnitureID = 1; // the oak shelf: four slots
constexpr int kStockedProductID = 1; // booster packs, 32 to a slot
constexpr int kColumns = 10;
constexpr int kRows = 4;
constexpr int kDisplays = kColumns * kRows;
constexpr int kWarmupFrames = 90;

using bench::RealCatalog;
using bench::RealLayout;

// The store as the game builds it, on a memory save store.
struct StoreRun {
    explicit StoreRun(const MemorySaveStore::Entries& save = {}) : store(save) {
        StoreSceneServices services{&RealCatalog(), &store};
        services.layout = &RealLayout();
        BuildStoreScene(*scene, services);
        scene->GetService<Canvas>()->SetScreenSize({1920.0f, 1080.0f});
        scene->GetService<TouchInput>()->SetScreenSize({1920.0f, 1080.0f});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(kFrame);
        }
    }

    MemorySaveStore store;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(7);
};

// The player's eye: pitch and yaw in degrees, yaw 0 looking along -z.
void LookFrom(glm::vec3 eye, float pitch, float yaw) {
    PlayerController& player = *PlayerController::Instance();
    player.SetPositionAndRotation(eye - player.PlayerVCam()->FollowOffset(), {pitch, yaw, 0.0f});
}

// On the street before the store: ten columns and four rows of shelves facing the player, their
// slots full or left empty.
constexpr glm::vec3 kEye{5.8f, 1.6f, 16.4f};

void StandFortyShelves(Scene& scene, bool stocked) {
    const ProductSO& product = *IDManager::Instance()->GetProductFromID(kStockedProductID);
    Transform& loose = scene.CreateObject("LooseItems").GetTransform();
    const glm::quat facing = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const glm::vec3 at{kEye.x + 1.5f * (static_cast<float>(c) - 4.0f), 0.0f,
                               15.0f - 1.5f * static_cast<float>(r)};
            Furniture* piece = FurnitureGenerator::Instance()->SpawnFurniture(kShelfFurnitureID, at, facing);
            if (piece == nullptr) {
                throw std::runtime_error("no shelf to stand");
            }
            Display& display = *piece->Object().GetComponent<Display>();
            DisplayManager::Instance()->AddDisplay(display.GetDisplayData());
            for (DisplaySlot* slot : display.DisplaySlotArray()) {
                while (stocked && !slot->IsFull()) {
                    Product* item = TakeProductItem(scene, product, loose);
                    if (item == nullptr) {
                        throw std::runtime_error("no item to stock");
                    }
                    slot->AddProduct(*item, false);
                }
            }
        }
    }
}

int StockedSlots() {
    const auto& index = DisplayManager::Instance()->DisplayProductDictionary();
    const auto found = index.find(kStockedProductID);
    return found == index.end() ? 0 : static_cast<int>(found->second.size());
}

// Runs the dispatcher's per-frame pass by itself; only the scene may call it otherwise.
struct DispatcherPass : InteractionController {
    static void Run(InteractionController& dispatcher, float dt) {
        void (InteractionController::*pass)(float) = &DispatcherPass::Update;
        (dispatcher.*pass)(dt);
    }
};

// Where a pan across the front row looks on frame t: the aim crosses shelves and slot heights.
glm::quat PanAt(int t) {
    const float pitch = -10.0f - 25.0f * std::sin(static_cast<float>(t) * 0.13f);
    const float yaw = 30.0f * std::sin(static_cast<float>(t) * 0.05f);
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)) *
           glm::angleAxis(glm::radians(pitch), glm::vec3(1.0f, 0.0f, 0.0f));
}

// panning 0: a steady aim at one slot; 1: the camera pans across the front row, a new aim every
// pass, so the looked-at shelf and slot keep changing. stocked 0: the same shelves empty, for
// what the 5,120 items on them add to the rays.
void BM_DispatcherLookPassFortyShelves(benchmark::State& state) {
    const bool panning = state.range(0) == 1;
    const bool stocked = state.range(1) == 1;
    StoreRun run;
    StandFortyShelves(*run.scene, stocked);
    LookFrom(kEye, -10.0f, 0.0f);
    run.Frames(kWarmupFrames);
    InteractionController& dispatcher = *InteractionController::Instance();
    if (dispatcher.GetDisplaySlot() == nullptr) {
        state.SkipWithError("the steady aim sees no slot");
        return;
    }
    // From here on nothing else moves the camera: the scene is not ticked.
    Transform& camera = Camera::Main(*run.scene)->GetTransform();
    const glm::vec3 eye = camera.Position();
    const glm::quat steady = camera.Rotation();
    long long slotChanges = 0;
    const IShelfSlot* lastSlot = dispatcher.GetDisplaySlot();
    int t = 0;
    for (auto _ : state) {
        camera.SetPositionAndRotation(eye, panning ? steady * PanAt(t++) : steady);
        DispatcherPass::Run(dispatcher, kFrame);
        slotChanges += dispatcher.GetDisplaySlot() != lastSlot ? 1 : 0;
        lastSlot = dispatcher.GetDisplaySlot();
    }
    state.counters["slotChanges"] =
        benchmark::Counter(static_cast<double>(slotChanges), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DispatcherLookPassFortyShelves)
    ->ArgNames({"panning", "stocked"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0});

// A whole frame of the store with the forty shelves and a steady aim, with the dispatcher on (1)
// or off (0), the shelves full (1) or empty (0): the scale of a frame, in which the pass above
// is lost in the noise.
void BM_DispatcherFrameFortyShelves(benchmark::State& state) {
    StoreRun run;
    StandFortyShelves(*run.scene, state.range(1) == 1);
    LookFrom(kEye, -10.0f, 0.0f);
    run.Frames(kWarmupFrames);
    InteractionController::Instance()->SetEnabled(state.range(0) == 1);
    for (auto _ : state) {
        run.scene->Tick(kFrame);
    }
    state.counters["stockedSlots"] = StockedSlots();
}
BENCHMARK(BM_DispatcherFrameFortyShelves)
    ->ArgNames({"dispatcher", "stocked"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

// A save of the new store (arg 0) or of the same store with the forty full shelves (arg 1),
// loaded into a fresh scene: the difference is standing the shelves up and refilling them.
MemorySaveStore::Entries SavedStore(bool withShelves) {
    StoreRun run;
    if (withShelves) {
        StandFortyShelves(*run.scene, true);
    }
    run.Frames(2);
    if (!SaveController::Instance()->Save()) {
        throw std::runtime_error("the save failed");
    }
    return run.store.Committed();
}

void BM_DispatcherStoreLoadFortyStockedShelves(benchmark::State& state) {
    const bool withShelves = state.range(0) == 1;
    const MemorySaveStore::Entries save = SavedStore(withShelves);
    int slots = 0;
    for (auto _ : state) {
        auto run = std::make_unique<StoreRun>(save);
        slots = StockedSlots();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    if (withShelves && slots != kDisplays * 4) {
        state.SkipWithError("the load lost shelves");
        return;
    }
    state.counters["stockedSlots"] = slots;
}
BENCHMARK(BM_DispatcherStoreLoadFortyStockedShelves)
    ->ArgName("shelves")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
