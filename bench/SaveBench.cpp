/*
 * Measures saving a large store to disk, turning it into JSON text, and loading it back. The
 * catalog and the records are generated from indices, so every run has the same data and the
 * records' IDs stay inside the catalog. FillLargeStore appends the records to a SaveController,
 * which works on that catalog and on a file store in a temporary folder. Counts that both the
 * catalog and the records depend on are shared constants, which keeps the two in step.
 */
#include "game/store/Catalog.hpp"
#include "game/store/SaveController.hpp"
#include "platform/FileSaveStore.hpp"
#include "platform/Scene.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr int kProducts = 30;
constexpr int kFurniture = 10;
constexpr int kCards = 200;
constexpr int kBoxes = 100;
constexpr int kDisplays = 40;
constexpr int kSlotsPerDisplay = 6;
constexpr int kPlacesPerSlot = 12;
constexpr int kCardEntries = 2000;
constexpr int kRacks = 10;

Catalog MakeCatalog() {
    Catalog catalog;
    for (int id = 1; id <= kProducts; ++id) {
        ProductSO product;
        product.ID = id;
        GridLayout packaging;
        // MakeBox repeats this rule for the box size; the two must agree for a box to match its
        // product's packaging.
        packaging.boxSize = static_cast<BoxSize>(id % kBoxSizeCount);
        packaging.productCount = 12;
        product.gridLayoutInBoxList.push_back(packaging);
        product.gridLayoutInDisplay.productCount = kPlacesPerSlot;
        catalog.productList.push_back(product);
    }
    ProductSO bundle = catalog.productList.front(); // the last product is the workbench's bundle box
    bundle.ID = 1001;
    catalog.productList.push_back(bundle);
    for (int size = 0; size < kBoxSizeCount; ++size) {
        BoxSO box;
        box.ID = size;
        // Has to equal the length MakeRack gives storageBoxArray.
        box.gridLayoutInStorage.productCount = 6;
        catalog.boxList.push_back(box);
    }
    for (int id = 1; id <= kFurniture; ++id) {
        FurnitureSO furniture;
        furniture.ID = id;
        catalog.furnitureList.push_back(furniture);
    }
    for (int id = 1; id <= kCards; ++id) {
        CardSO card;
        card.ID = id;
        catalog.cardList.push_back(card);
    }
    return catalog;
}

std::shared_ptr<BoxData> MakeBox(int i) {
    auto box = std::make_shared<BoxData>();
    box->productID = 1 + i % kProducts;
    box->boxSize = static_cast<BoxSize>(box->productID % kBoxSizeCount);
    // Cycles from an empty box to the 12 products the catalog packs in one. Box 30 wraps round to
    // product 1 and holds 30 % 13 = 4.
    box->productCount = i % 13;
    box->pos = {0.37f * static_cast<float>(i), 0.1f, -0.21f * static_cast<float>(i)};
    box->rot = glm::angleAxis(0.01f * static_cast<float>(i), glm::vec3(0.0f, 1.0f, 0.0f));
    return box;
}

std::shared_ptr<DisplayData> MakeDisplay(int i) {
    auto display = std::make_shared<DisplayData>();
    display->furnitureID = 1 + i % kFurniture;
    display->pos = {static_cast<float>(i), 0.0f, 3.5f};
    for (int s = 0; s < kSlotsPerDisplay; ++s) {
        auto slot = std::make_shared<DisplayProductQuantity>();
        // Slots run on through the catalog from display to display: display 4 ends at product 30
        // and display 5 starts again at 1.
        slot->productID = 1 + (i * kSlotsPerDisplay + s) % kProducts;
        slot->displayProductArray.assign(kPlacesPerSlot, 0);
        // The stride varies the filling: slot 0 marks all 12 places, slot 1 every second one (6),
        // slot 2 every third (4), and slots 3 to 5 repeat this.
        for (int k = 0; k < kPlacesPerSlot; k += 1 + s % 3) {
            slot->displayProductArray[static_cast<std::size_t>(k)] = 1;
        }
        display->displayProductQuantityList.push_back(slot);
    }
    return display;
}

