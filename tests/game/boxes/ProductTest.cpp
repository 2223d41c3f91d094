/*
 * Puts product items through the scene's object pool, the outline highlight and the player's hand.
 * The tests get items through the fixture's Take, and some give them back to the pool, whose reuse
 * of objects is what the freshness test depends on. The hold test taps items and then reads the
 * result from the HoldController singleton, so the hand has to be emptied between its two parts.
 */
#include "game/shelves/Product.hpp"

#include "game/boxes/BoxTesting.hpp"
#include "game/core/Layers.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/CatalogLoader.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {
namespace {

using test::EnsureBoxSystem;
using test::kSettle;
using test::ProductWithID;
using test::TestScene;

constexpr int kTidewaterPackID = 1; // five to a hand
constexpr int kFrostbiteID = 8;     // held alone

class ProductTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureBoxSystem(game);
        shelf = &game.GetScene().CreateObject("Shelf").GetTransform();
    }
    Product& Take(const ProductSO& product) {
        Product* item = TakeProductItem(game.GetScene(), product, *shelf);
        EXPECT_NE(item, nullptr) << product.product;
        return *item;
    }

    TestScene game;
    Transform* shelf = nullptr;
};

TEST_F(ProductTest, EveryProductOfTheCatalogComesFromThePoolLookingLikeItself) {
    for (const ProductSO& product : test::RealCatalog().productList) {
        Product& item = Take(product);
        // Compared by address, so the item must point at the catalog's own record; the loop takes
        // products by reference for the same reason.
        EXPECT_EQ(item.GetProductSO(), &product);
        EXPECT_EQ(item.Object().Layer(), Layers::Product);
        const auto* look = item.Object().GetComponent<MeshRenderer>();
        EXPECT_EQ(look->Size(), product.size) << product.ID;
        EXPECT_EQ(look->Color(), glm::vec4(product.color, 1.0f)) << product.ID;
        EXPECT_EQ(item.IsCardPack(), product.packType.has_value()) << product.ID;
        EXPECT_EQ(item.IsCard(), product.cardID != -1) << product.ID;
        EXPECT_EQ(item.IsBundleBox(), product.ID == CatalogLoader::kBundleProductID) << product.ID;
        EXPECT_EQ(item.HoldCount(), product.holdCount) << product.ID;
        // Giving the item back lets the pool serve the next product from the same object, so a
        // size or colour left over from this one would show as a mismatch.
        game.GetScene().Pool().Give(item.Object());
    }
}

TEST_F(ProductTest, TheHighlightIsGreenUnlessAColourIsGiven) {
    Product& item = Take(ProductWithID(kFrostbiteID));
    const auto* look = item.Object().GetComponent<MeshRenderer>();
    item.StartInteraction();
    EXPECT_TRUE(look->Outlined());
    EXPECT_EQ(look->OutlineColor(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    // Called again without a stop in between: the new colour must replace the green on an outline
    // that is already showing.
    item.StartInteraction({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(look->OutlineColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    item.StopInteraction();
    EXPECT_FALSE(look->Outlined());
}

TEST_F(ProductTest, AnItemTakenFromThePoolAgainIsFresh) {
    Product& item = Take(ProductWithID(kTidewaterPackID));
    item.Open();
    item.StartInteraction();
    item.SetCustomerPurchasePrice(4.5f);
    item.GetTransform().SetLocalScale(glm::vec3(0.5f));
    game.GetScene().Pool().Give(item.Object());

    Product& again = Take(ProductWithID(kTidewaterPackID));
    // The checks below prove a reset only if the pool handed back the very object dirtied above; a
    // newly built one would pass them anyway.
    ASSERT_EQ(&again, &item);
    EXPECT_FALSE(again.Opened());
    EXPECT_FALSE(again.Outlined());
    EXPECT_EQ(again.CustomerPurchasePrice(), 0.0f);
    EXPECT_EQ(again.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ProductTest, AnItemHeldAloneIsPickedUpAndStackableOnesLineUpInTheHand) {
    Product& bottle = Take(ProductWithID(kFrostbiteID));
    EXPECT_TRUE(bottle.Interact(InteractType::Tap));
    EXPECT_EQ(HoldController::Instance()->HeldObject(), &bottle.Object());
    // The hand is emptied before the packs are tapped, so the null held object at the end cannot
    // be confused with the bottle.
    HoldController::Instance()->DropItem();
    game.GetScene().Pool().Give(bottle.Object());

    std::vector<Product*> packs;
    for (int k = 0; k < 3; ++k) {
        packs.push_back(&Take(ProductWithID(kTidewaterPackID)));
        EXPECT_TRUE(packs.back()->Interact(InteractType::Tap));
    }
    game.RunFor(kSettle);
    const Product& third = *packs[2];
    // Pack k lies k hold offsets beyond the position offset, so the third, k = 2, has two. The
    // position is local to the holder, the parent checked next.
    const glm::vec3 expected = third.PositionOffset() + third.HoldOffset() * 2.0f;
    EXPECT_EQ(third.GetTransform().Parent(), HoldController::Instance()->GetSettings().holderTransform);
    EXPECT_LT(glm::length(third.GetTransform().LocalPosition() - expected), 1e-5f);
    EXPECT_EQ(HoldController::Instance()->HeldObject(), nullptr) << "a stack is not the held object";
}

} // namespace
} // namespace qm
