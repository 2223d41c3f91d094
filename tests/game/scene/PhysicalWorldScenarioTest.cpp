/*
 * Plays two jobs with physical things through a running game: a box is picked up and thrown in the
 * bin, and a counter is lifted, turned, set down and looked up again after a restart. In both, the
 * player is placed in front of a thing, the interaction controller must name it as the target, and
 * only then is it tapped or held. The outcome is checked twice, on the object in the scene and on
 * its record in the save.
 */
#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/PlacingMode.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/InteractionController.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr float kEyeHeight = 1.6f;

// Drops the height, so that places are compared by where they lie on the floor.
glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}

// A player's afternoon in the store: boxes carried to the bin, a counter moved and kept.
class PhysicalWorldScenarioTest : public ::testing::Test {
protected:
    // Stands the player a little way from a thing and looks at it, as a player walks up to it.
    void WalkUpTo(glm::vec3 target, glm::vec3 from) {
        // Only the floor position of "from" counts, so callers may add an offset to a target at
        // any height. The short run afterwards gives the view time to find its target.
        game.Look(Flat(from) + glm::vec3(0.0f, kEyeHeight, 0.0f), target);
        game.RunFor(0.2f);
    }

    test::TestScene game;
};

TEST_F(PhysicalWorldScenarioTest, ABoxCarriedToTheBinAndThrownInIsGoneWithNoRecordLeft) {
    const ProductSO& product = IDManager::Instance()->ProductList().front();
    Box& box = *BoxGenerator::Instance()->SpawnBox(product.GridLayoutInBox().boxSize, {7.0f, 0.5f, 4.0f},
                                                   glm::quat(1, 0, 0, 0));
    box.Setup(&product, false);
    game.RunFor(1.0f); // it falls and settles on the floor
    // The box has its record before it is touched, so the empty list at the end shows a removal.
    ASSERT_EQ(SaveController::Instance()->Progression.BoxDataList->size(), 1u);

    WalkUpTo(box.GetTransform().Position(), box.GetTransform().Position() + glm::vec3(0.0f, 0.0f, 1.2f));
    ASSERT_EQ(InteractionController::Instance()->GetInteractableObject(), &box);
    game.TapCentre();
    ASSERT_EQ(HoldController::Instance()->HeldObject(), &box.Object());

    TrashBin& bin = *TrashBinManager::Instance()->GetAvailableTrashBin();
    const glm::vec3 binTop = bin.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
    WalkUpTo(binTop, binTop + glm::vec3(0.0f, 0.0f, -1.2f));
    game.RunFor(0.5f); // the box eases into the hands
    ASSERT_TRUE(HoldController::Instance()->ThrowItem(true, &bin.Object()));
    // The throw takes a while to land, so the toast is awaited as the sign that the bin took the
    // box.
    ASSERT_TRUE(game.RunUntil([&] { return game.LastToast() == "Item recycled"; }, 4.0f));
    game.RunFor(1.0f);
    // The object is switched off rather than destroyed, which is why the box can still be read
    // here.
    EXPECT_FALSE(box.Object().ActiveSelf());
    EXPECT_TRUE(SaveController::Instance()->Progression.BoxDataList->empty());
    EXPECT_TRUE(BoxManager::Instance()->GetBoxList().empty());
}

TEST_F(PhysicalWorldScenarioTest, ACounterLiftedTurnedAndPlacedStandsThereAfterARestart) {
    Furniture* counter = nullptr;
    for (Furniture* piece : FurnitureManager::Instance()->DefaultFurniture()) {
        if (piece->GetFurnitureData()->furnitureID == 11) {
            counter = piece;
        }
    }
    ASSERT_NE(counter, nullptr);
    const glm::vec3 at = counter->GetTransform().Position();
    WalkUpTo(at + glm::vec3(0.0f, 0.6f, 0.0f), at + glm::vec3(0.0f, 0.0f, -1.6f));
    ASSERT_EQ(InteractionController::Instance()->GetInteractableObject(), counter);
    // A counter is lifted by a long press, where the box above took a tap.
    game.HoldCentre(0.8f);
    ASSERT_TRUE(FurnitureInteraction::Instance()->InteractionEnabled());

    // Look down at free floor in the middle of the shop, turn the piece twice, set it down.
    const glm::vec3 spot{7.0f, 0.0f, 3.5f};
    WalkUpTo(spot, spot + glm::vec3(0.0f, 0.0f, 2.2f));
    FurnitureInteraction::Instance()->RotateFurniture();
    FurnitureInteraction::Instance()->RotateFurniture();
    game.RunFor(1.0f);
    ASSERT_TRUE(counter->GetPlacingMode()->CanBePlaced());
    FurnitureInteraction::Instance()->PlaceFurniture();
    game.RunFor(0.6f);
    EXPECT_FALSE(FurnitureInteraction::Instance()->InteractionEnabled());
    const glm::vec3 placed = counter->GetTransform().Position();
    // The spot is only where the player looks, so half a unit of leeway is given. The record is
    // later held to 0.01 of where the piece really came to stand.
    EXPECT_LT(glm::distance(Flat(placed), Flat(spot)), 0.5f);

    game.Restart();
    // The pointer belongs to the scene before the restart, so the piece is found again by its
    // furniture ID in the loaded records.
    bool found = false;
    for (const auto& record : *SaveController::Instance()->Progression.FurnitureDataList) {
        if (record->furnitureID == 11) {
            found = true;
            EXPECT_LT(glm::distance(record->pos, placed), 0.01f);
            EXPECT_FALSE(record->isThrown);
        }
    }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace qm
