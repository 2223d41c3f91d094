/*
 * Checks that handling a carried box with the mouse and keys gives the same results as the
 * on-screen controls: the left button places or stores, the right one takes, and keys work the lid
 * and the throw. The Mouse helper turns a hold into frames, applying the control state before the
 * game advances. Stock plays one table row in a new scene by either route and returns an Outcome
 * to compare with that row. The other tests cover an aim that moves during a hold, rack storage,
 * the lid and throwing.
 */
#include "app/ControlKeys.hpp"
#include "game/player/HoldController.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "render/ControlState.hpp"

#include <string>
#include <vector>

namespace qm {
namespace {

using test::StockingPlayer;
using test::TestScene;

// The captured mouse as the window hands it on: the left button is also a touch at the
// crosshair, and each frame the held buttons reach the game through the carrying controls.
class Mouse {
public:
    explicit Mouse(TestScene& game) : game_(game) {}

    // Presses the touch once for a left hold, then repeats the held state every frame until the
    // time is used up. The right button sends no touch. The closing blank frame lets the game see
    // the release, and without it the control would still count as held when the caller checks.
    void Hold(bool right, float seconds) {
        const glm::vec2 centre = game_.Input().ScreenSize() * 0.5f;
        if (!right) {
            game_.Input().Press(0, centre);
        }
        for (float t = 0.0f; t < seconds; t += TestScene::kFrame) {
            ControlState c;
            (right ? c.secondaryHeld : c.primaryHeld) = true;
            Frame(c);
        }
        if (!right) {
            game_.Input().Release(0, centre);
        }
        Frame(ControlState{});
    }
    // One frame with a carrying key pressed.
    void Key(bool ControlState::*key) {
        // The member pointer picks which key is set, so one method serves the lid and the throw.
        // The blank frame after it separates two calls into two presses.
        ControlState c;
        c.*key = true;
        Frame(c);
        Frame(ControlState{});
    }
    void Frame(const ControlState& c) {
        // The controls are applied first so that the game frame that follows already acts on them.
        keys_.ApplyInteract(c);
        game_.Frame();
    }

private:
    TestScene& game_;
    // Kept for the life of the Mouse, so one object handles all frames of a hold, from first to
    // last.
    ControlKeys keys_;
};

enum class Way { Button, Mouse };

// A starting position, an action and the result expected of it. The same row is played with the
// control and with the mouse.
struct StockCase {
    const char* name;
    int slotProduct; // -1: the slot starts empty
    int slotCount;
    BoxSize boxSize;
    int boxProduct; // -1: an empty box
    int boxCount;
    bool take;
    int slotAfter;
    int boxAfter;
    std::vector<std::string> toasts; // what is told, in red, while the control is held
};

struct Outcome {
    int slot = 0;
    int box = 0;
    std::vector<std::string> toasts;
    int errorCues = 0;
};

// Returns a value, so it uses EXPECT checks throughout: GoogleTest's ASSERT macros need a function
// returning void. Counts of toasts and cues are taken after the setup and subtracted, which leaves
// only what the hold caused.
Outcome Stock(const StockCase& c, Way way) {
    TestScene game;
    StockingPlayer player{game};
    DisplaySlot& slot = StockingPlayer::ChestSlot(player.DefaultShelf());
    if (c.slotProduct != -1) {
        player.Fill(slot, c.slotProduct, c.slotCount);
    }
    // A count of 0 or more overwrites the delivered one, so the rows can start from a partly
    // filled box.
    Box& box = player.PickUp(c.boxSize, c.boxProduct, true, c.boxCount);
    player.LookAt(slot);
    EXPECT_EQ(player.Unit().CurrentDisplaySlot(), &slot);
    const std::size_t toastsBefore = game.Toasts().size();
    const int errorsBefore = player.CuePlays(AudioName::Error);
    std::vector<double> movedAt;
    // One callback serves placing and taking, as a row does just one of them and the spacing rule
    // is the same for both.
    const auto moved = [&] { movedAt.push_back(game.GetScene().GetTime().time); };
    Subscription placed = player.Unit().OnProductPlaced.Subscribe(moved);
    Subscription taken = player.Unit().OnProductTaken.Subscribe(moved);
    constexpr float kHeld = 1.2f; // room for eight repeats
    if (way == Way::Button) {
        Button& control = c.take ? player.Ui().TakeButton() : player.Ui().PlaceButton();
        EXPECT_EQ(game.WhyUnreachable(control), "");
        player.Press(control);
        game.RunFor(kHeld);
        player.Lift(control);
    } else {
        // The take flag doubles as the choice of button: right for taking, left for placing.
        Mouse(game).Hold(c.take, kHeld);
    }
    Outcome out;
    out.slot = slot.GetProductCount();
    out.box = box.GetProductCount();
    for (std::size_t k = toastsBefore; k < game.Toasts().size(); ++k) {
        out.toasts.push_back(game.Toasts()[k].message);
    }
    out.errorCues = player.CuePlays(AudioName::Error) - errorsBefore;
    // Starts from the second move, so rows with no move or a single one have no gap to check.
    for (std::size_t k = 1; k < movedAt.size(); ++k) {
        EXPECT_GE(movedAt[k] - movedAt[k - 1], BoxInteraction::TIME_FOR_PLACE_TAKE - 1e-4)
            << "one item a repeat";
        EXPECT_LE(movedAt[k] - movedAt[k - 1],
                  BoxInteraction::TIME_FOR_PLACE_TAKE + TestScene::kFrame + 1e-4);
    }
    EXPECT_FALSE(player.Unit().HoldingToPlace() || player.Unit().HoldingToTake()) << "the release stops it";
    return out;
}

// The mouse's held buttons do what the held Place and Take controls do, refusals and all.
TEST(BoxMouseTest, TheHeldButtonsStockAndTakeAsTheScreensControlsDo) {
    // The first row places 3 items, 29 to 32 and 14 to 11, and is told the slot is full. The
    // second takes 3 into a box of 2, giving 5 of 6, and stays quiet because the slot ran out
    // first. The third takes 3 into a box of 3, reaching its limit of 6 and leaving 7 behind. The
    // other rows move nothing.
    const StockCase cases[] = {
        {"placing until the slot is full",
         test::kVelvet,
         29,
         BoxSize::_15x15x15,
         test::kVelvet,
         14,
         false,
         32,
         11,
         {"Display Full!"}},
        {"taking until the slot is empty",
         test::kVelvet,
         3,
         BoxSize::_20x10x7,
         test::kVelvet,
         2,
         true,
         0,
         5,
         {}},
        {"taking until the box is full",
         test::kVelvet,
         10,
         BoxSize::_20x10x7,
         test::kVelvet,
         3,
         true,
         7,
         6,
         {"Box is full!"}},
        {"placing another product",
         test::kVelvet,
         2,
         BoxSize::_15x15x15,
         test::kTidewater,
         5,
         false,
         2,
         5,
         {"Product type doesn't match!"}},
        {"placing a fridge product on a shelf",
         -1,
         0,
         BoxSize::_30x20x20,
         test::kFizzwell,
         4,
         false,
         0,
         4,
         {"Can only display in Fridge!"}},
        {"taking into a box no packaging fits",
         test::kVelvet,
         2,
         BoxSize::_30x20x20,
         -1,
         0,
         true,
         2,
         0,
         {"Box size incorrect!"}},
    };
    for (const StockCase& c : cases) {
        for (const Way way : {Way::Button, Way::Mouse}) {
            SCOPED_TRACE(std::string(c.name) + (way == Way::Button ? ", by the control" : ", by the mouse"));
            const Outcome out = Stock(c, way);
            EXPECT_EQ(out.slot, c.slotAfter);
            EXPECT_EQ(out.box, c.boxAfter);
            EXPECT_EQ(out.toasts, c.toasts);
            // Each refusal toast comes with one error cue, so a row without toasts also expects
            // silence.
            EXPECT_EQ(out.errorCues, static_cast<int>(c.toasts.size()));
        }
    }
}

class BoxMouseSceneTest : public ::testing::Test {
protected:
    TestScene game;
    StockingPlayer player{game};
    Mouse mouse{game};
};

// Sends the touch and the held state by hand, since Mouse::Hold would release before the aim could
// move. A repeat has to begin with a press made on a slot, so carrying a held button onto one must
// place nothing.
TEST_F(BoxMouseSceneTest, ALeftHoldBegunAwayFromASlotStartsNoRepeat) {
    DisplaySlot& slot = StockingPlayer::ChestSlot(player.DefaultShelf());
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet);
    const int inBox = box.GetProductCount();
    player.LookAway();
    ASSERT_FALSE(player.Unit().AimsAtSlot());
    const glm::vec2 centre = game.Input().ScreenSize() * 0.5f;
    game.Input().Press(0, centre);
    ControlState held;
    held.primaryHeld = true;
    mouse.Frame(held);
    EXPECT_FALSE(player.Unit().HoldingToPlace());
    player.LookAt(slot); // still held, the aim comes onto the slot
    for (int k = 0; k < 30; ++k) {
        mouse.Frame(held);
    }
    EXPECT_EQ(slot.GetProductCount(), 0) << "as the hidden Place control could not have been held";
    EXPECT_EQ(box.GetProductCount(), inBox);
    game.Input().Release(0, centre);
    mouse.Frame(ControlState{});
    EXPECT_EQ(player.Unit().HeldBox(), &box) << "the click used nothing else";

