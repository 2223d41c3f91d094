/*
 * Checks that SaveRepair brings damaged store data back within bounds, or drops what it cannot
 * keep, and logs each repair. The tests start from one sound store built in code and run the five
 * container repairs over it. The table-driven test applies a single damage per case and expects a
 * count of one, one log line and a given end state. Because those expectations are exact, the
 * sound store must itself pass with no repair, which a separate test proves. Two more tests cover
 * list identity and a floor limit passed in by the caller.
 */
#include "game/store/SaveRepair.hpp"

#include "game/store/Catalog.hpp"
#include "platform/Log.hpp"
#include "support/LogCapture.hpp"
#include "support/SaveTestCatalog.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::LogCapture;
using test::MakeCatalog;

using nlohmann::json;

// NaN compares unequal to everything, itself included, so a plain range test such as x < 0 lets it
// through. The cases that plant it therefore check for the replacement value, for example 250 for
// money.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Infinity is not caught by a NaN test, so it has cases of its own: money at minus infinity
// becomes 250, and mouse sensitivity at plus infinity becomes 0.15.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The five containers are held by value, but the lists inside progression and price are reached
// through pointers. A copy of this struct would share those lists with the original, so it cannot
// serve as a picture of the state before a repair; ToJson() can.
struct Containers {
    ProgressionContainer progression;
    TutorialContainer tutorial;
    ObjectiveContainer objective;
    PriceContainer price;
    SettingsContainer settings;

    // The braces build a JSON array with one element per container, in this order, so two
    // snapshots compare position by position.
    json ToJson() const { return {progression, tutorial, objective, price, settings}; }
};

// Builds a shared record from its leading fields in declaration order; trailing fields that are
// left out keep their defaults. A bare braced list cannot be deduced as an argument here, which is
// why callers spell out std::vector<int>{...}.
template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
    // T is built with braces first so that plain aggregates without a constructor work too, and
    // the temporary then initialises the shared object.
    return std::make_shared<T>(T{std::forward<Args>(args)...});
}

// A played store that needs no repair: every ID is in the catalog and every length fits.
Containers ValidStore() {
    // The cases address these records by position and count what is left, so adding, removing or
    // reordering one changes expected indexes and sizes further down. Several values sit exactly
    // on a limit, which makes the untouched-store test prove that the limits themselves are
    // allowed.
    Containers c;
    ProgressionContainer& p = c.progression;
    // Eight is the highest count accepted: the case that sets 12 expects to come back to 8.
    p.CashierCount = 8;
    // Seven is the last floor accepted when SaveRepair is given no decor counts; index 8 is set
    // back to 7.
    p.FloorIndex = 7;
    *p.UnlockedLicenseList = {1, 2};
    *p.UnlockedSectionList = {1};
    *p.UnlockedStorageSectionList = {3};
    *p.UnlockedCardList = {std::make_shared<CardQuantity>(1, 2, CardRarity::Basic, 1.5f),
                           std::make_shared<CardQuantity>(1, 1, CardRarity::FullArtFoil, 0.0f),
                           std::make_shared<CardQuantity>(4, 1, CardRarity::Ghost, 80.0f)};
    p.Money = -20.0f; // the day's costs may take the balance below zero
    *p.DeliveryOrders = {
        std::make_shared<CartProductQuantity>(2, 3, CartProduct::PRODUCT, BoxSize::_15x15x15),
        std::make_shared<CartProductQuantity>(3, 1, CartProduct::FURNITURE, BoxSize::_20x20x10),
        std::make_shared<CartProductQuantity>(5, 2, CartProduct::BOX, BoxSize::_30x20x20)};
    *p.BoxDataList = {Make<BoxData>(1, 12, true, BoxSize::_20x20x10, glm::vec3(1, 0, 2)),
                      Make<BoxData>(-1, 0, false, BoxSize::_30x20x20)};
    *p.FurnitureDataList = {Make<FurnitureData>(3, true)};
    // This display goes first in its list, where Slot() looks for it.
    auto display = Make<DisplayData>(1);
    // A filled slot has one place per cell of its product's display grid, 1 for taken and 0 for
    // free: six places for product 1, four for product 1001. Product 1001 also carries one bundle
    // value per place, so its two arrays must both have length 4. Product 1 passes with no bundle
    // values at all. The slot with productID -1 is empty, and its leftover places must not be
    // reported.
    display->displayProductQuantityList = {
        Make<DisplayProductQuantity>(1, std::vector<int>{1, 1, 0, 0, 0, 1}),
        Make<DisplayProductQuantity>(1001, std::vector<int>{1, 0, 0, 1}, std::vector<float>{9.5f, 0, 0, 3}),
        Make<DisplayProductQuantity>(-1, std::vector<int>{1, 1}), // cleared slots may keep their old places
        Make<DisplayProductQuantity>(3, std::vector<int>(10, 1), std::vector<float>{}, CardRarity::Ghost)};
    *p.DisplayDataList = {display};
    auto rack = Make<StorageData>(2);
    auto slot = std::make_shared<StorageBoxQuantity>();
    slot->boxID = 1;
    // The storage grid for this box kind has four places. A null pointer is a free place, while a
    // box with productID -1 is an empty box that still takes up room. Quantity() is therefore 2
    // here: the box of 12 and the empty one.
    slot->storageBoxArray = {Make<BoxData>(1, 12, false, BoxSize::_20x20x10), nullptr, nullptr,
                             Make<BoxData>(-1, 0, true, BoxSize::_20x20x10)};
    // The second slot is made with defaults only and must pass as an empty slot. The NullRackSlot
    // case later replaces it with a null pointer.
    rack->storageBoxQuantityList = {slot, Make<StorageBoxQuantity>()};
    *p.StorageDataList = {rack};
    // One is the lowest level accepted; the case that sets 0 expects 1 back.
    p.StoreLevel = 1;
    // The 13 equals the upper bound to which a tutorial step of 20 is brought back.
    c.tutorial = {13, 2};
    c.objective = {80, 0, 0, 0, 0}; // beyond the chain: the objective manager maps it back
    *c.price.PlayerProductPriceList = {std::make_shared<ProductPrice>(1, 4.99f, CardRarity::Basic),
                                       std::make_shared<ProductPrice>(3, 2.5f, CardRarity::Basic),
                                       std::make_shared<ProductPrice>(3, 9.0f, CardRarity::Ghost)};
    // The highest fee accepted. A fee of 250 is lowered to this value, whereas NaN gives 0.
    c.price.PlayerEventFee = 100.0f;
    // The sensitivity of 10 is still accepted, but 10.5 is not pulled back to 10: a sensitivity
    // out of range is reset to 0.25.
    c.settings = {true, false, 10.0f, 0, 2, 3};
    return c;
}

