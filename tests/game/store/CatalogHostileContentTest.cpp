/*
 * Checks that loading turns down bad content with an exact message. LoadChanged copies the content
 * to a temporary directory, edits one JSON file there, runs the catalog loader and, if that
 * passes, the store layout loader, and returns the first error. Set, Erase and LeaveOfElement
 * build the edits as functions that are applied later to the parsed document. One test loads the
 * content unedited as a baseline, and the other walks a table of edits and expected messages.
 */
#include "game/scene/StoreLayoutLoader.hpp"
#include "game/store/CatalogLoader.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The shipped content with one field of one file changed, loaded the way the game loads it:
// the catalog first, then the store against it. Gives the first refusal, or "" when all loads.
std::string LoadChanged(const std::string& file, const std::function<void(Json&)>& change) {
    // Shared by all calls in the process. Together with the process id it gives each call its own
    // directory, so test processes running side by side do not overwrite each other's copies.
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("qm-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    // Works on a full copy because the loaders read whole directories and the catalog's files
    // refer to one another. The source content is left as it was.
    fs::copy(QM_CONTENT_DIR, dir, fs::copy_options::recursive);
    const fs::path path = dir / file;
    // Parsing happens before the edit, so the file named has to exist and be valid JSON. An edit
    // can therefore change the values and shape of the document but cannot make its syntax
    // invalid.
    Json doc = Json::parse(std::ifstream(path));
    change(doc);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loaders open the file. A named stream still open further down could leave them reading
    // an incomplete file.
    std::ofstream(path, std::ios::trunc) << doc.dump(1);
    std::string error;
    const CatalogLoadResult catalog = CatalogLoader::Load(dir / "catalog");
    // The layout is checked against the loaded catalog, so a refused catalog ends the attempt here
    // and its message is the one returned. For a row that edits store.json, the catalog has to
    // pass first.
    if (!catalog.Ok()) {
        error = catalog.error;
    } else if (const StoreLayoutLoadResult layout = StoreLayoutLoader::Load(dir / "scene", *catalog.catalog);
               !layout.Ok()) {
        // Copied out because the layout result exists only within this if statement.
        error = layout.error;
    }
    fs::remove_all(dir);
    return error;
}

// Captures the pointer and the value by copy, so the returned function can outlive the arguments.
// Indexing with a JSON pointer adds an object member that is not there yet, which is how the
// unknown-field rows insert theirs. A braced value made of pairs that each start with a string
// becomes an object, and other braced lists become arrays: {1, 0, 1} is a list of three numbers.
std::function<void(Json&)> Set(const std::string& pointer, Json value) {
    return [pointer, value](Json& doc) { doc[Json::json_pointer(pointer)] = value; };
}

// Goes to the parent of the named field and removes the last part of the pointer from it. That
// last part is passed as a string key, so this suits members of objects and not entries of arrays.
std::function<void(Json&)> Erase(const std::string& pointer) {
    return [pointer](Json& doc) {
        const Json::json_pointer at(pointer);
        doc[at.parent_pointer()].erase(at.back());
    };
}

// One more than the largest signed 32-bit integer, 2147483647, and so out of range for a plain
// int. The expected messages show it as 2147483600, since these values are printed to eight
// significant digits.
constexpr double kTwoTo31 = 2147483648.0;

// Moves all but `keep` regular cards of an element to Fire, so that element's Basic pack's
// pool is short while every other element still has cards.
std::function<void(Json&)> LeaveOfElement(const std::string& element, int keep) {
    // The first cards found, up to the number to keep, stay as they are, and later ones become
    // Fire. With 4 to keep, the fifth match is the first one changed. The count rises only for
    // matching cards, because the element is compared first and && stops there when it differs.
    // Passing Fire itself would change nothing.
    return [element, keep](Json& doc) {
        int kept = 0;
        for (Json& card : doc["regularCards"]) {
            if (card["cardElement"] == element && kept++ >= keep) {
                card["cardElement"] = "Fire";
            }
        }
    };
}

// One row of the table: the file to edit, by its path under the content directory, the edit, and
// the whole message expected.
struct Hostile {
    const char* file;
    std::function<void(Json&)> change;
    const char* message;
};

TEST(CatalogHostileContentTest, TheShippedContentLoads) {
    // The baseline for the table below: it shows that the copy, the parsing and the rewriting do
    // no harm by themselves, so a refusal there comes from the edit.
    EXPECT_EQ(LoadChanged("scene/store.json", [](Json&) {}), "");
}

// Each row is a change an author's slip or a hostile file could make; the game must refuse it
// with its message before anything is built, never crash, hang or run out of memory.
TEST(CatalogHostileContentTest, EachHostileChangeIsRefusedWithItsMessage) {
    // Pointers count from zero while many messages name an entry by its id, so /furniture/0 is
    // reported as furniture 1. Messages for default furniture and list entries keep the zero-based
    // index. The file in the message is the one whose rule failed, which may differ from the one
    // edited: moving cards in cards.json is reported against the pack in products.json. Numbers of
    // extreme size appear capped, with 1e300 shown as 1E+30.
    const std::vector<Hostile> rows = {
        // Store shell and its points.
        {"scene/store.json", Erase("/colors"), "store.json: top level: colors: required field missing"},
        {"scene/store.json", Set("/colors", "red"), "store.json: colors: must be an object"},
        {"scene/store.json", Erase("/colors/glass"), "store.json: colors: glass: required field missing"},
        {"scene/store.json", Set("/colors/neon", {1, 0, 1}), "store.json: colors: neon: unknown field"},
        {"scene/store.json", Set("/colors/wall", {1, "x", 0}),
         "store.json: colors: wall: must be a list of 3 numbers"},
        {"scene/store.json", Set("/areas/0/max/0", kTwoTo31),
         "store.json: area SalesFloor: max: each entry must lie in -64..64 (2147483600)"},
        {"scene/store.json", Set("/areas/1/min/1", -99999),
         "store.json: area StorageRoom: min: each entry must lie in -64..64 (-99999)"},
        {"scene/store.json", Set("/street/max/0", 99999),
         "store.json: street: max: each entry must lie in -64..64 (99999)"},
        {"scene/store.json", Set("/street/min/1", kTwoTo31),
         "store.json: street: min: each entry must lie in -64..64 (2147483600)"},
        {"scene/store.json", Set("/street/sidewalkDepth", 99999),
         "store.json: street: sidewalkDepth: must lie in 0.1..9 (99999)"},
        {"scene/store.json", Set("/street", 5), "store.json: street: must be an object"},
        {"scene/store.json", Set("/walls/0/to/1", 99999),
         "store.json: wall WestWall: to: each entry must lie in -64..64 (99999)"},
        {"scene/store.json", Set("/door/to", {5.0, 9.0}),
         "store.json: door: to: must leave a door at least 0.5 m wide"},
        {"scene/store.json", Set("/points/exitPoint/0", 99999),
         "store.json: points: exitPoint: must lie in -64..64 (99999)"},
        {"scene/store.json", Set("/points/exitPoint/2", 1e300),
         "store.json: points: exitPoint: must lie in -64..64 (1E+30)"},
        {"scene/store.json", Set("/tuning/LoadingUI", {{"loadingTimer", -1e300}}),
         "store.json: tuning LoadingUI: loadingTimer: must lie in 0..60 (-1E+30)"},
        {"scene/store.json", Set("/points/deliveryPoint/1", -3),
         "store.json: points: deliveryPoint: must lie in 0..10 (-3)"},
        {"scene/store.json", Set("/points/customerEntryPoints/1", "here"),
         "store.json: points: customerEntryPoints[1]: must be a list of 3 numbers"},
        {"scene/store.json", Set("/defaultFurniture/2/pos/2", kTwoTo31),
         "store.json: default furniture #2: pos: must lie in -64..64 (2147483600)"},
        {"scene/store.json", Set("/defaultFurniture/0", nullptr),
         "store.json: default furniture #0: must be an object"},
        {"scene/store.json", Set("/ceilingHeight", 0),
         "store.json: top level: ceilingHeight: must lie in 2.5..10 (0)"},
        {"scene/store.json", Set("/wallThickness", 99999),
         "store.json: top level: wallThickness: must lie in 0.05..1 (99999)"},
        {"scene/store.json", [](Json& d) { d = Json::array(); }, "store.json: top level: must be an object"},
        // Tuning: every value is known and bounded.
        {"scene/store.json", Set("/tuning/NavmeshManager/cellSize", 0),
         "store.json: tuning NavmeshManager: cellSize: must lie in 0.05..0.5 (0)"},
        {"scene/store.json", Set("/tuning/NavmeshManager/agentRadius", -1),
         "store.json: tuning NavmeshManager: agentRadius: must lie in 0.05..0.6 (-1)"},
        {"scene/store.json", Set("/tuning/PlayerController/moveSpeed", 1e30),
         "store.json: tuning PlayerController: moveSpeed: must lie in 0.1..20 (1E+30)"},
        {"scene/store.json", Set("/tuning/PlayerController", 3),
         "store.json: tuning PlayerController: must be an object"},
        {"scene/store.json", Set("/tuning", Json::array()), "store.json: tuning: must be an object"},
        {"scene/store.json", Set("/tuning/PlayerControler", Json::object()),
         "store.json: tuning: PlayerControler: unknown field"},
        {"scene/store.json", Set("/tuning/HoldController/swayScal", 0.1),
         "store.json: tuning HoldController: swayScal: unknown field"},
        {"scene/store.json", Set("/tuning/HoldController/holderOffset", {0, 99999, 0}),
         "store.json: tuning HoldController: holderOffset: must lie in -2..2 (99999)"},
        {"scene/store.json", Set("/tuning/AnimationUtility/curve", {{0.0, "x"}}),
         "store.json: tuning AnimationUtility: curve: must be a number"},
        {"scene/store.json", Set("/tuning/AnimationUtility/curve", {{0.5, 0.0}, {0.2, 1.0}}),
         "store.json: tuning AnimationUtility: curve: times must rise from key to key"},
        {"scene/store.json", Set("/tuning/DayNightManager", {{"timeMultiplier", 2.5}}),
         "store.json: tuning DayNightManager: timeMultiplier: must be a whole number"},
        // Catalog sizes, counts and prices.
        {"catalog/furniture.json", Set("/furniture/0/size/0", kTwoTo31),
         "furniture.json: furniture 1: size: must be at most 5 m in every direction (2147483600)"},
        {"catalog/furniture.json", Set("/furniture/2/size/1", 99999),
         "furniture.json: furniture 3: size: must be at most 5 m in every direction (99999)"},
        {"catalog/furniture.json", Set("/furniture/0/size", "big"),
         "furniture.json: furniture 1: size: must be a list of 3 numbers"},
        {"catalog/furniture.json", Set("/furniture/0/basePrice", 1e12),
         "furniture.json: furniture 1: basePrice: must be at most 1000000 (1000000000000)"},
        {"catalog/furniture.json", Set("/furniture", "none"),
         "furniture.json: top level: furniture: must be a list"},
        {"catalog/products.json", Set("/products/0/size/1", 1e-9),
         "products.json: product 1: size: must be at least 0.001 m in every direction (1E-09)"},
        {"catalog/products.json", Set("/products/0/size/0", 99999),
         "products.json: product 1: size: must be at most 1 m in every direction (99999)"},
        {"catalog/products.json", Set("/products/0/gridLayoutInBoxList/0/productCount", 2147483647),
         "products.json: product 1: gridLayoutInBoxList[0].productCount: must be at most 1000 (2147483647)"},
        {"catalog/products.json", Set("/products/0/gridLayoutInDisplay/dimension", {2147483647, 1}),
         "products.json: product 1: gridLayoutInDisplay.dimension: both entries must be at most 100 "
         "(2147483647, 1)"},
        {"catalog/products.json", Set("/products/0/gridLayoutInDisplay/offset", {0, 99999, 0}),
         "products.json: product 1: gridLayoutInDisplay.offset: each entry must lie in -5..5 (99999)"},
        {"catalog/products.json", Set("/products/0/maxPurchaseCount", 2147483647),
         "products.json: product 1: maxPurchaseCount: must be at most 100 (2147483647)"},
        {"catalog/products.json", Set("/products/0/holdCount", 100000),
         "products.json: product 1: holdCount: must be at most 100 (100000)"},
        // Card packs: a pack must be able to draw all five of its cards.
        {"catalog/cards.json", LeaveOfElement("Water", 4),
         "products.json: product 1: packElement: only 4 regular cards are of element Water, fewer than the 5 "
         "a pack draws"},
        {"catalog/products.json",
         [](Json& d) {
             // Both pack fields go in one edit, which Erase cannot do as it takes a single
             // pointer. The product is still treated as a card pack, so it is refused for not
             // saying what it draws.
             d["products"][0].erase("packType");
             d["products"][0].erase("packElement");
         },
         "products.json: product 1: packType: a card pack must say what it draws"},
        {"catalog/cards.json", Set("/regularCards/0/cardAttack", 2147483647),
         "cards.json: card 1: cardAttack: must be at most 1000000 (2147483647)"},
        {"catalog/licenses.json", Set("/licenses/0/requiredStoreLevel", 2147483647),
         "licenses.json: license 1: requiredStoreLevel: must be at most 1000 (2147483647)"},
        {"catalog/sections.json", Set("/sections/0/dailyRentCost", 1e30),
         "sections.json: section 1: dailyRentCost: must be at most 1000000 (1E+30)"},
        {"catalog/objectives.json", Set("/objectives/0/count", 2147483647),
         "objectives.json: step 1: count: must be at most 1000000 (2147483647)"},
        {"catalog/daylight.json", Set("/DayLightIntensity/0/value", 1e9),
         "daylight.json: top level: DayLightIntensity[0].value: must be at most 10 (1000000000)"},
        {"catalog/boxes.json", Set("/boxes/0/gridLayoutInStorage/spacing", {99999, 0, 0}),
         "boxes.json: box _15x15x15: gridLayoutInStorage.spacing: each entry must lie in -5..5 (99999)"},
        {"catalog/boxes.json", Set("/boxes/0/gridLayoutInStorage", Json::array()),
         "boxes.json: box _15x15x15: gridLayoutInStorage: must be an object"},
    };
    // Each row starts from a new copy of the content, so edits do not add up and the order of rows
    // does not matter.
    for (const Hostile& row : rows) {
        SCOPED_TRACE(row.message);
        // Compares the whole text, so the file, the entry, the field, the limit and the printed
        // value all have to match. As an EXPECT it lets the remaining rows run after a failure,
        // with the trace above telling which row it was.
        EXPECT_EQ(LoadChanged(row.file, row.change), row.message);
    }
}

} // namespace
} // namespace qm
