#pragma once

#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/core/signals/PackOpenRequested.hpp"
#include "game/handling/ProductInteraction.hpp"
#include "game/handling/ProductInteractionUI.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/shelves/CardShelfTesting.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "game/store/CatalogLoader.hpp"

namespace qm::test {

constexpr int kElderdawn = 19;   // primordial packs, shelf
constexpr int kVeilwisp = 22;    // ghost packs, shelf
constexpr int kTidewaterBox = 7; // a box that opens into Tidewater packs, shelf, held alone

// A player with free hands in the store: takes items off slots and out of boxes with the take
// button, picks loose ones up by tapping them, and works the hand's buttons with a finger.
class HandPlayer {
public:
    explicit HandPlayer(TestScene& game) : game_(game), stocking_(game) {}

    StockingPlayer& Stocking() { return stocking_; }
    ProductInteraction& Unit() const { return *ProductInteraction::Instance(); }
    ProductInteractionUI& Ui() const { return *ProductInteractionUI::Instance(); }
    InteractionUI& Looking() const { return *game_.GetScene().FindComponent<InteractionUI>(); }
    InteractionController& Dispatcher() const { return *InteractionController::Instance(); }

    // A shelf slot at chest height holding count items of the product.
    DisplaySlot& StockedShelfSlot(int productID, int count, std::size_t shelf = 0, int skip = 0) {
        DisplaySlot& slot = StockingPlayer::ChestSlot(stocking_.DefaultShelf(shelf), skip);
        if (count > 0) {
            stocking_.Fill(slot, productID, count);
        }
        game_.RunFor(0.4f); // the items settle on their places
        return slot;
    }

    // Looks at the slot with free hands and presses the take button shown for it.
    void TakeFrom(const DisplaySlot& slot) {
        stocking_.LookAt(slot);
        ASSERT_EQ(Dispatcher().GetDisplaySlot(), &slot);
        ASSERT_TRUE(game_.Press(Looking().TakeButton()));
        game_.RunFor(0.1f);
    }

    // An item of the product left loose in the middle of the shop, at the height of the eye.
    Product& LooseItem(int productID, glm::vec3 at = {7.0f, kEye, 3.0f}) {
        Transform& parent = game_.GetScene().CreateObject("Floor spot").GetTransform();
        Product* item =
            TakeProductItem(game_.GetScene(), *IDManager::Instance()->GetProductFromID(productID), parent);
        EXPECT_NE(item, nullptr);
        item->GetTransform().SetParent(nullptr, true);
        item->GetTransform().SetPosition(at);
        return *item;
    }

    // Looks straight at the loose item and taps it.
    void PickUp(Product& item) {
        const glm::vec3 at = item.GetTransform().Position();
        game_.Look({at.x, at.y, at.z + 0.6f}, at);
        game_.RunFor(0.2f);
        ASSERT_EQ(Dispatcher().GetInteractableObject(), &item);
        game_.TapCentre();
        game_.RunFor(0.4f); // it flies into the hand
    }

    // Stands before the default bin and looks into its opening.
    TrashBin& LookIntoBin() {
        TrashBin& bin = *TrashBinManager::Instance()->GetAvailableTrashBin();
        const glm::vec3 top = bin.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
        game_.Look({top.x, kEye, top.z - 1.2f}, top);
        game_.RunFor(0.2f);
        return bin;
    }

    // An open box of the product on the floor, looked at from above the front.
    Box& OpenBoxLookedAt(BoxSize size, int productID, int count = -1) {
        Box& box = stocking_.BoxOnFloor(size, productID);
        if (count >= 0) {
            box.GetBoxData()->productCount = count;
        }
        box.Open();
        game_.RunFor(0.8f); // the lid swings open and the items appear
        const glm::vec3 at = box.GetTransform().Position();
        game_.Look({at.x, kEye, at.z + 1.0f}, at);
        game_.RunFor(0.2f);
        return box;
    }

    // Something that shows an opened pack's cards, as the reveal does; packs are offered for
    // opening only where one listens.
    Subscription StandInReveal(int* asks = nullptr) {
        return game_.GetScene().Signals().On<PackOpenRequested>([asks](const PackOpenRequested&) {
            if (asks != nullptr) {
                ++*asks;
            }
        });
    }

    bool InHand(const Product& item) const {
        const Transform* hand = HoldController::Instance()->GetSettings().holderTransform;
        return item.GetTransform().Parent() == hand;
    }

private:
    TestScene& game_;
    StockingPlayer stocking_;
};

} // namespace qm::test
