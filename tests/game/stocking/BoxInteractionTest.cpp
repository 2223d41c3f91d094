/*
 * Drives the stocking panel's controls through a simulated player and checks what the slot, the
 * box, the toasts, the sound cues and the save hold afterwards. Most tests spawn a box, pick it
 * up, turn the player towards a target and then press a control while game time runs. The aim has
 * to come before the press, because the slot, rack or bin under the crosshair decides which
 * controls show and what they act on. Refusals are table-driven, with one parameterised test for
 * display slots and another for rack slots.
 */
#include "game/core/MessageColors.hpp"
#include "game/player/HoldController.hpp"
#include "game/core/IAnimatable.hpp"
#include "game/stocking/BoxInfoUI.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "game/store/SaveController.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

#include <functional>
#include <ostream>
#include <string>

namespace qm {
namespace {

using test::StockingPlayer;

class BoxInteractionTest : public ::testing::Test {
protected:
    double Now() { return game.GetScene().GetTime().time; }

    // Declared before the player, which keeps a reference to it, so the scene is built first and
    // destroyed last.
    test::TestScene game;
    StockingPlayer player{game};
};

// The slot starts at 29 of 32, so three repeats succeed and the fourth is the one refused. The
// control stays down throughout, which is what shows that the refusal ends the repeat instead of
// being told again at each interval.
TEST_F(BoxInteractionTest, HoldingPlaceOverASlotWithRoomForThreeFillsItThenSaysDisplayFullOnce) {
    DisplaySlot& slot = StockingPlayer::ChestSlot(player.DefaultShelf());
    player.Fill(slot, test::kVelvet, 29);
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet);
    ASSERT_EQ(box.GetProductCount(), 14);
    player.LookAt(slot);
    ASSERT_EQ(player.Unit().CurrentDisplaySlot(), &slot);
    ASSERT_TRUE(player.Ui().PlaceButton().ActiveSelf());

    std::vector<double> placedAt;
    // The callback writes to placedAt by reference, so the vector is declared first and outlives
    // the subscription.
    Subscription s = player.Unit().OnProductPlaced.Subscribe([&] { placedAt.push_back(Now()); });
    const std::size_t toastsBefore = game.Toasts().size();
    const int errorsBefore = player.CuePlays(AudioName::Error);
    player.Press(player.Ui().PlaceButton());
    game.RunFor(1.2f); // long enough for eight repeats

    ASSERT_EQ(placedAt.size(), 3u);
    for (std::size_t k = 1; k < placedAt.size(); ++k) {
        // The repeat can act on a frame boundary only, so a gap may run over the interval by up to
        // one frame but may not fall short of it. The 1e-4 absorbs rounding in the summed frame
        // times.
        EXPECT_GE(placedAt[k] - placedAt[k - 1], BoxInteraction::TIME_FOR_PLACE_TAKE - 1e-4);
        EXPECT_LE(placedAt[k] - placedAt[k - 1],
                  BoxInteraction::TIME_FOR_PLACE_TAKE + test::TestScene::kFrame + 1e-4);
    }
    // Three items moved: 29 + 3 = 32 in the slot and 14 - 3 = 11 in the box.
    EXPECT_EQ(slot.GetProductCount(), 32);
    EXPECT_EQ(box.GetProductCount(), 11);
    ASSERT_EQ(game.Toasts().size(), toastsBefore + 1);
    EXPECT_EQ(game.LastToast(), "Display Full!");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(player.CuePlays(AudioName::Error), errorsBefore + 1);
    // Read before the finger lifts, so it is the full slot and not the release that ended the
    // hold.
    EXPECT_FALSE(player.Unit().HoldingToPlace());
    EXPECT_EQ(player.Ui().InteractionMessageText().Text(), "Box: <color=#32E5D8>11</color> items");
    player.Lift(player.Ui().PlaceButton());
}

TEST_F(BoxInteractionTest, TheRepeatStopsQuietlyWhenTheBoxOrTheSlotRunsOut) {
    // The second default shelf is used, and the assertion below makes sure the later counts come
    // from this box alone.
    DisplaySlot& slot = StockingPlayer::ChestSlot(player.DefaultShelf(1));
    ASSERT_TRUE(slot.IsEmpty());
    Box& box = player.PickUp(BoxSize::_20x10x7, test::kVelvet);
    ASSERT_EQ(box.GetProductCount(), 6);
    player.LookAt(slot);
    const std::size_t toastsBefore = game.Toasts().size();

    player.Press(player.Ui().PlaceButton());
    // Long enough for the six items and for further repeats after the last one, which have to pass
    // without a message.
    game.RunFor(1.5f);
    EXPECT_EQ(slot.GetProductCount(), 6);
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_FALSE(player.Unit().HoldingToPlace());
    EXPECT_FALSE(player.Ui().PlaceButton().ActiveSelf()); // nothing left to place
    EXPECT_TRUE(player.Ui().TakeButton().ActiveSelf());   // but the slot has items to take back
    EXPECT_EQ(player.Ui().InteractionMessageText().Text(), "Box: <color=red>Empty</color>!");
    player.Lift(player.Ui().PlaceButton());

    // Held down, the take control puts them all back and stops when the slot is empty.
    player.Press(player.Ui().TakeButton());
    game.RunFor(1.5f);
    EXPECT_EQ(box.GetProductCount(), 6);
    // The box had run empty, so this shows that taking an item back also gives the box its product
    // again.
    EXPECT_EQ(box.GetBoxData()->productID, test::kVelvet);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_FALSE(player.Unit().HoldingToTake());
    // Counted from before the placing began, so neither running out of items nor emptying the slot
    // may raise a toast.
    EXPECT_EQ(game.Toasts().size(), toastsBefore);
    player.Lift(player.Ui().TakeButton());
}

TEST_F(BoxInteractionTest, AClosedBoxSeesNoDisplaySlotButIsStoredOnARackSlot) {
    DisplaySlot& shelfSlot = StockingPlayer::ChestSlot(player.DefaultShelf());
    StorageSlot& rackSlot = player.RackSlot();
    ASSERT_TRUE(rackSlot.IsAvailable());
    // The last argument keeps the lid closed. An open box would find the display slot, as the
    // tests above show.
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet, false);

