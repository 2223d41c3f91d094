/*
 * Runs the catalog loader against content on disk, both spoiled and sound. Malformed content comes
 * mainly from one table: a row edits a JSON file in a scratch copy of the small catalog, loads
 * that copy and compares the whole error text. The remaining checks read two shared catalogs: a
 * small one whose exact values the tests spell out, and the real one, which is held to numbering
 * rules, coverage and minimum counts. Damage goes to the scratch copies, so the shared data stays
 * the same whatever order the tests run in.
 */
#include "game/store/CatalogLoader.hpp"

#include "game/core/AudioName.hpp"
#include "support/TestCatalog.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The fixture is only a source to copy from here; edits and removals go to the copy in the
// temporary directory.
const fs::path kSmallDir = fs::path(QM_TEST_DATA_DIR) / "catalog-small";

// A private copy of the small catalog that a test may spoil; removed again afterwards.
class ScratchCatalog {
public:
    // The process ID keeps apart test processes running at the same time, and the counter keeps
    // apart the copies made within one process, which matters because the table test makes a new
    // one for each row.
    ScratchCatalog() {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("qm-catalog-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        // The target directory already exists, so the fixture's contents land directly in it and
        // Load can be given dir_ itself.
        fs::copy(kSmallDir, dir_, fs::copy_options::recursive);
    }
    ~ScratchCatalog() { fs::remove_all(dir_); }
    // The destructor deletes the directory, so two objects sharing one path would have the first
    // to go remove the files from under the second.
    ScratchCatalog(const ScratchCatalog&) = delete;
    ScratchCatalog& operator=(const ScratchCatalog&) = delete;

    // Parses the file, lets the callback change the document in memory and writes the whole of it
    // back. The input stream is a temporary that closes at the end of its statement, before
    // WriteText truncates the same file. The file must hold valid JSON at this point, or the parse
    // throws.
    void Edit(const std::string& file, const std::function<void(Json&)>& edit) const {
        Json doc = Json::parse(std::ifstream(dir_ / file));
        edit(doc);
        WriteText(file, doc.dump(2));
    }
    void WriteText(const std::string& file, const std::string& text) const {
        // Opening for output discards the old text, and the temporary stream is flushed and closed
        // at the semicolon, so a Load that follows reads the complete new text.
        std::ofstream(dir_ / file) << text;
    }
    void Remove(const std::string& file) const { fs::remove(dir_ / file); }
    CatalogLoadResult Load() const { return CatalogLoader::Load(dir_); }

private:
    fs::path dir_;
};

// Returns an edit that owns copies of the pointer and the value, since it runs long after the
// arguments are gone. Assigning through a JSON pointer creates a missing key, which is how the
// rows for misspelt or unknown fields add theirs; an existing value is replaced, even by one of
// another type.
std::function<void(Json&)> SetAt(const std::string& pointer, Json value) {
    return [pointer, value](Json& doc) { doc[Json::json_pointer(pointer)] = value; };
}

// Returns an edit that removes one member or element. The pointer is split into parent and last
// token: "/furniture/1" gives the array "/furniture" and the token "1", while
// "/products/0/packElement" gives an object and a key.
std::function<void(Json&)> EraseAt(const std::string& pointer) {
    return [pointer](Json& doc) {
        const Json::json_pointer at(pointer);
        Json& parent = doc[at.parent_pointer()];
        if (parent.is_array()) {
            // An array erases by number, so the token is converted first; passing the text itself
            // would throw. Later elements move down one place, so removing an entry from the
            // middle also shifts the positions of those behind it.
            parent.erase(std::stoul(at.back()));
        } else {
            // Erasing a key that is not there does nothing, so a mistyped pointer shows up as a
            // catalog that loads when it should have been refused.
            parent.erase(at.back());
        }
    };
}

// One row of the table. The file is the one that gets edited, which need not be the one the
// message blames: removing the fridge from furniture.json is reported against the product in
// products.json that needs it.
struct BadCase {
    const char* file;
    std::function<void(Json&)> edit;
    std::string expected;
};

// Each row spoils one thing in the small catalog and names the message that must come back.
const std::vector<BadCase>& BadCases() {
    // Pointers count from 0 while messages name entries by ID, so "/products/1" is product 2. When
    // the ID itself is edited, the message uses the edited one: setting it to 3 gives "product 3:
    // ID: must be 2". An ID that does not fit an int cannot name its entry, so 3000000000, above
    // 2147483647, is reported by position as "furniture #1". Rows do not depend on each other and
    // can be added anywhere.
    static const std::vector<BadCase> cases = {
        {"products.json", SetAt("/products/1/minPrice", 25),
         "products.json: product 2: minPrice: must not exceed maxPrice (25 > 20)"},
        {"products.json", SetAt("/products/1/ID", 3),
         "products.json: product 3: ID: must be 2 (ordinary products are numbered 1..n in order)"},
        {"products.json", EraseAt("/products/0/productName"),
         "products.json: product 1: productName: required field missing"},
        {"products.json", SetAt("/products/0/basePrice", "cheap"),
         "products.json: product 1: basePrice: must be a number"},
        {"products.json", SetAt("/products/0/minPirce", 1),
         "products.json: product 1: minPirce: unknown field"},
        {"products.json", SetAt("/products/0/maxPurchaseCount", 2.5),
         "products.json: product 1: maxPurchaseCount: must be a whole number"},
        {"products.json", SetAt("/products/0/maxPurchaseCountWhenCheap", 1),
         "products.json: product 1: maxPurchaseCountWhenCheap: must be at least 2 (1)"},
        {"products.json", SetAt("/products/0/marketPrice", 12),
         "products.json: product 1: marketPrice: must lie between minPrice and maxPrice (12 outside 1..10)"},
        {"products.json", SetAt("/products/0/gridLayoutInBoxList/1/boxSize", "_10x10x10"),
         "products.json: product 1: gridLayoutInBoxList[1].boxSize: \"_10x10x10\" is not a BoxSize"},
        {"products.json", SetAt("/products/0/gridLayoutInBoxList/1/boxSize", "_15x15x15"),
         "products.json: product 1: gridLayoutInBoxList[1].boxSize: _15x15x15 is packed twice"},
        {"products.json", SetAt("/products/2/gridLayoutInBoxList", Json::array()),
         "products.json: product 3: gridLayoutInBoxList: must hold at least one packaging"},
        {"products.json", SetAt("/products/2/gridLayoutInBoxList/0/productCount", 0),
         "products.json: product 3: gridLayoutInBoxList[0].productCount: must be at least 1 (0)"},
        {"products.json", SetAt("/products/2/gridLayoutInBoxList/0/productCount", 18),
         "products.json: product 3: gridLayoutInBoxList[0].spacing: items overlap in height (0 m < 0.2 m)"},
        {"products.json", SetAt("/products/2/gridLayoutInBoxList/0/dimension", {4, 3}),
         "products.json: product 3: gridLayoutInBoxList[0]: does not fit a _20x20x20 box (width 0.266 m > "
         "0.2 m)"},
        {"products.json", SetAt("/products/2/gridLayoutInDisplay/dimension", {0, 4}),
         "products.json: product 3: gridLayoutInDisplay.dimension: both entries must be at least 1 (0, 4)"},
        {"products.json", SetAt("/products/2/gridLayoutInDisplay/dimension", {20, 4}),
         "products.json: product 3: gridLayoutInDisplay: does not fit a Fridge (width 1.49 m > 0.8 m)"},
        {"products.json", SetAt("/products/0/furnitureType", "Shelve"),
         "products.json: product 1: furnitureType: \"Shelve\" is not a FurnitureType"},
        {"furniture.json", EraseAt("/furniture/1"),
         "products.json: product 3: furnitureType: no furniture of type Fridge in furniture.json to hold it"},
        {"products.json", SetAt("/products/3/productIndexInBox", 9),
         "products.json: product 4: productIndexInBox: no ordinary product 9"},
        {"products.json", EraseAt("/products/0/packElement"),
         "products.json: product 1: packElement: required field missing"},
        {"products.json", SetAt("/products/0/packElement", "Ice"),
         "products.json: product 1: packElement: no regular card is of element Ice"},
        {"products.json", SetAt("/bundle/ID", 1002), "products.json: bundle: ID: must be 1001 (1002)"},
        {"cards.json", SetAt("/primordialCards/0/ID", 9),
         "cards.json: primordial card 9: ID: must be 8 (primordial cards follow the regular cards)"},
        {"cards.json", SetAt("/regularCards/0/cardValue", 0.001),
         "cards.json: card 1: cardValue: must lie within the card product's price range (0.001 outside "
         "0.01..100000)"},
        {"cards.json", SetAt("/ghostCards/0/cardElement", "Shadow"),
         "cards.json: ghost card 9: cardElement: \"Shadow\" is not a CardElement"},
        {"cards.json", SetAt("/cardProduct/marketPrice", 1),
         "cards.json: cardProduct: marketPrice: unknown field"},
        {"licenses.json", SetAt("/licenses/1/products/1", 99),
         "licenses.json: license 2: products[1]: no product 99"},
        {"licenses.json", SetAt("/licenses/2/ID", 1), "licenses.json: license 1: ID: used twice"},
        {"furniture.json", SetAt("/furniture/0/ID", -2),
         "furniture.json: furniture -2: ID: must be positive (-2)"},
        {"furniture.json", SetAt("/furniture/0/ID", 3000000000LL),
         "furniture.json: furniture #1: ID: is out of range"},
        {"sections.json", SetAt("/sections/1/requiredSectionID", 3),
         "sections.json: section 2: requiredSectionID: must be -1 or the ID of an earlier section (3)"},
        {"storage.json", SetAt("/storage/1/requiredStorageID", 2),
         "storage.json: storage 2: requiredStorageID: must be -1 or the ID of an earlier storage (2)"},
        {"boxes.json", EraseAt("/boxes/4"), "boxes.json: top level: boxes: no entry for _8x8x8"},
        {"boxes.json", SetAt("/boxes/0/gridLayoutInStorage/dimension", {12, 2}),
         "boxes.json: box _15x15x15: gridLayoutInStorage: does not fit a StorageRack (width 2.02 m > 1.6 m)"},
        {"objectives.json", EraseAt("/objectives/70"),
         "objectives.json: top level: objectives: must hold 71 steps (70)"},
        {"objectives.json", SetAt("/objectives/26/type", "Other"),
         "objectives.json: step 27: type: must be CardPacksOpened (Other)"},
        {"objectives.json", SetAt("/objectives/2/type", "Checkout"),
         "objectives.json: step 3: type: must be Other (Checkout)"},
        {"objectives.json", EraseAt("/objectives/0/count"),
         "objectives.json: step 1: count: required field missing"},
        {"objectives.json", SetAt("/objectives/3/count", 0),
         "objectives.json: step 4: count: must be at least 1 (0)"},
        {"sounds.json", EraseAt("/cues/Coin"), "sounds.json: cues: Coin: required field missing"},
        {"sounds.json", SetAt("/cues/Ding", "ding"), "sounds.json: cues: Ding: unknown field"},
        {"daylight.json", SetAt("/DayFillColor/1/time", 0.0),
         "daylight.json: top level: DayFillColor[1].time: must be later than the key before (0 is not after "
         "0)"},
        {"daylight.json", SetAt("/DayFillColor/0/color", {1.5, 0, 0, 1}),
         "daylight.json: top level: DayFillColor[0].color: each channel must lie in 0..1"},
        {"products.json", [](Json& doc) { doc = Json::array(); },
         "products.json: top level: must be an object"},
    };
    return cases;
}

// Each row gets its own scratch copy, so damage never adds up from row to row. Comparing the
// complete error string means that a second message appended to the first would fail too. The
// EXPECT checks let the loop go on to the remaining rows after a failure.
TEST(CatalogLoaderTest, EachMalformedFileGivesItsMessageAndNoCatalog) {
    for (const BadCase& c : BadCases()) {
        // All rows share the same two checks below, so the trace is what tells which row failed.
        SCOPED_TRACE(c.expected);
        ScratchCatalog scratch;
        scratch.Edit(c.file, c.edit);
        const CatalogLoadResult result = scratch.Load();
        EXPECT_FALSE(result.catalog.has_value());
        EXPECT_EQ(result.error, c.expected);
    }
}

// Writes raw text, because Edit can only produce valid JSON. Bytes are counted from 1: the opening
// brace is byte 1, the square bracket byte 14 and the stray closing brace byte 15. The words after
// the position are the JSON library's own, so a library that phrases them differently would break
// this check.
TEST(CatalogLoaderTest, SyntaxErrorNamesTheFileAndByte) {
    ScratchCatalog scratch;
    scratch.WriteText("licenses.json", "{\"licenses\": [}");
    const CatalogLoadResult result = scratch.Load();
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.error, "licenses.json: syntax error at byte 15: while parsing value - unexpected '}'; "
                            "expected '[', '{', or a "
                            "literal");
}

