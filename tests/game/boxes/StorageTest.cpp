/*
 * Follows boxes on storage racks through placing, removal, saving, reloading, physics, restocking
 * lookups and aiming. Most tests get a rack in service from PlacedRack and fill its slots through
 * Rack, then compare the live slot with its StorageBoxQuantity record. A racked box is saved in
 * the rack's record and moves to the loose box list when it is taken off, so both places are
 * checked. Box movement takes game time, which is why positions are read only after the scene has
 * run for a while.
 */
#include "game/boxes/Storage.hpp"

#include "game/boxes/BoxTesting.hpp"
#include "game/boxes/StorageManager.hpp"
#include "game/boxes/StorageSlot.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/InteractionController.hpp"
#include "game/core/Layers.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/BoxSO.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <vector>

namespace qm {
namespace {

using test::DeliverBox;
using test::EnsureBoxSystem;
using test::kSettle;
using test::SavedLooseBoxes;
using test::TestScene;

constexpr int kSteelRack = 7;
constexpr int kFizzwell = 4; // packed 12 to a 30x20x20 box, which racks 8 to a slot
constexpr BoxSize kRackedSize = BoxSize::_30x20x20;
constexpr int kPlaces = 8;
const glm::vec3 kRackAt{3.0f, 0.0f, 3.0f};

float Apart(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b);
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureBoxSystem(game); }
    // Brings the store back from its save. The box system is set up again for the restarted scene,
    // and tests then look up slots and boxes afresh instead of using references from before.
    void Restart() {
        game.Restart();
        EnsureBoxSystem(game);
    }
    // Looked up on each call and not kept in the fixture, so that after Restart it gives the
    // instance then in place.
    StorageManager& Manager() { return *StorageManager::Instance(); }
    // A rack spawned and placed, as one standing in a new store is.
    Storage& PlacedRack(glm::vec3 at = kRackAt) {
        Furniture* piece =
            FurnitureGenerator::Instance()->SpawnFurniture(kSteelRack, at, glm::identity<glm::quat>());
        EXPECT_NE(piece, nullptr);
        Storage& storage = *piece->Object().GetComponent<Storage>();
        // Spawning alone does not put the rack in service; handing its record to the manager does.
        // The frame that follows lets the rack start before a test uses it.
        Manager().AddStorage(storage.GetStorageData());
        game.Frame();
        return storage;
    }
    // The slot picks the place itself, so repeated calls on an empty slot fill places 0, 1, 2 and
    // so on. Callers that need the place ask the slot for it.
    Box& Rack(StorageSlot& slot, int productID = kFizzwell, BoxSize size = kRackedSize) {
        Box& box = DeliverBox(size, productID);
        slot.AddBox(box);
        return box;
    }
    // Expects exactly one saved rack, which holds because the fixture drops the default ones.
    // Gives null when there is none, so a caller can stop with an assertion.
    std::shared_ptr<StorageData> SavedRack() {
        const auto& racks = SaveController::Instance()->Progression.StorageDataList;
        EXPECT_EQ(racks->size(), 1u);
        return racks->empty() ? nullptr : racks->front();
    }

    // Removes the default furniture marked as storage before the store is built. A default rack
    // would add slots to the manager's list and a second record to the save, upsetting the counts
    // and indices used here.
    static TestScene::Options WithoutDefaultRack() {
        TestScene::Options options;
        options.editLayout = [](StoreLayout& layout) {
            std::erase_if(layout.defaultFurniture, [](const auto& piece) { return piece.storage; });
        };
        return options;
    }

    // The racks here are the tests' own.
    TestScene game{WithoutDefaultRack()};
};