// Returns a reference into the store, so the damage lambdas change the store under test and the
// checks read the same object afterwards.
ProgressionContainer& P(Containers& c) {
    return c.progression;
}
// Looks up a slot of the first display anew on each call. It needs that display and a slot record
// at index i to exist, so a case that drops the display checks for an empty list instead of
// calling this.
DisplayProductQuantity& Slot(Containers& c, int i) {
    return *(*P(c).DisplayDataList)[0]->displayProductQuantityList[static_cast<std::size_t>(i)];
}
// Reaches only the first slot of the first rack, the one that holds boxes. Cases about the second
// slot or a dropped rack go through the list themselves.
StorageBoxQuantity& RackSlot(Containers& c) {
    return *(*P(c).StorageDataList)[0]->storageBoxQuantityList[0];
}
// Means whichever box is first at the time of the call. Once the box of product 1 has been
// dropped, this returns the former second box, which is why BoxOfUnknownProduct expects productID
// -1 from it.
BoxData& Box(Containers& c) {
    return *(*P(c).BoxDataList)[0];
}

// One row of the damage table, filled by position: name, damage, line, repaired. The damage must
// lead to exactly one repair, since a row that upsets two rules at once would fail on the count.
struct RepairCase {
    const char* name;
    std::function<void(Containers&)> damage;
    const char* line; // what the one report line says
    // Takes a mutable reference only because the lookup helpers do; the check should not change
    // the store.
    std::function<bool(Containers&)> repaired;
};

// GoogleTest uses this operator to print the parameter of a case; without it the output would be a
// dump of raw bytes. It is found through the namespace of RepairCase, so it has to stay in the
// same one.
std::ostream& operator<<(std::ostream& out, const RepairCase& c) {
    return out << c.name;
}

