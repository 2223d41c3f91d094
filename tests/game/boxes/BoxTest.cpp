/*
 * Takes boxes through delivery, opening, closing, emptying, pick-up, discard and a restart of the
 * game, comparing three views of them: the item objects in the scene, the box's own count, and the
 * saved BoxData record. A full box keeps its count while closed, but item objects are there only
 * from opening until the lid has finished closing. Lid movements and item flights advance as the
 * test runs frames, so a test either waits kSettle for them to end or runs a single frame to catch
 * them midway.
 */
#include "game/boxes/Box.hpp"

#include "game/boxes/BoxTesting.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/BoxSO.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <vector>

namespace qm {
namespace {

using test::DeliverBox;
using test::EnsureBoxSystem;
using test::kSettle;
using test::ProductWithID;
using test::SavedLooseBoxes;
using test::TestScene;

// Frostbite: 12 to a 20x20x10 box. Tidewater packs: 10 to a 20x20x10 box.
constexpr int kFrostbite = 8;
constexpr int kTidewaterPack = 1;
constexpr BoxSize kSize = BoxSize::_20x20x10;

// Counts what is really parented under the box, independently of ProductList, so items left behind
// or made twice show up.
int ItemsUnder(const Box& box) {
    std::vector<Product*> items;
    box.Object().GetComponentsInChildren(items);
    return static_cast<int>(items.size());
}

float Distance(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b);
}

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureBoxSystem(game); }
    // Box references taken before this call are not used after it; tests fetch the boxes again
    // through LooseBoxes.
    void Restart() {
        game.Restart();
        EnsureBoxSystem(game);
    }
    Scene& GetScene() { return game.GetScene(); }
    const std::vector<Box*>& LooseBoxes() const { return BoxManager::Instance()->GetBoxList(); }
    // Waits out the lid, because a Close during the opening is ignored. A productID of -1 gives an
    // open box with no product.
    Box& OpenedBox(BoxSize size, int productID) {
        Box& box = DeliverBox(size, productID);
        box.Open();
        game.RunFor(kSettle);
        return box;
    }

    TestScene game;
};

TEST_F(BoxTest, ADeliveredFullBoxHasNoItemObjectsUntilItIsOpened) {
    Box& box = DeliverBox(kSize, kFrostbite);
    game.RunFor(kSettle);
    EXPECT_EQ(box.GetProductCount(), 12);
    EXPECT_TRUE(box.IsFull());
    EXPECT_EQ(ItemsUnder(box), 0);
    ASSERT_EQ(SavedLooseBoxes()->size(), 1u);
    EXPECT_EQ(SavedLooseBoxes()->front(), box.GetBoxData()) << "the saved record is the box's own";

    // No frame runs between Open and the checks: the items must be in place as soon as the call
    // returns.
    box.Open();
    ASSERT_EQ(box.ProductList().size(), 12u);
    EXPECT_EQ(ItemsUnder(box), 12);
    const GridLayout& layout = *ProductWithID(kFrostbite).GridLayoutInBox(kSize);
    // The order matters too: item k of the list has to sit at grid position k.
    for (int k = 0; k < 12; ++k) {
        const Product& item = *box.ProductList()[static_cast<std::size_t>(k)];
        EXPECT_EQ(item.GetProductSO()->ID, kFrostbite);
        EXPECT_EQ(item.GetTransform().Parent(), &box.ProductArea());
        EXPECT_LT(Distance(item.GetTransform().LocalPosition(), layout.GetPositionFromIndex(k)), 1e-5f) << k;
        EXPECT_FALSE(item.Outlined());
        EXPECT_FALSE(item.Object().GetComponent<BoxCollider>()->Enabled()) << "the box is the items' shell";
    }
}

TEST_F(BoxTest, ACloseRequestWhileTheLidIsOpeningIsIgnored) {
    Box& box = DeliverBox(kSize, kFrostbite);
    box.Open();
    // One frame leaves the lid partway, which is the state in which Close must be refused.
    game.Frame();
    box.Close();
    EXPECT_TRUE(box.IsOpen());
    game.RunFor(kSettle);
    EXPECT_FALSE(box.InAnimation());
    box.Open();
    EXPECT_EQ(ItemsUnder(box), 12) << "opening an open box makes no second set of items";
    // The flaps swing out over the walls, clear of the contents.
    const float leftWall = box.GetTransform().Position().x - box.GetBoxSO().size.x * 0.5f;
    // The same flap is measured twice: its centre lies beyond the left wall when open and back
    // inside once closed.
    const auto* leftFlap = GetScene().Find("Left")->GetComponent<MeshRenderer>();
    EXPECT_LT(leftFlap->WorldCentre().x, leftWall);

    // IsOpen turns false at once, while the items go only when the lid has finished.
    box.Close();
    EXPECT_FALSE(box.IsOpen());
    game.Frame();
    EXPECT_EQ(ItemsUnder(box), 12) << "the items stay in view while the lid closes";
    game.RunFor(kSettle);
    EXPECT_EQ(ItemsUnder(box), 0);
    EXPECT_EQ(box.GetProductCount(), 12);
    EXPECT_GT(leftFlap->WorldCentre().x, leftWall);
}