TEST_F(StorageTest, BoxesTakeTheFirstFreePlaceUntilTheSlotIsFull) {
    StorageSlot& slot = *PlacedRack().StorageSlotArray().front();
    std::vector<Box*> boxes;
    for (int k = 0; k < kPlaces; ++k) {
        EXPECT_FALSE(slot.IsFull()) << k;
        boxes.push_back(&Rack(slot));
        EXPECT_EQ(slot.GetIndexFromBox(*boxes.back()), k);
    }
    EXPECT_TRUE(slot.IsFull());
    EXPECT_EQ(slot.GetFirstAvailableSlot(), -1);
    EXPECT_TRUE(SavedLooseBoxes()->empty()) << "racked boxes are saved with the rack";

    // Taking out the third box leaves a hole at place 2 and does not shift the boxes behind it.
    // The box's record leaves the rack's array and turns up in the loose list.
    Box* third = slot.RemoveBoxAtIndex(2);
    ASSERT_EQ(third, boxes[2]);
    EXPECT_EQ(third->CurrentStorageSlot(), nullptr);
    ASSERT_EQ(SavedLooseBoxes()->size(), 1u);
    EXPECT_EQ(SavedLooseBoxes()->front(), third->GetBoxData());
    EXPECT_EQ(slot.GetStorageBoxQuantity()->storageBoxArray[2], nullptr);

    // With places 0, 1 and 3 to 7 taken, the first free one is 2, so the new box fills the hole,
    // in the slot and in the record alike.
    Box& next = Rack(slot);
    EXPECT_EQ(slot.GetIndexFromBox(next), 2);
    EXPECT_EQ(slot.GetStorageBoxQuantity()->storageBoxArray[2], next.GetBoxData());
    game.RunFor(kSettle);
    // The resting place comes from the storage grid of the box's kind and is local to the slot, so
    // it does not depend on where the rack stands.
    const GridLayout& grid = next.GetBoxSO().gridLayoutInStorage;
    EXPECT_LT(Apart(next.GetTransform().LocalPosition(), grid.GetPositionFromIndex(2)), 1e-4f);
}

TEST_F(StorageTest, TheRackHoldsItsBoxesWhileABoxTakenOffFalls) {
    StorageSlot& slot = *PlacedRack().StorageSlotArray().back(); // the top board
    Box& kept = Rack(slot);
    Box& taken = Rack(slot);
    game.RunFor(kSettle);
    // A racked box is kinematic with a trigger collider, so gravity does not move it and other
    // bodies do not push it.
    EXPECT_TRUE(kept.GetRigidbody().IsKinematic());
    EXPECT_TRUE(kept.GetBoxCollider().IsTrigger());
    // Both positions are copied before the removal, as the baseline for one box staying put and
    // the other falling.
    const glm::vec3 keptAt = kept.GetTransform().Position();
    const glm::vec3 takenAt = taken.GetTransform().Position();

    slot.RemoveBox(taken);
    // Detached by hand as well, so that the box falls on its own and not as a child of the rack.
    taken.GetTransform().SetParent(nullptr, true);
    game.RunFor(kSettle);
    EXPECT_LT(Apart(kept.GetTransform().Position(), keptAt), 1e-4f);
    EXPECT_FALSE(taken.GetBoxCollider().IsTrigger());
    EXPECT_LT(taken.GetTransform().Position().y, takenAt.y - 0.5f);

    EXPECT_TRUE(kept.Interact(InteractType::Tap)) << "picked straight off the rack";
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(kept.CurrentStorageSlot(), nullptr);
    EXPECT_EQ(HoldController::Instance()->HeldObject(), &kept.Object());
    // Both boxes count as loose now, the fallen one and the one in the hand: a held box is saved
    // in the loose list too.
    EXPECT_EQ(SavedLooseBoxes()->size(), 2u);
}

