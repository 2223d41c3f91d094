#pragma once

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/computer/ComputerTesting.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/ordering/OrderingTesting.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "support/TestCatalog.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm::test {

// One player from the computer to the shelf: the portal's screens, the hands that carry and
// empty boxes, and the eyes that look at what lies where the delivery left it.
class OrderToShelfFixture : public ComputerFixture {
protected:
    // Loose boxes in the world holding the product (an emptied box holds none; a racked one is the rack's).
    static std::vector<Box*> BoxesOf(int productID) {
        std::vector<Box*> found;
        for (Box* box : BoxManager::Instance()->GetBoxList()) {
            if (box->GetBoxData()->productID == productID) {
                found.push_back(box);
            }
        }
        return found;
    }

    // Walks up to the display standing at that floor point, from the room's side, and returns
    // the one seen there: a loaded store stands its displays anew from the save.
    Display& WalkUpToDisplayAt(glm::vec3 floor) {
        const glm::vec3 at = floor + glm::vec3(0.0f, 1.1f, 0.0f);
        const glm::vec3 fromRoom = glm::normalize(glm::vec3(6.0f, 1.1f, 4.5f) - at);
        game.Look(at + fromRoom * 1.0f + glm::vec3(0.0f, 0.5f, 0.0f), at);
        game.RunFor(0.2f);
        auto* piece = dynamic_cast<Furniture*>(InteractionController::Instance()->GetInteractableObject());
        Display* display = piece != nullptr ? piece->Object().GetComponent<Display>() : nullptr;
        if (display == nullptr) {
            throw std::runtime_error("no display in front");
        }
        return *display;
    }

    // The k-th shelf the store's layout stands.
    Display& WalkUpToShelf(std::size_t k) {
        std::vector<glm::vec3> shelves;
        for (const StoreLayout::DefaultFurniture& piece : RealLayout().defaultFurniture) {
            if (piece.display) {
                shelves.push_back(piece.pos);
            }
        }
        return WalkUpToDisplayAt(shelves.at(k));
    }

    // Walks up to a box of the product lying on the floor and taps it, then opens it.
    Box& PickUpBoxOf(int productID) {
        const std::vector<Box*> lying = BoxesOf(productID);
        if (lying.empty()) {
            throw std::runtime_error("no box of product " + std::to_string(productID));
        }
        const glm::vec3 at = lying.front()->GetTransform().Position();
        // From the open floor beside the delivery point, looking down at the pile.
        game.Look({at.x + 1.0f, kEye, at.z - 0.3f}, at);
        game.RunFor(0.2f);
        auto* looked = dynamic_cast<Box*>(InteractionController::Instance()->GetInteractableObject());
        if (looked == nullptr || looked->GetBoxData()->productID != productID) {
            throw std::runtime_error("no box of the product under the centre");
        }
        game.TapCentre();
        EXPECT_EQ(hands.Unit().HeldBox(), looked);
        EXPECT_TRUE(game.PressEnabled(hands.Ui().OpenButton()));
        game.RunFor(0.6f); // the lid opens, the box eases into the hands
        return *looked;
    }

    // Holds the place control over the aimed slot until the box is empty or a refusal stops it.
    void PlaceUntilStopped() {
        hands.Press(hands.Ui().PlaceButton());
        game.Frame(); // the control sees the finger
        game.RunUntil([&] { return !hands.Unit().HoldingToPlace(); }, 6.0f);
        hands.Lift(hands.Ui().PlaceButton());
        game.RunFor(0.2f); // past the repeat interval, so the next control acts at once
    }

    // Throws the held (empty) box into the store's bin.
    void ThrowIntoBin() {
        TrashBin& bin = *TrashBinManager::Instance()->GetAvailableTrashBin();
        const glm::vec3 top = bin.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
        game.Look({top.x, kEye, top.z - 1.2f}, top);
        game.RunFor(0.2f);
        ASSERT_EQ(hands.Unit().CurrentTrashBin(), &bin);
        ASSERT_TRUE(game.PressEnabled(hands.Ui().ThrowButton()));
        game.RunFor(2.0f);
    }

    InteractionUI& Buttons() { return *game.GetScene().FindComponent<InteractionUI>(); }
    PriceUI& PriceScreen() { return *game.GetScene().FindComponent<PriceUI>(); }
    void Type(const std::string& keys) {
        for (const char c : keys) {
            // The keypad slides in under the price screen before its keys can be hit.
            ASSERT_TRUE(game.WaitUntilReachable(PriceScreen().KeyButton(c))) << c;
            ASSERT_TRUE(game.PressEnabled(PriceScreen().KeyButton(c))) << c;
        }
    }

    StockingPlayer hands{game};
};

} // namespace qm::test