TEST_F(BoxTest, TakingOutTheLastItemFreesTheBoxForAnotherProduct) {
    Box& box = OpenedBox(kSize, kFrostbite);
    // RemoveProduct returns null once the box is empty, which ends the loop. An item taken out has
    // its collider on again and goes back to the pool.
    while (Product* item = box.RemoveProduct()) {
        EXPECT_TRUE(item->Object().GetComponent<BoxCollider>()->Enabled());
        GetScene().Pool().Give(item->Object());
    }
    // -1 marks a box bound to no product; only then can the packs below take it over.
    EXPECT_EQ(box.GetBoxData()->productID, -1);
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_FALSE(box.IsFull());
    EXPECT_EQ(box.RemoveProduct(), nullptr);

    // Stands away from the box, so the packs have a distance to fly and their positions are
    // checked only after kSettle.
    GameObject& shelf = GetScene().CreateObject("Shelf");
    shelf.GetTransform().SetPosition({2.0f, 1.2f, 6.0f});
    const ProductSO& packs = ProductWithID(kTidewaterPack);
    for (int k = 0; k < 10; ++k) {
        // Checked before each add: the box may not report full with 0 to 9 packs inside, only
        // after the tenth.
        EXPECT_FALSE(box.IsFull()) << k;
        box.AddProduct(*TakeProductItem(GetScene(), packs, shelf.GetTransform()));
    }
    EXPECT_EQ(box.GetBoxData()->productID, kTidewaterPack);
    EXPECT_TRUE(box.IsFull());
    game.RunFor(kSettle);
    const GridLayout& layout = *packs.GridLayoutInBox(kSize);
    const Product& first = *box.GetActualProduct();
    EXPECT_EQ(first.GetTransform().Parent(), &box.ProductArea());
    EXPECT_LT(Distance(first.GetTransform().LocalPosition(), layout.GetPositionFromIndex(0)), 1e-4f);
    EXPECT_NEAR(first.GetTransform().LocalScale().x, layout.scaleMultiplier, 1e-5f);
}

// Until it is picked up, a gift box is in neither the saved records nor the manager's list. The
// drop and second pick-up show that it is not added twice.
TEST_F(BoxTest, AGiftBoxJoinsTheSavedBoxesOnItsFirstPickUpOnly) {
    Box* box = BoxGenerator::Instance()->SpawnBox(kSize);
    box->Setup(&ProductWithID(kFrostbite), true);
    EXPECT_TRUE(box->GiftBox());
    EXPECT_TRUE(SavedLooseBoxes()->empty());
    EXPECT_TRUE(LooseBoxes().empty());

    EXPECT_TRUE(box->Interact(InteractType::Tap));
    EXPECT_FALSE(box->GiftBox());
    EXPECT_TRUE(box->IsPicked());
    EXPECT_EQ(HoldController::Instance()->HeldObject(), &box->Object());
    HoldController::Instance()->DropItem();
    EXPECT_TRUE(box->Interact(InteractType::Tap));
    EXPECT_EQ(SavedLooseBoxes()->size(), 1u);
    EXPECT_EQ(LooseBoxes().size(), 1u);
}

TEST_F(BoxTest, SavedBoxesComeBackOpenOrClosedWithTheirContents) {
    Box& open = OpenedBox(kSize, kFrostbite);
    // Takes 7 of 12 items out, so 5 must come back after the restart.
    for (int k = 0; k < 7; ++k) {
        GetScene().Pool().Give(open.RemoveProduct()->Object());
    }
    DeliverBox(BoxSize::_15x15x15, kTidewaterPack);
    game.RunFor(kSettle);

    Restart();
    ASSERT_EQ(LooseBoxes().size(), 2u);
    Box& reopened = *LooseBoxes()[0];
    // Compares pointers: the rebuilt box has to share the saved record, or later changes would
    // miss the save.
    EXPECT_EQ(reopened.GetBoxData(), SavedLooseBoxes()->at(0));
    EXPECT_TRUE(reopened.IsOpen());
    EXPECT_EQ(reopened.GetProductCount(), 5);
    EXPECT_EQ(ItemsUnder(reopened), 5);
    Box& closed = *LooseBoxes()[1];
    EXPECT_EQ(closed.GetBoxSize(), BoxSize::_15x15x15);
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_EQ(closed.GetProductCount(), 16);
    EXPECT_EQ(ItemsUnder(closed), 0);
}