TEST(CatalogLoaderTest, MissingFileIsNamed) {
    ScratchCatalog scratch;
    // The other files stay intact, so the missing one is the only thing there is to report.
    scratch.Remove("daylight.json");
    const CatalogLoadResult result = scratch.Load();
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.error, "daylight.json: file missing or unreadable");
}

// Keeps the order of the list, so comparing the result checks positions as well as IDs.
std::vector<int> ProductIDs(const Catalog& c) {
    std::vector<int> ids;
    for (const ProductSO& p : c.productList) {
        ids.push_back(p.ID);
    }
    return ids;
}

// The list is ordered by group and not by number: five ordinary products, then nine cards from
// 2001 on, then the bundle, whose 1001 is lower than the card IDs before it.
TEST(CatalogLoaderTest, ProductListHoldsOrdinaryThenCardsThenBundle) {
    const Catalog& c = test::SmallCatalog();
    EXPECT_EQ(ProductIDs(c), (std::vector<int>{1, 2, 3, 4, 5, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 1001}));
    // Card N sits behind the five ordinary products at index 5 + N - 1, so index 8 is card 4,
    // whose product ID is 2004.
    const ProductSO& fireTwo = c.productList[8];
    EXPECT_EQ(fireTwo.cardID, 4);
    EXPECT_EQ(fireTwo.productName, "Fire Two");
    EXPECT_EQ(fireTwo.productType, "Card");
    EXPECT_FLOAT_EQ(fireTwo.marketPrice, 2.0f);
    EXPECT_EQ(fireTwo.furnitureType, FurnitureType::GlassDisplay);
    // Regular and ghost cards are numbered in one run, so the fourth regular card leads to 2004
    // and the first ghost card, number 9, to 2009.
    EXPECT_EQ(c.cardList[3].productID, 2004);
    EXPECT_EQ(c.ghostCardList[0].productID, 2009);
    // A cardID of -1 marks a product that is not a card; the real content tests filter on it.
    EXPECT_EQ(c.productList[0].cardID, -1);
}