TEST_F(StorageTest, TheLastBoxTakenOffFreesTheSlotForAnotherKind) {
    StorageSlot& slot = *PlacedRack().StorageSlotArray().front();
    Box& box = Rack(slot);
    // The first box decides the slot's kind, recorded as the number of its size; when the last box
    // goes, the record returns to -1 and another kind may move in.
    EXPECT_EQ(slot.GetStorageBoxQuantity()->boxID, static_cast<int>(kRackedSize));
    slot.RemoveBox(box);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetStorageBoxQuantity()->boxID, -1);
    EXPECT_EQ(slot.GetBoxSO(), nullptr);

    Box& small = Rack(slot, 1, BoxSize::_15x15x15);
    EXPECT_EQ(slot.GetBoxSO(), &small.GetBoxSO());
    // The array of places is sized anew for the new kind, one entry for each position in that
    // kind's storage grid.
    EXPECT_EQ(slot.GetStorageBoxQuantity()->storageBoxArray.size(),
              static_cast<std::size_t>(small.GetBoxSO().gridLayoutInStorage.productCount));
}

TEST_F(StorageTest, ASavedRackComesBackWithItsBoxesInTheirPlaces) {
    StorageSlot& slot = *PlacedRack().StorageSlotArray()[1];
    std::vector<Box*> boxes;
    for (int k = 0; k < 4; ++k) {
        boxes.push_back(&Rack(slot));
    }
    // Discarding places 1 and 2 leaves boxes at 0 and 3. A load that closed the gaps would put the
    // second box at 1, which the index checks below would catch.
    slot.RemoveBox(*boxes[1])->Discard();
    slot.RemoveBox(*boxes[2])->Discard();
    boxes[3]->Open();
    game.RunFor(kSettle);

    Restart();
    const std::shared_ptr<StorageData> record = SavedRack();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(Manager().StorageSlotList().size(), 6u);
    StorageSlot& again = *Manager().StorageSlotList()[1];
    // Compares the handles, not the contents: the slot works on the very entry held by the saved
    // rack, so later changes to the slot reach the save.
    EXPECT_EQ(again.GetStorageBoxQuantity(), record->storageBoxQuantityList[1]);
    const std::vector<Box*> back = again.GetBoxList();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(again.GetIndexFromBox(*back[0]), 0);
    EXPECT_EQ(again.GetIndexFromBox(*back[1]), 3);
    EXPECT_EQ(back[1]->GetBoxData(), again.GetStorageBoxQuantity()->storageBoxArray[3]);
    EXPECT_TRUE(back[1]->IsOpen());
    // The box saved open has its 12 items built again, while the closed one has none in its
    // product list.
    EXPECT_EQ(back[1]->ProductList().size(), 12u);
    EXPECT_EQ(back[0]->ProductList().size(), 0u);
    EXPECT_TRUE(SavedLooseBoxes()->empty());
    game.RunFor(kSettle);
    EXPECT_TRUE(back[0]->Object().ActiveInHierarchy());
    EXPECT_LT(Apart(back[1]->GetTransform().LocalPosition(),
                       back[1]->GetBoxSO().gridLayoutInStorage.GetPositionFromIndex(3)),
              1e-4f);
}

TEST_F(StorageTest, LoadedBoxesStayHiddenUntilTheRackStarts) {
    auto record = std::make_shared<StorageData>();
    record->furnitureID = kSteelRack;
    record->pos = kRackAt;
    auto quantity = std::make_shared<StorageBoxQuantity>(
        *IDManager::Instance()->GetBoxFromID(static_cast<int>(kRackedSize)));
    auto boxRecord = std::make_shared<BoxData>();
    boxRecord->boxSize = kRackedSize;
    // Only place 3 is filled, and the record has an entry for just the first slot, so loading must
    // cope with both empty places and a record that is too short.
    quantity->storageBoxArray[3] = boxRecord;
    record->storageBoxQuantityList = {quantity};

    // Spawned without PlacedRack, because that runs a frame and the hidden state would be over
    // before it could be checked.
    Furniture* piece =
        FurnitureGenerator::Instance()->SpawnFurniture(kSteelRack, kRackAt, glm::identity<glm::quat>());
    Storage& storage = *piece->Object().GetComponent<Storage>();
    // Creates the boxes at once but inactive; the next frame starts the rack and shows them.
    storage.SetStorageData(record);
    const std::vector<Box*> boxes = storage.StorageSlotArray().front()->GetBoxList();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0]->Object().ActiveInHierarchy());
    game.Frame();
    EXPECT_TRUE(boxes[0]->Object().ActiveInHierarchy());
    EXPECT_EQ(record->storageBoxQuantityList.size(), storage.StorageSlotArray().size())
        << "slots the record lacked get empty entries of their own";
}

