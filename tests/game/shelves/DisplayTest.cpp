/*
 * Covers the tie between displays and the save: which displays a manager records, how a record
 * follows its display, and how a restart rebuilds slots and items from it. Tests either build
 * their own manager through BuildManager, to choose between a new and a saved store, or use the
 * scene's one with a placed display. Records are compared as shared pointers, because display,
 * slot, manager and save must hold the same object and not equal copies.
 */
#include "game/shelves/Display.hpp"

#include "game/shelves/DisplayTesting.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/store/GridLayout.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/visual/ShelfLevels.hpp"
#include "platform/visual/WorldText.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace qm {
namespace {

using test::DisplayFixture;
using test::kFizzy;
using test::kSettle;
using test::kSnack;

// Asks the save controller again at each call, so after a restart it gives the list in use then.
SharedList<std::shared_ptr<DisplayData>> SavedDisplays() {
    return SaveController::Instance()->Progression.DisplayDataList;
}

class DisplayTest : public DisplayFixture {
protected:
    void Restart() {
        game.Restart();
        // The restarted scene needs the display system put in place again before a test can use
        // Manager.
        SetUp();
    }
};

TEST_F(DisplayTest, ANewStoreSavesItsDefaultDisplaysWithTheSlotsOwnRecords) {
    Display& display = SpawnDisplay();
    DisplayManager& manager = BuildManager({&display}, true);
    ASSERT_EQ(SavedDisplays()->size(), 1u);
    const std::shared_ptr<DisplayData>& record = SavedDisplays()->front();
    EXPECT_EQ(record, display.GetDisplayData());
    EXPECT_EQ(manager.DisplayDataList(), SavedDisplays()) << "the manager's list is the save's";
    EXPECT_EQ(record->furnitureID, test::kOakShelfID);
    EXPECT_FALSE(record->isThrown);
    ASSERT_EQ(record->displayProductQuantityList.size(), display.DisplaySlotArray().size());
    // Slot 1 is filled below, so the display must have at least two.
    ASSERT_GT(display.DisplaySlotArray().size(), 1u);
    for (std::size_t k = 0; k < display.DisplaySlotArray().size(); ++k) {
        EXPECT_EQ(record->displayProductQuantityList[k],
                  display.DisplaySlotArray()[k]->GetDisplayProductQuantity());
    }
    Fill(*display.DisplaySlotArray()[1], kSnack, 2);
    // The count is read through the save's record although only the slot was filled, which works
    // because both hold one record.
    EXPECT_EQ(record->displayProductQuantityList[1]->Quantity(), 2);
}

// The window draws a shelf's boards at ShelfLevels' heights; a slot anywhere else would show its
// products floating over a board or sunk into one.
TEST_F(DisplayTest, EveryShelfPutsItsSlotsOnTheBoardsTheWindowDraws) {
    int shelves = 0;
    for (const FurnitureSO& so : test::RealCatalog().furnitureList) {
        if (so.furnitureType != FurnitureType::Shelf) {
            continue;
        }
        ++shelves;
        // The count was raised first, so shelves stand at x = 5, 7, 9 and so on, two metres apart.
        Display& display = SpawnDisplay(so.ID, {3.0f + static_cast<float>(shelves) * 2.0f, 0.0f, 3.0f});
        const std::vector<float> boards = ShelfLevels::BoardTops(so.size.y);
        // Slots side by side on one board count once, provided their heights are exactly equal
        // floats. The size check below then shows whether a board was left without a slot.
        std::set<float> levelsUsed;
        for (DisplaySlot* slot : display.DisplaySlotArray()) {
            const float y = slot->Object().GetTransform().LocalPosition().y;
            const bool onABoard = std::any_of(boards.begin(), boards.end(),
                                              [y](float top) { return std::abs(top - y) < 1e-4f; });
            EXPECT_TRUE(onABoard) << so.furniture << ": a slot at " << y << " m stands on no board";
            levelsUsed.insert(y);
        }
        EXPECT_EQ(levelsUsed.size(), boards.size()) << so.furniture << ": a drawn board holds no slot";
    }
    // Keeps the test from passing without having checked a single shelf.
    EXPECT_GT(shelves, 0);
}

// A scene that keeps no save (a tool, a test bench) still has a store to show: its displays
// stand and serve, listed by the manager alone, and no save is touched.
TEST_F(DisplayTest, AManagerWithoutASaveListsTheScenesDisplaysItself) {
    Display& display = SpawnDisplay();
    // Noted beforehand so that the later check shows the save's list did not grow.
    const std::size_t saved = SavedDisplays()->size();
    auto& manager = game.GetScene()
                        .CreateObject("DisplayManager")
                        .AddComponent<DisplayManager>(std::vector<Display*>{&display}, nullptr);
    game.Frame();
    ASSERT_EQ(manager.DisplayDataList()->size(), 1u);
    EXPECT_EQ(manager.DisplayDataList()->front(), display.GetDisplayData());
    EXPECT_NE(manager.DisplayDataList(), SavedDisplays());
    EXPECT_EQ(SavedDisplays()->size(), saved);
    EXPECT_TRUE(display.Object().ActiveSelf());
    Fill(*display.DisplaySlotArray()[0], kSnack, 2);
    EXPECT_EQ(manager.GetDisplaySlotFromProductID(kSnack), display.DisplaySlotArray()[0]);
}

TEST_F(DisplayTest, ASavedStoreDiscardsTheScenesOwnDisplays) {
    Display& standing = SpawnDisplay();
    // With newStore false the save decides what stands in the store. Its list is empty here, so
    // the scene's own display is switched off and not recorded.
    BuildManager({&standing}, false);
    EXPECT_FALSE(standing.Object().ActiveSelf());
    EXPECT_TRUE(SavedDisplays()->empty());
}

TEST_F(DisplayTest, TheSavedPoseFollowsTheDisplayEachPhysicsStep) {
    Display& display = PlacedDisplay();
    const glm::vec3 moved{4.5f, 0.0f, 2.0f};
    display.GetTransform().SetPosition(moved);
    // The pose is read from the record only after a frame, which gives the display its chance to
    // write it.
    game.Frame();
    EXPECT_LT(glm::length(display.GetDisplayData()->pos - moved), 1e-4f);
}

TEST_F(DisplayTest, ASavedStoreRebuildsEachSlotsItemsAtTheirPlaces) {
    Display& display = PlacedDisplay();
    DisplaySlot& slot = *display.DisplaySlotArray()[2];
    Fill(slot, kFizzy, 3);
    slot.RemoveProductAtIndex(1); // a gap the player left
    game.RunFor(kSettle);

    Restart();
    // Manager and slot are looked up again, since the earlier references belong to the scene
    // before the restart.
    DisplayManager& manager = Manager();
    ASSERT_EQ(SavedDisplays()->size(), 1u);
    DisplaySlot* restored = manager.GetDisplaySlotFromProductID(kFizzy);
    ASSERT_NE(restored, nullptr);
    // Index 2 is the slot filled before the restart, so the items must return to that slot and
    // share its saved record.
    EXPECT_EQ(restored->GetDisplayProductQuantity(), SavedDisplays()->front()->displayProductQuantityList[2]);
    EXPECT_EQ(restored->GetProductCount(), 2);
    const GridLayout& grid = test::ProductWithID(kFizzy).gridLayoutInDisplay;
    const std::vector<Product*>& items = restored->ProductArray();
    ASSERT_EQ(items.size(), static_cast<std::size_t>(grid.productCount));
    // Items return to their saved places and are not packed together: places 0 and 2 are filled
    // and the gap at 1 stays.
    EXPECT_EQ(items[1], nullptr);
    for (const int place : {0, 2}) {
        const Product* item = items[static_cast<std::size_t>(place)];
        ASSERT_NE(item, nullptr) << "place " << place;
        EXPECT_TRUE(item->Object().ActiveInHierarchy());
        EXPECT_LT(glm::length(item->GetTransform().LocalPosition() - grid.GetPositionFromIndex(place)),
                  1e-4f);
    }
    EXPECT_EQ(restored->GetPriceTag()->CountText().Text(), "2");
    EXPECT_TRUE(restored->GetPriceTag()->ProductInfoShown());
}

TEST_F(DisplayTest, ADiscardedDisplayLeavesTheSaveAndGivesItsItemsBack) {
    Display& display = PlacedDisplay();
    DisplayManager& manager = Manager();
    DisplaySlot& slot = *display.DisplaySlotArray().front();
    Fill(slot, kSnack, 2);
    // Fetched before Discard, because the slot gives up its items and resets its product to -1
    // there.
    Product* item = slot.GetActualProduct();
    display.GetFurniture()->Discard();
    EXPECT_TRUE(SavedDisplays()->empty());
    EXPECT_FALSE(item->Object().ActiveSelf());
    EXPECT_EQ(slot.GetDisplayProductQuantity()->productID, -1);
    EXPECT_FALSE(manager.GetAvailableProductList().has_value());
}

} // namespace
} // namespace qm