TEST(CatalogLoaderTest, OptionalFieldsTakeTheirDefaults) {
    const Catalog& c = test::SmallCatalog();
    const ProductSO& primordialPack = c.productList[1];
    EXPECT_EQ(primordialPack.maxPurchaseCount, 1);
    EXPECT_EQ(primordialPack.maxPurchaseCountWhenCheap, 2);
    EXPECT_EQ(primordialPack.packType, CardPackType::Primordial);
    EXPECT_FALSE(c.productList[2].packType.has_value());
    EXPECT_EQ(c.productList[0].productIndexInBox, -1);
    // Product 4 carries a real reference where product 1 has the -1 for none, so a loader that
    // always filled in the default would be caught.
    EXPECT_EQ(c.productList[3].productIndexInBox, 1);
    EXPECT_FLOAT_EQ(c.productList[2].gridLayoutInDisplay.scaleMultiplier, 1.0f);
    EXPECT_EQ(c.sectionList[0].requiredSectionID, -1);
    EXPECT_FALSE(c.licenseList[1].isDefault);
}

// Compares addresses, not IDs: a license points into the catalog's own productList. Anything that
// relocates the elements of that list after the licenses are linked would leave these pointers
// dangling.
TEST(CatalogLoaderTest, LicensesPointAtTheirProducts) {
    const Catalog& c = test::SmallCatalog();
    const LicenseSO& license = c.licenseList[1];
    // Stops the test if the count is wrong, as the lines below index both entries.
    ASSERT_EQ(license.products.size(), 2u);
    EXPECT_EQ(license.products[0], &c.productList[1]);
    EXPECT_EQ(license.products[1], &c.productList[3]);
}