    // A hold this short ends before a second repeat is due, so exactly one item goes in.
    mouse.Hold(false, 0.1f); // pressed anew on the slot it places
    EXPECT_EQ(slot.GetProductCount(), 1);
}

TEST_F(BoxMouseSceneTest, ALeftPressOnARackSlotStoresTheBoxAndKeptDownLiftsNothing) {
    StorageSlot& rackSlot = player.RackSlot();
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet, false);
    player.LookAt(rackSlot);
    ASSERT_EQ(player.Unit().CurrentStorageSlot(), &rackSlot);
    // Kept down well past the hold time: the rack the box went onto, now under the crosshair,
    // is not lifted by the press that stored the box.
    mouse.Hold(false, 2.0f);
    // Runs on after the release so that a lift that started late would still show up in the
    // checks.
    game.RunFor(0.3f);
    EXPECT_EQ(box.CurrentStorageSlot(), &rackSlot);
    EXPECT_EQ(player.Unit().HeldBox(), nullptr);
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    EXPECT_FALSE(player.Ui().IsShown());
}

TEST_F(BoxMouseSceneTest, TheLidKeyOpensAndClosesAndTheScreensButtonsFollow) {
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet, false);
    ASSERT_FALSE(box.IsOpen());
    mouse.Key(&ControlState::openCarried);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_FALSE(player.Ui().OpenButton().ActiveSelf());
    EXPECT_TRUE(player.Ui().CloseButton().ActiveSelf());
    // Read after the first opening, so the comparison below counts only the press made while the
    // lid is moving.
    const int cues = player.CuePlays(AudioName::Interact);
    mouse.Key(&ControlState::openCarried); // again while the lid still swings open
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(player.CuePlays(AudioName::Interact), cues) << "a lid that cannot close yet makes no sound";
    EXPECT_TRUE(player.Ui().CloseButton().ActiveSelf());
    // The lid has to come to rest before it accepts the close. Without this wait the next press
    // would be ignored like the last.
    game.RunFor(0.6f); // the lid finishes opening
    mouse.Key(&ControlState::openCarried);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_TRUE(player.Ui().OpenButton().ActiveSelf());
    EXPECT_FALSE(player.Ui().CloseButton().ActiveSelf());
}

TEST_F(BoxMouseSceneTest, TheThrowKeyThrowsTheBoxAsTheThrowControlDoes) {
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet);
    // Turns to the open middle of the shop first, so the throw is tried with no slot in view.
    player.LookAway();
    mouse.Key(&ControlState::throwCarried);
    EXPECT_EQ(player.Unit().HeldBox(), nullptr);
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    game.RunFor(1.0f);
    EXPECT_FALSE(box.IsPicked());
}

} // namespace
} // namespace qm
