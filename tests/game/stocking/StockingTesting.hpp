#pragma once

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/Storage.hpp"
#include "game/boxes/StorageManager.hpp"
#include "game/boxes/StorageSlot.hpp"
#include "game/core/AudioName.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "game/player/InteractionController.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/stocking/BoxInteraction.hpp"
#include "game/stocking/BoxInteractionUI.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/IDManager.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Button.hpp"
#include "support/TestScene.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace qm::test {

constexpr int kVelvet = 3;    // a shelf product: 32 to a slot; boxes _15x15x15 (14) and _20x10x7 (6)
constexpr int kFizzwell = 4;  // a fridge product: 36 to a slot
constexpr int kTidewater = 1; // booster packs, shelf: _15x15x15 (16)
constexpr int kFridgeID = 3;  // the Chillcase fridge
constexpr float kEye = 1.6f;

// The store as a player finds it, with the hands and eyes to stock it: boxes picked up by a
// tap, slots looked at from in front, the panel's controls pressed with a finger.
class StockingPlayer {
public:
    explicit StockingPlayer(TestScene& game) : game_(game) {}

    BoxInteraction& Unit() const { return *BoxInteraction::Instance(); }
    BoxInteractionUI& Ui() const { return *BoxInteractionUI::Instance(); }

    // A box of the product (-1: empty) lying on the shop floor.
    Box& BoxOnFloor(BoxSize size, int productID, glm::vec3 at = {7.0f, 0.5f, 4.0f}) {
        Box& box = *BoxGenerator::Instance()->SpawnBox(size, at, glm::quat(1, 0, 0, 0));
        box.Setup(productID == -1 ? nullptr : IDManager::Instance()->GetProductFromID(productID), false);
        game_.RunFor(1.0f); // it falls and settles
        return box;
    }

    // Walks up to the box and taps it; count (when given) is what is left in it.
    Box& PickUp(BoxSize size, int productID, bool open = true, int count = -1) {
        Box& box = BoxOnFloor(size, productID);
        if (count >= 0) {
            box.GetBoxData()->productCount = count;
        }
        const glm::vec3 at = box.GetTransform().Position();
        game_.Look({at.x, kEye, at.z + 1.2f}, at);
        game_.RunFor(0.2f);
        EXPECT_EQ(InteractionController::Instance()->GetInteractableObject(), &box);
        game_.TapCentre();
        EXPECT_EQ(Unit().HeldBox(), &box);
        if (open) {
            EXPECT_TRUE(game_.PressEnabled(Ui().OpenButton()));
        }
        game_.RunFor(0.6f); // the lid opens, the box eases into the hands
        return box;
    }

    // Stands in front of the slot and looks at the front of its volume.
    void LookAt(const GameObject& slotObject, const Transform& standingPoint, const Transform& piece) {
        const auto& volume = *slotObject.GetComponent<BoxCollider>();
        const Transform& t = slotObject.GetTransform();
        glm::vec3 front = standingPoint.Position() - piece.Position();
        front.y = 0.0f;
        front = glm::normalize(front);
        const glm::vec3 centre = t.TransformPoint(volume.Center());
        const glm::vec3 target = centre + front * (volume.Size().z * 0.5f - 0.01f);
        const glm::vec3 eye = target + front * 0.8f;
        game_.Look({eye.x, kEye, eye.z}, target);
        game_.RunFor(0.1f);
    }
    void LookAt(const DisplaySlot& slot) {
        const Display& display = *slot.GetDisplay();
        LookAt(slot.Object(), display.PurchasePositionTransform(), display.GetTransform());
    }
    void LookAt(const StorageSlot& slot) {
        const Storage& rack = *slot.GetStorage();
        LookAt(slot.Object(), rack.StoragePositionTransform(), rack.GetTransform());
    }
    // Looks level into the open middle of the shop, where nothing is within reach.
    void LookAway() {
        game_.Look({7.0f, kEye, 5.0f}, {7.0f, kEye, 1.0f});
        game_.RunFor(0.1f);
    }

    // A finger on a press-and-hold control, kept down until Lift.
    void Press(Button& control, int finger = 40) {
        const glm::vec2 c = control.ScreenRect().Center();
        game_.Input().Press(finger, {c.x, 1080.0f - c.y});
    }
    void Lift(Button& control, int finger = 40) {
        const glm::vec2 c = control.ScreenRect().Center();
        game_.Input().Release(finger, {c.x, 1080.0f - c.y});
        game_.Frame();
    }
    void PressFor(Button& control, float seconds) {
        Press(control);
        game_.RunFor(seconds);
        Lift(control);
    }

    Display& DefaultShelf(std::size_t k = 0) const {
        return *FurnitureManager::Instance()
                    ->DefaultDisplayFurniture()
                    .at(k)
                    ->Object()
                    .GetComponent<Display>();
    }
    // A slot at about chest height, easy to look at level.
    static DisplaySlot& ChestSlot(const Display& display, int skip = 0) {
        DisplaySlot* best = nullptr;
        std::vector<DisplaySlot*> sorted(display.DisplaySlotArray());
        std::stable_sort(sorted.begin(), sorted.end(), [](const DisplaySlot* a, const DisplaySlot* b) {
            return std::abs(a->GetTransform().Position().y - 1.1f) <
                   std::abs(b->GetTransform().Position().y - 1.1f);
        });
        best = sorted.at(static_cast<std::size_t>(skip));
        return *best;
    }
    Display& PlacedFridge(glm::vec3 at = {7.5f, 0.0f, 1.6f}) {
        Furniture* piece =
            FurnitureGenerator::Instance()->SpawnFurniture(kFridgeID, at, glm::quat(1, 0, 0, 0));
        EXPECT_NE(piece, nullptr);
        Display& display = *piece->Object().GetComponent<Display>();
        DisplayManager::Instance()->AddDisplay(display.GetDisplayData());
        game_.RunFor(0.1f);
        return display;
    }
    StorageSlot& RackSlot() const {
        for (StorageSlot* slot : StorageManager::Instance()->StorageSlotList()) {
            if (std::abs(slot->GetTransform().Position().y - 1.1f) < 0.5f) {
                return *slot;
            }
        }
        return *StorageManager::Instance()->StorageSlotList().front();
    }

    void Fill(DisplaySlot& slot, int productID, int count) {
        Transform& hand = game_.GetScene().CreateObject("Loose").GetTransform();
        for (int k = 0; k < count; ++k) {
            Product* item =
                TakeProductItem(game_.GetScene(), *IDManager::Instance()->GetProductFromID(productID), hand);
            ASSERT_NE(item, nullptr);
            slot.AddProduct(*item, false);
        }
    }

    int CuePlays(AudioName cue) const {
        auto* audio = dynamic_cast<SilentAudioBackend*>(game_.GetScene().GetService<AudioBackend>());
        const auto& names = game_.GetScene().GetService<const Catalog>()->sounds.soundAudioClipArray;
        return audio->PlayCount(names.at(static_cast<std::size_t>(cue)));
    }

private:
    TestScene& game_;
};

} // namespace qm::test