// The name _20x10x7 gives centimetres, stored as metres, and its last number is the height: x is
// 0.20, z is 0.10 and y is 0.07. The box is looked up by ID, so its place in the list does not
// matter.
TEST(CatalogLoaderTest, BoxKindsTakeIDAndSizeFromTheirName) {
    const Catalog& c = test::SmallCatalog();
    const auto box =
        std::find_if(c.boxList.begin(), c.boxList.end(), [](const BoxSO& b) { return b.ID == 2; });
    ASSERT_NE(box, c.boxList.end());
    EXPECT_FLOAT_EQ(box->size.x, 0.20f);
    EXPECT_FLOAT_EQ(box->size.y, 0.07f);
    EXPECT_FLOAT_EQ(box->size.z, 0.10f);
    EXPECT_EQ(box->gridLayoutInStorage.boxSize, BoxSize::_20x10x7);
}

// Clips are indexed by the numeric value of AudioName, so the array needs a slot for each name,
// and its size is checked before the enum values are used as indexes.
TEST(CatalogLoaderTest, SoundCuesLandAtTheirAudioNameWhateverTheFileOrder) {
    const SoundSO& sounds = test::SmallCatalog().sounds;
    ASSERT_EQ(sounds.soundAudioClipArray.size(), static_cast<std::size_t>(kAudioNameCount));
    EXPECT_EQ(sounds.soundAudioClipArray[static_cast<int>(AudioName::ButtonClick)], "cue-ButtonClick");
    EXPECT_EQ(sounds.soundAudioClipArray[static_cast<int>(AudioName::FoilCard)], "cue-FoilCard");
    EXPECT_EQ(sounds.musicAudioClipArray, (std::vector<std::string>{"track-a", "track-b"}));
}