    player.LookAt(shelfSlot);
    EXPECT_EQ(player.Unit().CurrentDisplaySlot(), nullptr);
    EXPECT_FALSE(player.Ui().PlaceButton().ActiveSelf());

    player.LookAt(rackSlot);
    ASSERT_EQ(player.Unit().CurrentStorageSlot(), &rackSlot);
    EXPECT_TRUE(player.Ui().PlaceButton().ActiveSelf());
    player.PressFor(player.Ui().PlaceButton(), 0.1f);

    EXPECT_EQ(box.CurrentStorageSlot(), &rackSlot);
    EXPECT_EQ(rackSlot.GetBoxCount(), 1);
    // Storing the box ends the whole interaction: the box unit, the interaction controller, the
    // hold controller and the panel each have to let go, or the player would be left with empty
    // hands in carrying mode.
    EXPECT_FALSE(player.Unit().InteractionEnabled());
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    EXPECT_FALSE(player.Ui().IsShown());
}

// Each refusal: a red message, the Error cue, and nothing moved.
struct RefusalCase {
    std::string name;
    bool onFridge;
    int slotProduct; // -1: the slot stays empty
    BoxSize boxSize;
    int boxProduct; // -1: an empty box
    int boxCount;   // -1: as delivered
    bool take;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase. It makes a failing case print its name in place of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Builds its own scene because the case chooses the furniture. The order matters: the slot is
// filled and the box picked up before the counts are read, so the only changes measured are those
// of the press itself.
TEST_P(BoxRefusalTest, IsToldInRedWithTheErrorCueAndChangesNothing) {
    const RefusalCase& c = GetParam();
    test::TestScene game;
    StockingPlayer player{game};
    Display& display = c.onFridge ? player.PlacedFridge() : player.DefaultShelf();
    DisplaySlot& slot = StockingPlayer::ChestSlot(display);
    if (c.slotProduct != -1) {
        // Two items are enough to give the slot a product while leaving it far from full, so a
        // full slot cannot be the reason for the refusal.
        player.Fill(slot, c.slotProduct, 2);
    }
    Box& box = player.PickUp(c.boxSize, c.boxProduct, true, c.boxCount);
    const int inBox = box.GetProductCount();
    player.LookAt(slot);
    ASSERT_EQ(player.Unit().CurrentDisplaySlot(), &slot);
    const int errorsBefore = player.CuePlays(AudioName::Error);
    const std::size_t toastsBefore = game.Toasts().size();

    // At the pace of eight repeats in 1.2 seconds, this hold spans about three intervals, yet one
    // toast and one cue are expected.
    player.PressFor(c.take ? player.Ui().TakeButton() : player.Ui().PlaceButton(), 0.5f);

    ASSERT_EQ(game.Toasts().size(), toastsBefore + 1);
    EXPECT_EQ(game.LastToast(), c.message);
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(player.CuePlays(AudioName::Error), errorsBefore + 1);
    EXPECT_EQ(box.GetProductCount(), inBox);
    // A slot left empty has to stay at 0, and a filled one at the 2 put in above.
    EXPECT_EQ(slot.GetProductCount(), c.slotProduct != -1 ? 2 : 0);
    EXPECT_EQ(player.Unit().HeldBox(), &box);
}

// The last row is both a wrong product and a full box, and expects the product message, so it
// fixes the order of those two checks. The row before it sets a count of 5 to leave room in the
// box, so that only the product can be at fault. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    BoxInteraction, BoxRefusalTest,
    ::testing::Values(RefusalCase{"FridgeProductOnAShelf", false, -1, BoxSize::_30x20x20, test::kFizzwell, -1,
                                  false, "Can only display in Fridge!"},
                      RefusalCase{"ShelfProductInAFridge", true, -1, BoxSize::_15x15x15, test::kVelvet, -1,
                                  false, "Can only display in Shelf!"},
                      RefusalCase{"AnotherProductOnTheSlot", false, test::kVelvet, BoxSize::_15x15x15,
                                  test::kTidewater, -1, false, "Product type doesn't match!"},
                      RefusalCase{"NoPackagingOfTheEmptyBoxsSize", false, test::kVelvet, BoxSize::_30x20x20,
                                  -1, -1, true, "Box size incorrect!"},
                      RefusalCase{"TakingIntoAFullBox", false, test::kVelvet, BoxSize::_15x15x15,
                                  test::kVelvet, -1, true, "Box is full!"},
                      RefusalCase{"TakingAnotherProduct", false, test::kVelvet, BoxSize::_15x15x15,
                                  test::kTidewater, 5, true, "Product type doesn't match!"},
                      RefusalCase{"TakingAnotherProductIntoAFullBox", false, test::kVelvet,
                                  BoxSize::_15x15x15, test::kTidewater, -1, true,
                                  "Product type doesn't match!"}),
    [](const auto& info) { return info.param.name; });