// TestWithParam is also an ordinary fixture, so the TEST_F tests can share it with the TEST_P
// test. GetParam() has a value only in the latter and must not be called from the TEST_F bodies or
// from RepairAll().
class SaveRepairTest : public ::testing::TestWithParam<RepairCase> {
protected:
    // Runs one SaveRepair over the five containers and returns the sum of their repair counts.
    int RepairAll(Containers& c) {
        SaveRepair repair(catalog_);
        // C++ does not fix the order in which the operands of + are evaluated, so log lines from
        // different containers may come in any order. The cases stay clear of this because each
        // damages a single container.
        return repair.RepairProgression(c.progression) + repair.RepairTutorial(c.tutorial) +
               repair.RepairObjective(c.objective) + repair.RepairPrice(c.price) +
               repair.RepairSettings(c.settings);
    }
    // GoogleTest creates a new fixture object for each test, so no test sees another's catalog.
    // The IDs used in ValidStore() must exist in it, or the sound store would need repairs.
    Catalog catalog_ = MakeCatalog();
};

// The control for the whole table: if this fails, look here first, because a repair needed by the
// sound store also adds to the count of the damage cases.
TEST_F(SaveRepairTest, ASoundStoreIsLeftAlone) {
    Containers store = ValidStore();
    // Taken before the repair as a separate JSON value, so later changes to the store's lists
    // cannot reach it.
    const json before = store.ToJson();
    LogCapture log;
    EXPECT_EQ(RepairAll(store), 0);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(store.ToJson(), before);
}

TEST_F(SaveRepairTest, ListsKeepTheirIdentityWhenRecordsAreDropped) {
    Containers store = ValidStore();
    // Keeps the list pointer from before the repair, standing in for other code that already holds
    // the list.
    const auto adopted = P(store).BoxDataList;
    // ID 999 is not in the catalog, so this box will be dropped while the empty one stays.
    Box(store).productID = 999;
    LogCapture log;
    RepairAll(store);
    EXPECT_EQ(P(store).BoxDataList, adopted);
    // The old pointer must see the shorter list, from two boxes to one. A repair that filled a new
    // list and swapped it in would leave this one at two.
    EXPECT_EQ(adopted->size(), 1u);
}