TEST_F(StorageTest, RestockersFindOnlySlotsOfRacksInServiceThatNobodyReserved) {
    Storage& rack = PlacedRack();
    StorageSlot& first = *rack.StorageSlotArray()[0];
    StorageSlot& second = *rack.StorageSlotArray()[1];
    const int kind = static_cast<int>(kRackedSize);
    // Racked in the second slot so that the two lookups have different answers: the slot holding
    // this kind is the second, the first empty one is the first.
    Box& racked = Rack(second);
    EXPECT_EQ(Manager().GetStorageSlotFromBoxIDNotMarkedForStocking(kind), &second);
    EXPECT_EQ(Manager().GetEmptyStorageSlot(), &first);
    EXPECT_EQ(Manager().GetBoxList(), std::vector<Box*>{&racked});
    // An empty slot's record has -1 as its box ID, so asking for -1 must not match the empty
    // slots.
    EXPECT_EQ(Manager().GetStorageSlotFromBoxIDNotMarkedForStocking(-1), nullptr);

    // A reservation hides a slot from both lookups, so the search for an empty one moves on to
    // index 2. Only the second slot is released again; the first stays reserved.
    second.SetMarkedForStocking(true);
    first.SetMarkedForStocking(true);
    EXPECT_EQ(Manager().GetStorageSlotFromBoxIDNotMarkedForStocking(kind), nullptr);
    EXPECT_EQ(Manager().GetEmptyStorageSlot(), rack.StorageSlotArray()[2]);
    second.SetMarkedForStocking(false);

    Furniture& furniture = *rack.GetFurniture();
    // Lifting takes the rack out of service: its slots and boxes vanish from the manager's lists
    // and its record is marked thrown, though the racked box stays in its slot.
    ASSERT_TRUE(furniture.Interact(InteractType::Hold)); // lifted into the hands
    EXPECT_TRUE(Manager().StorageSlotList().empty());
    EXPECT_FALSE(second.IsAvailable());
    EXPECT_TRUE(SavedRack()->isThrown);
    EXPECT_TRUE(Manager().GetBoxList().empty());
    HoldController::Instance()->DropItem();
    furniture.EnableColliders(false); // placed again
    // The slot is found again with its kind, so carrying the rack lost neither the box nor the
    // record, and the slot is no longer reserved.
    EXPECT_EQ(Manager().GetStorageSlotFromBoxIDNotMarkedForStocking(kind), &second);
    EXPECT_TRUE(racked.GetBoxCollider().IsTrigger()) << "setting the rack down leaves its boxes held";
    EXPECT_FALSE(SavedRack()->isThrown);
}

TEST_F(StorageTest, ThrowingARackAwayDiscardsItsBoxesAndForgetsIt) {
    Storage& rack = PlacedRack();
    Box& box = Rack(*rack.StorageSlotArray()[0]);
    // Opened so that its 12 items exist as objects; a closed box would have none to give back to
    // the pool.
    box.Open();
    game.RunFor(kSettle);
    // Counted just before the discard, so that the difference afterwards is the items returned by
    // this one box.
    const std::size_t idleItems = game.GetScene().Pool().IdleCount("Product");
    rack.GetFurniture()->Discard();
    EXPECT_TRUE(SaveController::Instance()->Progression.StorageDataList->empty());
    EXPECT_TRUE(Manager().StorageSlotList().empty());
    EXPECT_FALSE(box.Object().ActiveSelf());
    EXPECT_EQ(game.GetScene().Pool().IdleCount("Product"), idleItems + 12);
    // The discarded box must not slip into the loose list on its way off the rack, or it would
    // come back with the next load.
    EXPECT_TRUE(SavedLooseBoxes()->empty());
}