struct StorageRefusalCase {
    std::string name;
    BoxSize stored;
    // How many boxes of the stored size are on the rack slot before the player arrives.
    int storedCount;
    std::string message;
};

void PrintTo(const StorageRefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class StorageRefusalTest : public ::testing::TestWithParam<StorageRefusalCase> {};

// The player always brings a closed _30x20x20 box, so the stored size and count alone decide which
// refusal is met.
TEST_P(StorageRefusalTest, KeepsTheBoxInHand) {
    const StorageRefusalCase& c = GetParam();
    test::TestScene game;
    StockingPlayer player{game};
    StorageSlot& rackSlot = player.RackSlot();
    for (int k = 0; k < c.storedCount; ++k) {
        // Stored boxes are spawned and added directly, without the player's hands, so no
        // interaction or toast precedes the one under test.
        Box& stored =
            *BoxGenerator::Instance()->SpawnBox(c.stored, {7.0f, 0.5f, 2.0f}, glm::quat(1, 0, 0, 0));
        stored.Setup(nullptr, false);
        rackSlot.AddBox(stored);
    }
    game.RunFor(0.5f);
    Box& box = player.PickUp(BoxSize::_30x20x20, test::kFizzwell, false);
    player.LookAt(rackSlot);
    ASSERT_EQ(player.Unit().CurrentStorageSlot(), &rackSlot);
    const int errorsBefore = player.CuePlays(AudioName::Error);

    player.PressFor(player.Ui().PlaceButton(), 0.5f);

    EXPECT_EQ(game.LastToast(), c.message);
    EXPECT_EQ(player.CuePlays(AudioName::Error), errorsBefore + 1);
    EXPECT_EQ(rackSlot.GetBoxCount(), c.storedCount);
    EXPECT_EQ(player.Unit().HeldBox(), &box);
    // The box unit and the hold controller track the carried box separately, so both are asked.
    EXPECT_EQ(HoldController::Instance()->HeldObject(), &box.Object());
}

// One box of another size leaves the kind as the reason. Eight boxes of the player's own size rule
// the kind out and leave the lack of room.
INSTANTIATE_TEST_SUITE_P(
    BoxInteraction, StorageRefusalTest,
    ::testing::Values(StorageRefusalCase{"AnotherBoxKind", BoxSize::_20x20x20, 1, "Box type doesn't match!"},
                      StorageRefusalCase{"AFullSlot", BoxSize::_30x20x20, 8, "Storage Full!"}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoxInteractionTest, ABoxThrownAtTheBinFliesInAndIsRecycled) {
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet);
    TrashBin& bin = *TrashBinManager::Instance()->GetAvailableTrashBin();
    const glm::vec3 top = bin.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
    // Stands 1.2 m from the bin at eye height and aims 0.9 m above its origin, so the bin is under
    // the crosshair when the box is thrown.
    game.Look({top.x, test::kEye, top.z - 1.2f}, top);
    game.RunFor(0.2f);
    ASSERT_EQ(player.Unit().CurrentTrashBin(), &bin);

    ASSERT_TRUE(game.PressEnabled(player.Ui().ThrowButton()));
    // The hands are free as soon as the box is thrown, before it lands. The recycling itself is
    // waited for below.
    EXPECT_FALSE(player.Unit().InteractionEnabled());
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    EXPECT_EQ(player.Unit().CurrentTrashBin(), nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return game.LastToast() == "Item recycled"; }, 4.0f));
    game.RunFor(1.0f);
    EXPECT_FALSE(box.Object().ActiveSelf());
    // This box is the one the test created, so an empty list means recycling removed it from the
    // saved data as well as from the scene.
    EXPECT_TRUE(SaveController::Instance()->Progression.BoxDataList->empty());
}