TEST_F(SaveRepairTest, TheFloorBoundFollowsTheStoresDecor) {
    Containers store = ValidStore();
    P(store).FloorIndex = 3;
    LogCapture log;
    // Calls SaveRepair directly because RepairAll() passes no decor counts. With two floors the
    // valid indexes are 0 and 1, so index 3 becomes 1. The single log line also shows that the
    // store's wallpaper index fits a count of one.
    SaveRepair(catalog_, DecorCounts{.floors = 2, .wallpapers = 1}).RepairProgression(P(store));
    EXPECT_EQ(P(store).FloorIndex, 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_P(SaveRepairTest, BoundsOrDropsAndReportsOnce) {
    const RepairCase& repairCase = GetParam();
    Containers store = ValidStore();
    repairCase.damage(store);
    // Must exist before RepairAll() runs, so that it catches the lines the repair writes.
    LogCapture log;
    // Exactly one, so a repair must not set off a second report. A slot emptied for its unknown
    // product, for instance, may not be reported again for the length of its array.
    EXPECT_EQ(RepairAll(store), 1);
    // ASSERT rather than EXPECT: it ends the test here when there is no line, as the checks below
    // read lines[0].
    ASSERT_EQ(log.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(log.lines[0].rfind("save repair: ", 0), 0u) << log.lines[0];
    // The text may match anywhere in the line, so a row can leave out the start of the path or the
    // end of the message.
    EXPECT_NE(log.lines[0].find(repairCase.line), std::string::npos) << log.lines[0];
    // On failure the whole store is printed. The JSON library writes NaN and infinity as null, so
    // a null in place of a number may be a value that was not repaired.
    EXPECT_TRUE(repairCase.repaired(store)) << store.ToJson().dump();
}

// The rows show three kinds of repair: a number is moved to a bound or reset to a fixed value, a
// record with an unusable ID or enum is dropped, and a slot is emptied but kept so that its
// neighbours keep their positions. Indexes in the expected text are those of the damaged list,
// before anything is dropped. Enum casts such as rarity 14 go one past the last value, Ghost being
// 13. The texts are compared literally, so rewording a message in SaveRepair means changing its
// row too.
const RepairCase kCases[] = {
    // Head counts, decor and the other numbers of the progression.
    {"CashierCountAboveTheMaximum", [](Containers& c) { P(c).CashierCount = 12; },
     "Progression.CashierCount: 12 is above 8; set to 8",
     [](Containers& c) { return P(c).CashierCount == 8; }},
    {"NegativeRestockerCount", [](Containers& c) { P(c).RestockerCount = -3; },
     "Progression.RestockerCount: -3", [](Containers& c) { return P(c).RestockerCount == 0; }},
    {"FloorBeyondTheFinishes", [](Containers& c) { P(c).FloorIndex = 8; }, "Progression.FloorIndex: 8",
     [](Containers& c) { return P(c).FloorIndex == 7; }},
    {"NegativeWallpaper", [](Containers& c) { P(c).WallpaperIndex = -1; }, "Progression.WallpaperIndex",
     [](Containers& c) { return P(c).WallpaperIndex == 0; }},
    {"MoneyNaN", [](Containers& c) { P(c).Money = kNaN; },
     "Progression.Money: nan is not an amount; set to 250",
     [](Containers& c) { return P(c).Money == 250.0f; }},
    {"MoneyInfinite", [](Containers& c) { P(c).Money = -kInf; }, "Progression.Money",
     [](Containers& c) { return P(c).Money == 250.0f; }},
    {"NegativeEnergy", [](Containers& c) { P(c).Energy = -5; }, "Progression.Energy",
     [](Containers& c) { return P(c).Energy == 0; }},
    {"NegativeDay", [](Containers& c) { P(c).CurrentDay = -1; }, "Progression.CurrentDay",
     [](Containers& c) { return P(c).CurrentDay == 0; }},
    {"LevelZero", [](Containers& c) { P(c).StoreLevel = 0; }, "Progression.StoreLevel: 0 is below 1",
     [](Containers& c) { return P(c).StoreLevel == 1; }},
    {"NegativeExperience", [](Containers& c) { P(c).StoreExperience = -10; }, "Progression.StoreExperience",
     [](Containers& c) { return P(c).StoreExperience == 0; }},
    {"MissingList", [](Containers& c) { P(c).FurnitureDataList = nullptr; },
     "Progression.FurnitureDataList: no list",
     [](Containers& c) { return P(c).FurnitureDataList && P(c).FurnitureDataList->empty(); }},

    // Unlocked IDs.
    {"UnknownLicense", [](Containers& c) { P(c).UnlockedLicenseList->push_back(99); },
     "Progression.UnlockedLicenseList[2]: ID 99 is not in the catalog; dropped",
     [](Containers& c) {
         // Comparing the whole vector shows that only the added 99 went and that the order was
         // kept.
         return *P(c).UnlockedLicenseList == std::vector<int>{1, 2};
     }},
    {"RepeatedLicense",
     [](Containers& c) { P(c).UnlockedLicenseList->insert(P(c).UnlockedLicenseList->begin(), 2); },
     "Progression.UnlockedLicenseList[2]: ID 2 is listed twice",
     [](Containers& c) {
         // The damage makes {2, 1, 2}. The first 2 stays and the one at index 2 is dropped,
         // leaving {2, 1}; the list is not sorted.
         return *P(c).UnlockedLicenseList == std::vector<int>{2, 1};
     }},
    {"UnknownSection", [](Containers& c) { P(c).UnlockedSectionList->push_back(-1); },
     "Progression.UnlockedSectionList[1]",
     [](Containers& c) { return P(c).UnlockedSectionList->size() == 1; }},
    {"UnknownStorageSection", [](Containers& c) { *P(c).UnlockedStorageSectionList = {4}; },
     "Progression.UnlockedStorageSectionList[0]",
     [](Containers& c) { return P(c).UnlockedStorageSectionList->empty(); }},

    // The card collection.
    {"UnknownCard", [](Containers& c) { (*P(c).UnlockedCardList)[1]->cardID = 5; },
     "Progression.UnlockedCardList[1]: cardID 5 is not in the catalog; entry dropped",
     [](Containers& c) { return P(c).UnlockedCardList->size() == 2; }},
    {"CardRarityBeyondGhost",
     [](Containers& c) { (*P(c).UnlockedCardList)[0]->rarity = static_cast<CardRarity>(14); },
     "Progression.UnlockedCardList[0]: rarity 14",
     [](Containers& c) { return P(c).UnlockedCardList->size() == 2; }},
    {"CardWithNoCopies", [](Containers& c) { (*P(c).UnlockedCardList)[2]->quantity = 0; },
     "Progression.UnlockedCardList[2]: quantity 0 is below 1",
     [](Containers& c) { return P(c).UnlockedCardList->size() == 2; }},
    {"RepeatedCard",
     [](Containers& c) {
         // A repeat means the same card in the same rarity. The sound store already holds card 1
         // in both Basic and FullArtFoil, and those two entries do not clash.
         P(c).UnlockedCardList->push_back(std::make_shared<CardQuantity>(1, 3, CardRarity::Basic, 1.5f));
     },
     "Progression.UnlockedCardList[3]: repeats card 1 in rarity 0",
     [](Containers& c) {
         // The copies are added to the first entry, 2 + 3 = 5, before the repeated one is dropped,
         // so the player loses no cards.
         return P(c).UnlockedCardList->size() == 3 && (*P(c).UnlockedCardList)[0]->quantity == 5;
     }},
    {"RegularCardInGhostRarity",
     [](Containers& c) { (*P(c).UnlockedCardList)[0]->rarity = CardRarity::Ghost; },
     "Progression.UnlockedCardList[0]: card 1 never comes in rarity 13; entry dropped",
     [](Containers& c) { return P(c).UnlockedCardList->size() == 2; }},
    {"GhostCardInBasicRarity", [](Containers& c) { (*P(c).UnlockedCardList)[2]->rarity = CardRarity::Basic; },
     "Progression.UnlockedCardList[2]: card 4 never comes in rarity 0; entry dropped",
     [](Containers& c) { return P(c).UnlockedCardList->size() == 2; }},
    {"NegativeCardValue", [](Containers& c) { (*P(c).UnlockedCardList)[0]->value = -3.0f; },
     "Progression.UnlockedCardList[0]: value -3",
     [](Containers& c) { return (*P(c).UnlockedCardList)[0]->value == 0; }},
    {"CardValueNaN", [](Containers& c) { (*P(c).UnlockedCardList)[2]->value = kNaN; },
     "Progression.UnlockedCardList[2]: value nan",
     [](Containers& c) { return (*P(c).UnlockedCardList)[2]->value == 0; }},

    // Order lines.
    {"OrderOfNoKind",
     [](Containers& c) { (*P(c).DeliveryOrders)[0]->productType = static_cast<CartProduct>(3); },
     "Progression.DeliveryOrders[0]: productType 3",
     [](Containers& c) { return P(c).DeliveryOrders->size() == 2; }},
    {"OrderOfUnknownProduct", [](Containers& c) { (*P(c).DeliveryOrders)[0]->productID = 99; },
     "Progression.DeliveryOrders[0]: productID 99",
     [](Containers& c) { return P(c).DeliveryOrders->size() == 2; }},
    {"OrderInAnUnpackagedSize",
     [](Containers& c) { (*P(c).DeliveryOrders)[0]->boxSize = BoxSize::_20x20x20; },
     "has no packaging of box size 3; line dropped",
     [](Containers& c) { return P(c).DeliveryOrders->size() == 2; }},
    {"OrderOfUnknownFurniture", [](Containers& c) { (*P(c).DeliveryOrders)[1]->productID = 9; },
     "Progression.DeliveryOrders[1]: furniture ID 9",
     [](Containers& c) { return P(c).DeliveryOrders->size() == 2; }},
    {"OrderOfUnknownBoxKind", [](Containers& c) { (*P(c).DeliveryOrders)[2]->productID = 6; },
     "Progression.DeliveryOrders[2]: box kind 6",
     [](Containers& c) { return P(c).DeliveryOrders->size() == 2; }},
    {"OrderOfNegativeQuantity", [](Containers& c) { (*P(c).DeliveryOrders)[2]->quantity = -2; },
     "Progression.DeliveryOrders[2].quantity",
     [](Containers& c) { return (*P(c).DeliveryOrders)[2]->quantity == 0; }},

    // Loose boxes.
    {"BoxOfUnknownProduct", [](Containers& c) { Box(c).productID = 999; },
     "Progression.BoxDataList[0]: productID 999 is not in the catalog; box dropped",
     [](Containers& c) { return P(c).BoxDataList->size() == 1 && Box(c).productID == -1; }},
    {"BoxOfNoSize", [](Containers& c) { Box(c).boxSize = static_cast<BoxSize>(6); },
     "Progression.BoxDataList[0]: boxSize 6 is not a box size",
     [](Containers& c) { return P(c).BoxDataList->size() == 1; }},
    {"BoxSizeTheProductIsNotPackedIn", [](Containers& c) { Box(c).boxSize = BoxSize::_8x8x8; },
     "product 1 has no packaging of box size 4; box dropped",
     [](Containers& c) { return P(c).BoxDataList->size() == 1; }},
    {"BoxWithNegativeCount", [](Containers& c) { Box(c).productCount = -1; },
     "Progression.BoxDataList[0].productCount", [](Containers& c) { return Box(c).productCount == 0; }},
    {"BoxFullerThanItsPackaging", [](Containers& c) { Box(c).productCount = 40; },
     "40 is above 12; set to 12", [](Containers& c) { return Box(c).productCount == 12; }},
    {"EmptyBoxWithACount", [](Containers& c) { (*P(c).BoxDataList)[1]->productCount = 3; },
     "Progression.BoxDataList[1].productCount: 3 in an empty box",
     [](Containers& c) { return (*P(c).BoxDataList)[1]->productCount == 0; }},
    {"BoxPositionNaN", [](Containers& c) { Box(c).pos.y = kNaN; }, "Progression.BoxDataList[0].pos",
     [](Containers& c) { return Box(c).pos == glm::vec3(0.0f); }},
    {"BoxRotationZero", [](Containers& c) { Box(c).rot = glm::quat(0, 0, 0, 0); },
     "Progression.BoxDataList[0].rot",
     [](Containers& c) { return Box(c).rot == glm::identity<glm::quat>(); }},
    {"BoxRotationNotUnit", [](Containers& c) { Box(c).rot = glm::quat(0, 0, 2, 0); }, "length 2; normalised",
     [](Containers& c) { return Box(c).rot == glm::quat(0, 0, 1, 0); }},
    {"NullBox", [](Containers& c) { P(c).BoxDataList->push_back(nullptr); },
     "Progression.BoxDataList[2]: no record; dropped",
     [](Containers& c) { return P(c).BoxDataList->size() == 2; }},

    // Plain furniture and displays.
    {"UnknownFurniture", [](Containers& c) { (*P(c).FurnitureDataList)[0]->furnitureID = -1; },
     "Progression.FurnitureDataList[0]: furnitureID -1 is not in the catalog; furniture dropped",
     [](Containers& c) { return P(c).FurnitureDataList->empty(); }},
    {"DisplayOfUnknownFurniture", [](Containers& c) { (*P(c).DisplayDataList)[0]->furnitureID = 40; },
     "Progression.DisplayDataList[0]: furnitureID 40",
     [](Containers& c) { return P(c).DisplayDataList->empty(); }},
    {"SlotOfUnknownProduct", [](Containers& c) { Slot(c, 0).productID = 77; },
     "Progression.DisplayDataList[0].displayProductQuantityList[0]: productID 77 is not in the catalog; slot "
     "emptied",
     [](Containers& c) { return Slot(c, 0).productID == -1 && Slot(c, 0).displayProductArray.empty(); }},
    {"SlotRarityOutOfRange", [](Containers& c) { Slot(c, 3).cardRarity = static_cast<CardRarity>(-1); },
     "displayProductQuantityList[3].cardRarity: -1",
     [](Containers& c) { return Slot(c, 3).cardRarity == CardRarity::Basic; }},
    {"SlotArrayShorterThanTheGrid",
     [](Containers& c) {
         // Two places for a grid of six: the repair keeps both and appends four free ones.
         Slot(c, 0).displayProductArray = {1, 1};
     },
     "displayProductArray: 2 places for a display grid of 6; padded",
     [](Containers& c) { return Slot(c, 0).displayProductArray == std::vector<int>{1, 1, 0, 0, 0, 0}; }},
    {"SlotArrayLongerThanTheGrid", [](Containers& c) { Slot(c, 1).displayProductArray.resize(9, 1); },
     "displayProductQuantityList[1].displayProductArray: 9 places for a display grid of 4; cut",
     [](Containers& c) {
         // resize(9, 1) appends five taken places, giving {1, 0, 0, 1, 1, 1, 1, 1, 1}. Cutting to
         // the first four restores the original, and the bundle values, still four long, need no
         // report.
         return Slot(c, 1).displayProductArray == std::vector<int>{1, 0, 0, 1};
     }},
    {"SlotArrayWithOtherValues", [](Containers& c) { Slot(c, 0).displayProductArray[2] = 5; },
     "displayProductArray: values other than 0 and 1",
     [](Containers& c) { return Slot(c, 0).Quantity() == 4 && Slot(c, 0).displayProductArray[2] == 1; }},
    {"BundleValuesMissing", [](Containers& c) { Slot(c, 1).bundleBoxValueArray.clear(); },
     "bundleBoxValueArray: 0 places for a display grid of 4; padded",
     [](Containers& c) { return Slot(c, 1).bundleBoxValueArray == std::vector<float>(4, 0.0f); }},
    {"BundleValueNaN", [](Containers& c) { Slot(c, 1).bundleBoxValueArray[3] = kNaN; },
     "bundleBoxValueArray: values that are not amounts",
     [](Containers& c) {
         // Only the bad value at place 3 becomes 0; the 9.5 at place 0 stays. A NaN left behind
         // would make this comparison false.
         return Slot(c, 1).bundleBoxValueArray == std::vector<float>{9.5f, 0, 0, 0};
     }},
    {"NullSlot", [](Containers& c) { (*P(c).DisplayDataList)[0]->displayProductQuantityList[2] = nullptr; },
     "displayProductQuantityList[2]: no slot record; an empty slot made",
     [](Containers& c) { return Slot(c, 2).productID == -1; }},

    // Storage racks and the boxes on them.
    {"RackOfUnknownFurniture", [](Containers& c) { (*P(c).StorageDataList)[0]->furnitureID = 0; },
     "Progression.StorageDataList[0]: furnitureID 0",
     [](Containers& c) { return P(c).StorageDataList->empty(); }},
    {"RackSlotOfUnknownBoxKind", [](Containers& c) { RackSlot(c).boxID = 9; },
     "Progression.StorageDataList[0].storageBoxQuantityList[0]: boxID 9 is not in the catalog; slot emptied",
     [](Containers& c) { return RackSlot(c).boxID == -1 && RackSlot(c).storageBoxArray.empty(); }},
    {"RackSlotLongerThanTheGrid", [](Containers& c) { RackSlot(c).storageBoxArray.resize(6); },
     "storageBoxArray: 6 places for a storage grid of 4; cut",
     [](Containers& c) { return RackSlot(c).storageBoxArray.size() == 4 && RackSlot(c).Quantity() == 2; }},
    {"RackSlotShorterThanTheGrid", [](Containers& c) { RackSlot(c).storageBoxArray.resize(1); },
     "storageBoxArray: 1 places for a storage grid of 4; padded",
     [](Containers& c) { return RackSlot(c).storageBoxArray.size() == 4 && RackSlot(c).Quantity() == 1; }},
    {"RackedBoxOfUnknownProduct", [](Containers& c) { RackSlot(c).storageBoxArray[0]->productID = 50; },
     "storageBoxQuantityList[0].storageBoxArray[0]: productID 50 is not in the catalog; place emptied",
     [](Containers& c) { return RackSlot(c).storageBoxArray[0] == nullptr && RackSlot(c).Quantity() == 1; }},
    {"NullRackSlot", [](Containers& c) { (*P(c).StorageDataList)[0]->storageBoxQuantityList[1] = nullptr; },
     "storageBoxQuantityList[1]: no slot record",
     [](Containers& c) { return (*P(c).StorageDataList)[0]->storageBoxQuantityList[1]->boxID == -1; }},

    // Tutorial and objectives.
    {"TutorialStepBeforeTheStart", [](Containers& c) { c.tutorial.Step = -4; },
     "Tutorial.Step: -4 is below -1", [](Containers& c) { return c.tutorial.Step == -1; }},
    {"TutorialStepPastTheEnd", [](Containers& c) { c.tutorial.Step = 20; }, "Tutorial.Step: 20 is above 13",
     [](Containers& c) { return c.tutorial.Step == 13; }},
    {"NegativeTutorialCheckouts", [](Containers& c) { c.tutorial.Checkouts = -1; }, "Tutorial.Checkouts",
     [](Containers& c) { return c.tutorial.Checkouts == 0; }},
    {"NegativeObjectiveStep", [](Containers& c) { c.objective.Step = -2; }, "Objective.Step",
     [](Containers& c) { return c.objective.Step == 0; }},
    {"NegativeObjectiveCounter", [](Containers& c) { c.objective.CardPacksOpened = -1; },
     "Objective.CardPacksOpened", [](Containers& c) { return c.objective.CardPacksOpened == 0; }},

    // Prices.
    {"PriceOfUnknownProduct", [](Containers& c) { (*c.price.PlayerProductPriceList)[0]->productID = 4; },
     "Price.PlayerProductPriceList[0]: productID 4 is not in the catalog; dropped",
     [](Containers& c) { return c.price.PlayerProductPriceList->size() == 2; }},
    {"PriceOfNoRarity",
     [](Containers& c) { (*c.price.PlayerProductPriceList)[2]->rarity = static_cast<CardRarity>(15); },
     "Price.PlayerProductPriceList[2]: rarity 15",
     [](Containers& c) { return c.price.PlayerProductPriceList->size() == 2; }},
    {"PriceNaN", [](Containers& c) { (*c.price.PlayerProductPriceList)[1]->price = kNaN; },
     "Price.PlayerProductPriceList[1]: price nan",
     [](Containers& c) { return c.price.PlayerProductPriceList->size() == 2; }},
    {"NegativePrice", [](Containers& c) { (*c.price.PlayerProductPriceList)[1]->price = -1.0f; },
     "Price.PlayerProductPriceList[1]: price -1",
     [](Containers& c) { return c.price.PlayerProductPriceList->size() == 2; }},
    {"RepeatedPrice",
     [](Containers& c) {
         // Same product and same rarity as entry 0, so it is a repeat. Product 3 has two prices in
         // the sound store without a report, as they differ in rarity.
         c.price.PlayerProductPriceList->push_back(
             std::make_shared<ProductPrice>(1, 7.0f, CardRarity::Basic));
     },
     "Price.PlayerProductPriceList[3]: repeats the price of product 1",
     [](Containers& c) {
         // The first price wins and the later one is dropped, unlike repeated cards, whose
         // quantities are added. Exact comparison works because the 4.99f is stored and never
         // recalculated.
         return c.price.PlayerProductPriceList->size() == 3 &&
                (*c.price.PlayerProductPriceList)[0]->price == 4.99f;
     }},
    {"EventFeeNaN", [](Containers& c) { c.price.PlayerEventFee = kNaN; }, "Price.PlayerEventFee: nan",
     [](Containers& c) { return c.price.PlayerEventFee == 0.0f; }},
    {"EventFeeAboveTheMaximum", [](Containers& c) { c.price.PlayerEventFee = 250.0f; },
     "Price.PlayerEventFee: 250", [](Containers& c) { return c.price.PlayerEventFee == 100.0f; }},

    // Settings.
    {"SensitivityZero", [](Containers& c) { c.settings.Sensitivity = 0.0f; }, "Settings.Sensitivity: 0",
     [](Containers& c) { return c.settings.Sensitivity == 0.25f; }},
    {"SensitivityNaN", [](Containers& c) { c.settings.Sensitivity = kNaN; }, "Settings.Sensitivity: nan",
     [](Containers& c) { return c.settings.Sensitivity == 0.25f; }},
    {"SensitivityTooHigh", [](Containers& c) { c.settings.Sensitivity = 10.5f; },
     "Settings.Sensitivity: 10.5", [](Containers& c) { return c.settings.Sensitivity == 0.25f; }},
    {"MouseSensitivityZero", [](Containers& c) { c.settings.MouseSensitivity = 0.0f; },
     "Settings.MouseSensitivity: 0", [](Containers& c) { return c.settings.MouseSensitivity == 0.15f; }},
    {"MouseSensitivityInfinite", [](Containers& c) { c.settings.MouseSensitivity = kInf; },
     "Settings.MouseSensitivity: inf", [](Containers& c) { return c.settings.MouseSensitivity == 0.15f; }},
    {"MouseSensitivityTooHigh", [](Containers& c) { c.settings.MouseSensitivity = 5.5f; },
     "Settings.MouseSensitivity: 5.5", [](Containers& c) { return c.settings.MouseSensitivity == 0.15f; }},
    {"GraphicQualityBeyondUltra", [](Containers& c) { c.settings.GraphicQuality = 4; },
     "Settings.GraphicQuality: 4 is outside 0..3; set to 2",
     [](Containers& c) { return c.settings.GraphicQuality == 2; }},
    {"FrameRateOfNoKind", [](Containers& c) { c.settings.TargetFrameRate = -1; }, "Settings.TargetFrameRate",
     [](Containers& c) { return c.settings.TargetFrameRate == 1; }},
    {"ResolutionOfNoKind", [](Containers& c) { c.settings.ScreenResolution = 9; },
     "Settings.ScreenResolution", [](Containers& c) { return c.settings.ScreenResolution == 2; }},
};

// Runs the parameterised test once per row of kCases. Without the name function GoogleTest would
// number the cases, and inserting a row would shift the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(SaveDamage, SaveRepairTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RepairCase>& info) {
                             // The row's name becomes the last part of the test name, as in
                             // SaveDamage/SaveRepairTest.BoundsOrDropsAndReportsOnce/MoneyNaN.
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace qm