TEST_F(StorageTest, AimingAtARackFromTheFrontFindsTheSlotBeforeTheRackItself) {
    Storage& rack = PlacedRack();
    StorageSlot& top = *rack.StorageSlotArray().back();
    Rack(top);
    game.RunFor(kSettle);
    const glm::vec3 slotAt = top.GetTransform().Position() + glm::vec3(0.0f, 0.2f, 0.0f);
    // Starts 1.5 in front of the slot and points along +z, so the reach of 2.0 ends 0.5 behind the
    // slot's origin. The slot must be met before the rack's own body.
    const Ray aim{slotAt + glm::vec3(0.0f, 0.0f, -1.5f), glm::vec3(0.0f, 0.0f, 1.0f)};
    PhysicsWorld& world = *PhysicsWorld::Find(game.GetScene());
    // The ray is cast directly between frames, so the physics world must first take over the
    // current transforms.
    world.SyncTransforms();
    const auto hit = world.Raycast(aim, 2.0f, Layers::Mask(Layers::Furniture), true);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->GetComponent<StorageSlot>(), &top);
}

TEST_F(StorageTest, ABoxOnARackIsTakenBackByTappingItThroughTheRacksFront) {
    Storage& rack = PlacedRack();
    StorageSlot& bottom = *rack.StorageSlotArray().front();
    Box& box = Rack(bottom);
    game.RunFor(kSettle);
    const glm::vec3 at = box.GetTransform().Position();
    game.Look({at.x, 1.6f, at.z - 1.2f}, at); // standing in front of the rack, looking down at it
    // Gives the interaction controller time to update its target after the camera has moved.
    game.RunFor(0.2f);
    ASSERT_EQ(InteractionController::Instance()->GetInteractableObject(), &box)
        << "the box, not the rack whose body holds it";
    game.TapCentre();
    EXPECT_EQ(HoldController::Instance()->HeldObject(), &box.Object());
    EXPECT_EQ(box.CurrentStorageSlot(), nullptr);
    EXPECT_EQ(bottom.GetStorageBoxQuantity()->Quantity(), 0);
}

TEST_F(StorageTest, ADeliveredRackIsLooseAndServesOnlyOncePlaced) {
    Furniture* piece = FurnitureGenerator::Instance()->SpawnFurniture(
        kSteelRack, kRackAt + glm::vec3(0, 0.5f, 0), glm::identity<glm::quat>());
    Storage& storage = *piece->Object().GetComponent<Storage>();
    // Setup, unlike AddStorage in PlacedRack, records the rack as thrown: it is saved, but its
    // slots are not offered to the manager.
    storage.Setup();
    EXPECT_FALSE(storage.IsAvailable());
    EXPECT_TRUE(SavedRack()->isThrown);
    EXPECT_TRUE(Manager().StorageSlotList().empty());
    EXPECT_FALSE(piece->GetRigidbody()->IsKinematic());
    game.RunFor(2.0f);
    // Spawned 0.5 up and now near 0, so the saved position must have been updated during the fall
    // and not only at setup.
    EXPECT_NEAR(SavedRack()->pos.y, 0.0f, 0.02f) << "the record follows the rack as it falls";
    // Placing is what puts the rack in service: from here its slots are in the manager's list.
    piece->EnableColliders(false);
    EXPECT_TRUE(storage.IsAvailable());
    EXPECT_EQ(Manager().StorageSlotList().size(), storage.StorageSlotArray().size());
}

} // namespace
} // namespace qm
