/*
 * Exercises a slot's stock: adding and removing items, the full and empty limits, and how the
 * slot's state decides what the manager's lookups return. The fixture places one display and keeps
 * pointers to it and to the manager, so a test changes a slot directly and then asks the manager
 * about it. The parameterized test at the end sets the restocker's lookup against the customer's
 * on the same slot.
 */
#include "game/shelves/DisplaySlot.hpp"

#include "game/shelves/DisplayTesting.hpp"
#include "game/store/GridLayout.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/physics/BoxCollider.hpp"

#include <optional>

namespace qm {
namespace {

using test::DisplayFixture;
using test::kFizzy;
using test::kGlassDisplayID;
using test::kOakShelfID;
using test::kSettle;
using test::kShelfPlaces;
using test::kSnack;

class DisplaySlotTest : public DisplayFixture {
protected:
    void SetUp() override {
        // The base set-up must run first, since PlacedDisplay and Manager both need the display
        // system it puts in the scene.
        DisplayFixture::SetUp();
        display = &PlacedDisplay();
        manager = &Manager();
    }
    DisplaySlot& Slot(int k = 0) { return *display->DisplaySlotArray()[static_cast<std::size_t>(k)]; }

    Display* display = nullptr;
    DisplayManager* manager = nullptr;
};

TEST_F(DisplaySlotTest, ItemsFlyToTheirGridPlacesAndFillTheLowestFreePlace) {
    DisplaySlot& slot = Slot();
    std::vector<Product*> items;
    for (int k = 0; k < 3; ++k) {
        items.push_back(&Item(kSnack));
        // With true the item travels to its place instead of being there at once, so positions are
        // compared only after kSettle has passed.
        slot.AddProduct(*items.back(), true);
    }
    game.RunFor(kSettle);
    const GridLayout& grid = test::ProductWithID(kSnack).gridLayoutInDisplay;
    for (int k = 0; k < 3; ++k) {
        const glm::vec3 local = items[static_cast<std::size_t>(k)]->GetTransform().LocalPosition();
        EXPECT_LT(glm::length(local - grid.GetPositionFromIndex(k)), 1e-4f) << "place " << k;
        // Grid positions are local to the product area, so the comparison above means something
        // only if that area is the item's parent.
        EXPECT_EQ(&items[static_cast<std::size_t>(k)]->GetTransform().Parent()->Owner(),
                  &slot.ProductAreaTransform().Owner());
    }
    EXPECT_TRUE(items[0]->Outlined());

    // The player takes the last one put down; the gap is filled first.
    EXPECT_EQ(slot.RemoveProduct(), items[2]);
    EXPECT_EQ(slot.RemoveProductAtIndex(0), items[0]);
    EXPECT_EQ(slot.GetProductCount(), 1);
    EXPECT_EQ(slot.RemoveProductAtIndex(0), nullptr) << "a free place gives nothing";
    slot.AddProduct(Item(kSnack), false);
    // Places 0 and 2 were emptied and only 1 was still taken. The new item goes into 0, so the
    // last occupied place stays 1 and place 2 is still free.
    EXPECT_EQ(slot.GetDisplayProductQuantity()->displayProductArray[0], 1);
    EXPECT_EQ(slot.GetLastOccupiedSlot(), 1);
}

TEST_F(DisplaySlotTest, FullAndEmptyFollowTheProductsGrid) {
    DisplaySlot& slot = Slot();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_FALSE(slot.IsFull()) << "a slot without a product is never full";
    EXPECT_EQ(slot.RemoveProduct(), nullptr);
    // Stops one short of the limit, at 31 of 32, so that the next single item is what turns the
    // slot full.
    Fill(slot, kSnack, kShelfPlaces - 1);
    EXPECT_FALSE(slot.IsFull());
    Fill(slot, kSnack, 1);
    EXPECT_TRUE(slot.IsFull());
    EXPECT_EQ(slot.GetFirstAvailableSlot(), -1);
    for (int k = 0; k < kShelfPlaces; ++k) {
        // Each of the 32 draws must yield an item, even when few are left, so a random pick may
        // not come back with a free place.
        ASSERT_NE(slot.RemoveRandomProduct(), nullptr);
    }
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.RemoveRandomProduct(), nullptr);
}

TEST_F(DisplaySlotTest, AnEmptiedSlotIsOfferedButNotFoundAndChangesProductOnTheNextItem) {
    DisplaySlot& slot = Slot();
    Fill(slot, kSnack, 1);
    ASSERT_EQ(manager->GetDisplaySlotFromProductID(kSnack), &slot);
    slot.RemoveProduct();
    // The emptied slot remembers its product: the snack is still listed, but the lookup by product
    // wants a slot with stock and finds none.
    EXPECT_EQ(manager->GetAvailableProductList(), std::optional<std::vector<int>>(std::vector<int>{kSnack}));
    EXPECT_EQ(manager->GetDisplaySlotFromProductID(kSnack), nullptr);

    Fill(slot, kFizzy, 1);
    EXPECT_EQ(manager->GetAvailableProductList(), std::optional<std::vector<int>>(std::vector<int>{kFizzy}));
    EXPECT_EQ(manager->GetDisplaySlotFromProductID(kFizzy), &slot);
    // The next product brings its own grid, so both the saved array and the item array must be
    // resized, here from the snack's 32 places to 36.
    const auto places =
        static_cast<std::size_t>(test::ProductWithID(kFizzy).gridLayoutInDisplay.productCount);
    EXPECT_EQ(slot.GetDisplayProductQuantity()->displayProductArray.size(), places);
    EXPECT_EQ(slot.ProductArray().size(), places);
}

TEST_F(DisplaySlotTest, ALooseDisplayIsOfferedToNobodyAndKeepsItsItems) {
    DisplaySlot& slot = Slot();
    Fill(slot, kSnack, 4);
    Furniture& piece = *display->GetFurniture();
    // Turning the colliders off marks the display as thrown and hides its slots from both lookups,
    // while the items stay where they are.
    piece.DisableColliders();
    EXPECT_FALSE(manager->GetAvailableProductList().has_value());
    EXPECT_EQ(manager->GetDisplaySlotFromProductIDNotMarkedForStocking(kSnack), nullptr);
    EXPECT_TRUE(display->GetDisplayData()->isThrown);
    piece.EnableColliders(false);
    EXPECT_EQ(manager->GetDisplaySlotFromProductID(kSnack), &slot);
    EXPECT_EQ(slot.GetProductCount(), 4);
    // Enabling the piece's colliders again must leave the slot's own box a trigger.
    EXPECT_TRUE(slot.Object().GetComponent<BoxCollider>()->IsTrigger());
}

struct RestockCase {
    const char* name;
    int furnitureID;
    int items;
    bool marked;
    bool offeredToRestocker;
};

class RestockLookupTest : public DisplayFixture, public ::testing::WithParamInterface<RestockCase> {};

TEST_P(RestockLookupTest, RestockersSkipGlassFullAndClaimedSlotsButCustomersDoNot) {
    const RestockCase& c = GetParam();
    Display& display = PlacedDisplay(c.furnitureID);
    DisplayManager& manager = Manager();
    DisplaySlot& slot = *display.DisplaySlotArray().front();
    Fill(slot, kSnack, c.items);
    slot.SetMarkedForStocking(c.marked);
    // Comparing with the slot's address turns the lookup into a yes or no: a null result counts as
    // not offered.
    EXPECT_EQ(manager.GetDisplaySlotFromProductIDNotMarkedForStocking(kSnack) == &slot, c.offeredToRestocker);
    EXPECT_EQ(manager.GetDisplaySlotFromProductID(kSnack), &slot);
}

INSTANTIATE_TEST_SUITE_P(Display, RestockLookupTest,
                         ::testing::Values(RestockCase{"ShelfPartlyFilled", kOakShelfID, 3, false, true},
                                           RestockCase{"ShelfFull", kOakShelfID, kShelfPlaces, false, false},
                                           RestockCase{"ShelfClaimed", kOakShelfID, 3, true, false},
                                           RestockCase{"GlassDisplay", kGlassDisplayID, 3, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