std::shared_ptr<StorageData> MakeRack(int i) {
    auto rack = std::make_shared<StorageData>();
    rack->furnitureID = 1 + i % kFurniture;
    for (int s = 0; s < 4; ++s) {
        auto slot = std::make_shared<StorageBoxQuantity>();
        slot->boxID = (i + s) % kBoxSizeCount;
        slot->storageBoxArray.resize(6);
        // Fills places 0, 2 and 4; the others keep the null pointers from resize, so the save
        // holds empty places too.
        for (std::size_t k = 0; k < 6; k += 2) {
            auto box = std::make_shared<BoxData>();
            box->boxSize = static_cast<BoxSize>(slot->boxID);
            slot->storageBoxArray[k] = box;
        }
        rack->storageBoxQuantityList.push_back(slot);
    }
    return rack;
}

// A store played for a long time: 100 loose boxes, 40 displays of six slots, 2000 collection
// entries, 10 racks with boxes, 200 prices.
void FillLargeStore(SaveController& save) {
    ProgressionContainer& p = save.Progression;
    for (int i = 0; i < kBoxes; ++i) {
        p.BoxDataList->push_back(MakeBox(i));
    }
    for (int i = 0; i < kDisplays; ++i) {
        p.DisplayDataList->push_back(MakeDisplay(i));
    }
    for (int i = 0; i < kRacks; ++i) {
        p.StorageDataList->push_back(MakeRack(i));
    }
    for (int i = 0; i < kCardEntries; ++i) {
        // Each block of 200 entries covers every card once at the next rarity, so 2000 entries
        // reach rarities 0 to 9 without repeating a pair. Entry 437 is card 38 at rarity 2.
        const auto rarity = static_cast<CardRarity>(i / kCards);
        p.UnlockedCardList->push_back(
            std::make_shared<CardQuantity>(1 + i % kCards, 1 + i % 4, rarity, 0.37f * i));
    }
    // The same pattern by product: entry 65 gives product 6 at rarity 2 a price of 1.90.
    for (int i = 0; i < 200; ++i) {
        save.Price.PlayerProductPriceList->push_back(std::make_shared<ProductPrice>(
            1 + i % kProducts, 1.25f + 0.01f * i, static_cast<CardRarity>(i / kProducts)));
    }
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "qm-save-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. If it
        // fails, path stays empty and the destructor deletes nothing.
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~TempDir() {
        if (!path.empty()) {
            fs::remove_all(path);
        }
    }
    fs::path path;
};

// Serialising the six containers and committing them to disk, with its fsyncs.
void BM_SaveLargeStoreToFile(benchmark::State& state) {
    const Catalog catalog = MakeCatalog();
    // Declared before the store and the scene because locals are destroyed in reverse order: the
    // controller goes first, then the store, and only then the folder with its files.
    TempDir dir;
    FileSaveStore store(dir.path);
    Scene scene;
    SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    FillLargeStore(save);
    for (auto _ : state) {
        if (!save.Save()) {
            // SkipWithError doesn't leave a range-based loop by itself, so the return has to
            // follow.
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(store.SavePath()));
}
BENCHMARK(BM_SaveLargeStoreToFile)->Unit(benchmark::kMillisecond);

// The same save without the disk: what the game thread spends before the write.
void BM_SerialiseLargeStore(benchmark::State& state) {
    const Catalog catalog = MakeCatalog();
    TempDir dir;
    FileSaveStore store(dir.path);
    Scene scene;
    SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    FillLargeStore(save);
    for (auto _ : state) {
        // Covers the two containers that FillLargeStore fills. DoNotOptimize keeps the compiler
        // from dropping text that nobody reads.
        benchmark::DoNotOptimize(ToJsonText(save.Progression));
        benchmark::DoNotOptimize(ToJsonText(save.Price));
    }
}
BENCHMARK(BM_SerialiseLargeStore)->Unit(benchmark::kMillisecond);

// Opening the file store and loading and repairing the six containers, as at start-up.
void BM_LoadLargeStoreFromFile(benchmark::State& state) {
    const Catalog catalog = MakeCatalog();
    TempDir dir;
    {
        // The enclosing block ends this store and its scene before the timed loop opens the same
        // folder.
        FileSaveStore store(dir.path);
        Scene scene;
        SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
        FillLargeStore(save);
        save.Save();
    }
    for (auto _ : state) {
        FileSaveStore store(dir.path);
        Scene scene;
        const SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
        // The records are already loaded when AddComponent returns. If the repair dropped entries,
        // less work would be timed, so all 2000 must come back.
        if (save.Progression.UnlockedCardList->size() != kCardEntries) {
            state.SkipWithError("the load lost records");
            return;
        }
    }
}
BENCHMARK(BM_LoadLargeStoreFromFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