TEST_F(BoxInteractionTest, AFridgeDoorStaysOpenBetweenItsSlotsAndClosesWhenTheAimLeaves) {
    Display& fridge = player.PlacedFridge();
    // The cast relies on the fridge's furniture implementing IAnimatable, through which the door
    // state is read.
    auto& doors = *dynamic_cast<IAnimatable*>(fridge.GetFurniture());
    const Transform* door = nullptr;
    for (const Transform* child : fridge.GetTransform().Children()) {
        door = child->Owner().Name() == "Door" ? child : door;
    }
    ASSERT_NE(door, nullptr);
    player.PickUp(BoxSize::_30x20x20, test::kFizzwell);

    player.LookAt(StockingPlayer::ChestSlot(fridge, 0));
    game.RunFor(0.6f); // the door swings open
    ASSERT_TRUE(doors.IsOpen());
    // Kept as a copy, since the door's own rotation could change while the aim moves to the next
    // slot.
    const glm::quat open = door->LocalRotation();

    DisplaySlot& next = StockingPlayer::ChestSlot(fridge, 1);
    player.LookAt(next);
    EXPECT_EQ(player.Unit().CurrentDisplaySlot(), &next);
    EXPECT_TRUE(doors.IsOpen());
    // For unit quaternions a dot product of 1 means the same rotation. The tolerance of 1e-4
    // allows a turn of about 1.6 degrees, so a door that had begun to close would soon be noticed.
    EXPECT_NEAR(glm::dot(door->LocalRotation(), open), 1.0f, 1e-4f); // it never started to swing shut

    player.LookAway();
    EXPECT_EQ(player.Unit().CurrentDisplaySlot(), nullptr);
    // Only 0.1 seconds have passed since the aim left, so this reads the state the door is heading
    // for and does not wait for the swing to end.
    EXPECT_FALSE(doors.IsOpen());
}

TEST_F(BoxInteractionTest, TheInfoPanelDescribesTheBoxLookedAt) {
    struct Case {
        int product;
        std::string name;
        std::string count;
    };
    BoxInfoUI& info = *BoxInfoUI::Instance();
    // The expected name and icon come from the catalog entry, so renaming the product does not
    // break the test.
    const ProductSO& velvet = *IDManager::Instance()->GetProductFromID(test::kVelvet);
    for (const Case& c :
         {Case{test::kVelvet,
               "<color=#ECAF16>Name:</color>  " + velvet.productType + " - " + velvet.productName,
               "<color=white>Count:</color>  14"},
          Case{-1, "<color=#ECAF16>Name:</color>  Empty", "<color=white>Count:</color>  0"}}) {
        // Both cases drop their box on the same spot, which is why each one is discarded, and a
        // frame run, before the next.
        Box& box = player.BoxOnFloor(BoxSize::_15x15x15, c.product, {7.0f, 0.5f, 4.0f});
        const glm::vec3 at = box.GetTransform().Position();
        game.Look({at.x, test::kEye, at.z + 1.2f}, at);
        game.RunFor(0.2f);
        ASSERT_TRUE(info.IsShown());
        EXPECT_EQ(info.NameText().Text(), c.name);
        EXPECT_EQ(info.CountText().Text(), c.count);
        // A box without a product has no product icon, so the first box sprite stands in for it.
        EXPECT_EQ(info.Icon().Sprite(),
                  c.product == -1 ? info.boxSpriteArray[0] : velvet.gridLayoutInDisplay.productIcon);
        player.LookAway();
        EXPECT_FALSE(info.IsShown());
        box.Discard();
        game.Frame();
    }
}

} // namespace
} // namespace qm