struct LostBoxCase {
    float savedY;
    bool backAtDelivery;
};

class BoxLostTest : public BoxTest, public ::testing::WithParamInterface<LostBoxCase> {};

TEST_P(BoxLostTest, ABoxSavedBelowTheWorldComesBackAtTheDeliveryPoint) {
    Box& box = DeliverBox(kSize, kFrostbite);
    game.RunFor(0.1f);
    const glm::vec3 fallen{3.0f, GetParam().savedY, 2.0f};
    box.GetTransform().SetPosition(fallen);
    game.RunFor(0.1f);
    // Only an upper bound, as the box keeps falling while the record catches up.
    EXPECT_LT(box.GetBoxData()->pos.y, fallen.y + 1e-3f) << "the record follows the box";

    Restart();
    ASSERT_EQ(LooseBoxes().size(), 1u);
    const glm::vec3 at = LooseBoxes()[0]->GetTransform().Position();
    if (GetParam().backAtDelivery) {
        EXPECT_LT(Distance(at, test::RealLayout().points.deliveryPoint), 1e-4f);
    } else {
        EXPECT_NEAR(at.x, fallen.x, 1e-3f);
        EXPECT_LT(at.y, fallen.y + 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Box, BoxLostTest,
                         ::testing::Values(LostBoxCase{-30.0f, true}, LostBoxCase{-9.5f, false}));

TEST_F(BoxTest, ADeliveredBoxFallsOntoTheFloorAndItsRecordFollows) {
    Box& box = DeliverBox(kSize, kFrostbite);
    game.RunFor(3.0f);
    const glm::vec3 at = box.GetTransform().Position();
    // The position is the box's centre, so at rest on a floor at height 0 it is half the box's
    // height.
    EXPECT_NEAR(at.y, box.GetBoxSO().size.y * 0.5f, 0.01f);
    EXPECT_LT(Distance(box.GetBoxData()->pos, at), 0.01f);
}

TEST_F(BoxTest, DiscardingAnOpenBoxReturnsItsItemsAndLeavesNoRecord) {
    Box& box = OpenedBox(kSize, kFrostbite);
    // Taken while the 12 items are out of the pool, so the discard must raise it by exactly 12 and
    // a second discard by nothing.
    const std::size_t idleItems = GetScene().Pool().IdleCount("Product");
    box.Discard();
    EXPECT_TRUE(SavedLooseBoxes()->empty());
    EXPECT_TRUE(LooseBoxes().empty());
    EXPECT_EQ(GetScene().Pool().IdleCount("Product"), idleItems + 12);
    EXPECT_FALSE(box.Object().ActiveSelf());
    EXPECT_EQ(box.GetProductCount(), 0);
    box.Discard();
    EXPECT_EQ(GetScene().Pool().IdleCount("Product"), idleItems + 12);
}

TEST_F(BoxTest, ABoxThrownAwayWhileItsLidClosesIsNotTouchedAfterItsReuse) {
    Box& box = OpenedBox(kSize, kFrostbite);
    box.Close();
    game.Frame();
    box.Discard();
    EXPECT_EQ(ItemsUnder(box), 0);

    Box& reused = DeliverBox(kSize, kTidewaterPack);
    // The test proves something only if the pool hands back the same object. A closing step left
    // over from its earlier use could then shut the lid or clear the 10 new packs.
    ASSERT_EQ(&reused, &box);
    EXPECT_FALSE(reused.IsOpen());
    reused.Open();
    game.RunFor(kSettle);
    EXPECT_TRUE(reused.IsOpen());
    EXPECT_FALSE(reused.InAnimation());
    EXPECT_EQ(reused.ProductList().size(), 10u);
    EXPECT_EQ(ItemsUnder(reused), 10);
}

TEST_F(BoxTest, AnItemReturnedMidFlightIsNotMovedAfterItsReuse) {
    Box& box = OpenedBox(kSize, -1);
    GameObject& shelf = GetScene().CreateObject("Shelf");
    const ProductSO& packs = ProductWithID(kTidewaterPack);
    Product* pack = TakeProductItem(GetScene(), packs, shelf.GetTransform());
    box.AddProduct(*pack);
    // One frame starts the flight into the box, so the discard catches the pack on its way.
    game.Frame();
    box.Discard();

    Product* again = TakeProductItem(GetScene(), packs, shelf.GetTransform());
    ASSERT_EQ(again, pack);
    // A flight still running from before would pull the pack off this spot during the wait.
    again->GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    game.RunFor(kSettle);
    EXPECT_LT(Distance(again->GetTransform().LocalPosition(), {0.5f, 0.0f, 0.0f}), 1e-6f);
}

} // namespace
} // namespace qm