// Works out the group sizes from the catalog itself, so content can grow without a change here.
// What is left after taking away cards and bundle is the ordinary products; in the small catalog
// that is 15 - 7 - 1 - 1 - 1 = 5.
TEST(CatalogLoaderTest, RealContentKeepsTheNumberingRules) {
    const Catalog& c = test::RealCatalog();
    const int r = static_cast<int>(c.cardList.size());
    const int p = static_cast<int>(c.primordialCardList.size());
    const int g = static_cast<int>(c.ghostCardList.size());
    const int ordinary = static_cast<int>(c.productList.size()) - r - p - g - c.CustomBundleProductCount;
    for (int i = 0; i < ordinary; ++i) {
        EXPECT_EQ(c.productList[i].ID, i + 1);
    }
    // The counter is not reset between the three lists, since card IDs run on from regular to
    // primordial to ghost. The same number gives the position of the card's product: ordinary +
    // next - 1.
    int next = 1;
    for (const auto* list : {&c.cardList, &c.primordialCardList, &c.ghostCardList}) {
        for (const CardSO& card : *list) {
            EXPECT_EQ(card.ID, next);
            EXPECT_EQ(c.productList[ordinary + next - 1].ID, CatalogLoader::kCardProductIDOffset + next);
            ++next;
        }
    }
    EXPECT_EQ(c.productList.back().ID, CatalogLoader::kBundleProductID);
    EXPECT_EQ(c.objectiveList.size(), 71u);
}

// Collects kinds in sets, so repeats collapse and the set size is the number of different kinds on
// offer.
TEST(CatalogLoaderTest, RealContentOffersEveryKindOfThing) {
    const Catalog& c = test::RealCatalog();
    std::set<FurnitureType> furniture;
    for (const FurnitureSO& f : c.furnitureList) {
        furniture.insert(f.furnitureType);
    }
    EXPECT_EQ(furniture.size(), static_cast<std::size_t>(kFurnitureTypeCount));
    std::set<FurnitureType> displays;
    std::set<CardPackType> packs;
    for (const ProductSO& product : c.productList) {
        // Keeps ordinary products only. Cards are themselves shown in a GlassDisplay, so counting
        // them would hide a catalog with no ordinary product for that furniture.
        if (product.cardID == -1 && product.ID != CatalogLoader::kBundleProductID) {
            displays.insert(product.furnitureType);
            if (product.packType) {
                packs.insert(*product.packType);
            }
        }
    }
    EXPECT_EQ(displays,
              (std::set<FurnitureType>{FurnitureType::Shelf, FurnitureType::Fridge, FurnitureType::Freezer,
                                       FurnitureType::Bin, FurnitureType::GlassDisplay}));
    EXPECT_EQ(packs.size(), static_cast<std::size_t>(kCardPackTypeCount));
    // Casts each number back to an element, which relies on the CardElement values running from 0
    // without gaps. Only regular cards count towards the ten.
    for (int e = 0; e < kCardElementCount; ++e) {
        const auto count = std::count_if(c.cardList.begin(), c.cardList.end(), [e](const CardSO& card) {
            return card.cardElement == static_cast<CardElement>(e);
        });
        EXPECT_GE(count, 10) << ToString(static_cast<CardElement>(e));
    }
    EXPECT_GE(c.primordialCardList.size(), 8u);
    EXPECT_GE(c.ghostCardList.size(), 8u);
}

// First gathers the product IDs of all licenses, then goes through the ordinary products, so a
// product may be covered by whichever license lists it. Default licenses must cost nothing and ask
// for store level 1.
TEST(CatalogLoaderTest, RealContentLicensesCoverEveryOrdinaryProductAndEarnAMargin) {
    const Catalog& c = test::RealCatalog();
    std::set<int> licensed;
    for (const LicenseSO& license : c.licenseList) {
        if (license.isDefault) {
            EXPECT_EQ(license.requiredStoreLevel, 1);
            EXPECT_EQ(license.cost, 0.0f);
        }
        for (const ProductSO* product : license.products) {
            licensed.insert(product->ID);
        }
    }
    for (const ProductSO& product : c.productList) {
        if (product.cardID == -1 && product.ID != CatalogLoader::kBundleProductID) {
            EXPECT_TRUE(licensed.contains(product.ID)) << product.productName;
            // The comparison is strict, so a product whose market price merely equals its base
            // price fails.
            EXPECT_LT(product.basePrice, product.marketPrice) << product.productName;
        }
    }
}

} // namespace
} // namespace qm
