/*
 * Checks how a single pointer is understood: as a hold that lifts furniture, as a drag that looks
 * around, or as a pointer that works the screen. The fixture puts the player in front of a shelf
 * and confirms the aim before a test starts. Tests then press, move and scroll through the scene's
 * input, run frames, and ask the interaction, furniture and overlay singletons what came of it.
 * For the wheel, ScrollableList picks a list by its scroll range, while Offset and MaxOffset hide
 * which of the two list classes it is.
 */
#include "app/ControlKeys.hpp"
#include "game/computer/ComputerCanvasUI.hpp"
#include "game/computer/ScrollPanel.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/player/InputScheme.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ScrollList.hpp"
#include "platform/ui/TouchArea.hpp"
#include "render/ControlState.hpp"
#include "support/TestScene.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace qm {
namespace {

using test::TestScene;

constexpr int kFinger = 7;

// The player stands at the store's first shelf, looking at a chest-high slot on it.
class PointerSchemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.LookAt(test::StockingPlayer::ChestSlot(shelf()));
        // The hold tests depend on this aim. A failure here skips the test body, so a wrong aim
        // isn't mistaken for a shelf that won't lift.
        ASSERT_EQ(InteractionController::Instance()->GetInteractableObject(), Piece());
    }
    const Display& shelf() const { return player.DefaultShelf(); }
    Furniture* Piece() const { return shelf().Object().GetComponent<Furniture>(); }
    // Null while no piece is being moved.
    Furniture* Moved() const { return FurnitureInteraction::Instance()->MovedFurniture(); }
    bool ScreenScheme() {
        // Works from the state at the moment of the call, so tests ask again after each change
        // instead of keeping the answer.
        return InputScheme::ScreenTakesPointer(InteractionController::Instance(), MovementUI::Instance(),
                                               game.GetCanvas());
    }
    glm::vec2 Centre() { return game.Input().ScreenSize() * 0.5f; }

    // Declared before player, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    TestScene game;
    test::StockingPlayer player{game};
};

struct WanderCase {
    const char* name;
    glm::vec2 wander; // pixels on a 1080-pixel-high screen, from where the finger went down
    bool backAgain;   // the finger returns to where it went down before the hold time
    bool lifted;
};

void PrintTo(const WanderCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerWanderTest : public PointerSchemeTest, public ::testing::WithParamInterface<WanderCase> {};

TEST_P(PointerWanderTest, AFingerThatWandersLooksAroundInsteadOfLiftingTheShelf) {
    const WanderCase& c = GetParam();
    // The cases are written for a height of 1080. On a 720-pixel screen the factor is 2/3, so a
    // drag of 30 becomes 20.
    const float scale = game.Input().ScreenSize().y / 1080.0f;
    game.Input().Press(kFinger, Centre());
    game.Frame();
    game.Input().Move(kFinger, Centre() + c.wander * scale);
    game.Frame();
    // Returning to the start must not make the finger count as still: having wandered once rules
    // out the lift for this press.
    if (c.backAgain) {
        game.Input().Move(kFinger, Centre());
        game.Frame();
    }
    game.RunFor(1.0f); // twice the hold time
    // Compares with Piece(), so lifting some other furniture would not pass for lifting the shelf.
    EXPECT_EQ(Moved() == Piece(), c.lifted);
    game.Input().Release(kFinger, Centre());
    game.Frame();
    EXPECT_EQ(Moved() == Piece(), c.lifted) << "the release changes nothing";
}

// {7, 7} is about 9.9 pixels long and still lifts, while 14 pixels straight down does not, so the
// slop ends somewhere between these two.
INSTANTIATE_TEST_SUITE_P(Pointer, PointerWanderTest,
                         ::testing::Values(WanderCase{"HeldStill", {0, 0}, false, true},
                                           WanderCase{"TremblesWithinTheSlop", {7, 7}, false, true},
                                           WanderCase{"DragsSideways", {30, 0}, false, false},
                                           WanderCase{"DragsDown", {0, 14}, false, false},
                                           WanderCase{"DragsAndComesBack", {40, 10}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// How far a list of either kind is scrolled, and how far it can be.
float Offset(const Widget& list) {
    if (const auto* rows = dynamic_cast<const ScrollList*>(&list)) {
        return rows->ScrollOffset();
    }
    // The reference cast throws std::bad_cast for any other kind of widget. MaxOffset uses the
    // pointer form and answers 0, because ScrollableList also asks it about widgets that aren't
    // lists.
    return dynamic_cast<const ScrollPanel&>(list).ScrollOffset();
}
float MaxOffset(const Widget& list) {
    if (const auto* rows = dynamic_cast<const ScrollList*>(&list)) {
        return rows->MaxScrollOffset();
    }
    const auto* panel = dynamic_cast<const ScrollPanel*>(&list);
    return panel != nullptr ? panel->MaxScrollOffset() : 0.0f;
}

// The first shown list in the tree that has rows beyond its view.
Widget* ScrollableList(Widget& widget) {
    // A hidden widget ends the search for its whole subtree.
    if (!widget.ActiveInHierarchy()) {
        return nullptr;
    }
    // Tested before the children, so an outer list wins over one nested inside it.
    if (MaxOffset(widget) > 0.0f) {
        return &widget;
    }
    for (std::size_t i = 0; i < widget.ChildCount(); ++i) {
        if (Widget* found = ScrollableList(widget.Child(i))) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(PointerSchemeTest, TheWheelScrollsThePortalsListUnderThePointer) {
    player.LookAway();
    ASSERT_TRUE(game.Press(OverlayUI::Instance()->ComputerStoreButton()));
    // The portal is there once the computer has booted and its screen saver has faded.
    game.RunFor(ComputerCanvasUI::kBootSeconds + ComputerCanvasUI::kScreenSaverFadeSeconds + 0.1f);
    Widget* list = ScrollableList(game.GetCanvas());
    ASSERT_NE(list, nullptr) << "the portal opens on a list longer than its view";
    ASSERT_EQ(game.WhyUnreachable(*list), "");
    const glm::vec2 over = list->ScreenRect().Center();
    // ScreenRect counts y from the bottom and the input counts it from the top, so y is flipped:
    // 300 on a 1080-pixel screen becomes 780.
    const glm::vec2 pixel{over.x, game.Input().ScreenSize().y - over.y};
    game.Input().AddScroll(Scroll{pixel, -1.0f});
    game.Frame();
    // The step is measured here, so the test doesn't depend on how far one line of the wheel
    // scrolls.
    const float step = Offset(*list);
    EXPECT_GT(step, 0.0f) << "a turn towards the player scrolls down";
    game.Input().AddScroll(Scroll{pixel, -1.0f});
    game.Frame();
    // The list may have less than two steps of range; the second turn then stops at its bottom.
    EXPECT_FLOAT_EQ(Offset(*list), std::min(2.0f * step, MaxOffset(*list)));
    game.Input().AddScroll(Scroll{pixel, 5.0f});
    game.Frame();
    EXPECT_FLOAT_EQ(Offset(*list), 0.0f) << "back up, and no further than the top";
    EXPECT_TRUE(InteractionController::Instance()->InInteraction()) << "the wheel pressed nothing";
}

TEST_F(PointerSchemeTest, WalkingAndCarryingKeepTheCrosshairWhileTheComputerTakesThePointer) {
    Widget& crosshair = OverlayUI::Instance()->Crosshair();
    game.Frame();
    EXPECT_FALSE(ScreenScheme()) << "nothing runs: the player walks";
    EXPECT_TRUE(crosshair.ActiveInHierarchy());
    EXPECT_EQ(game.GetCanvas().PointerTargetAt(game.GetCanvas().ScreenToCanvas(Centre())),
              static_cast<Widget*>(&MovementUI::Instance()->LookArea()))
        << "the crosshair lets the middle of the view through";

    game.HoldCentre(0.8f);
    ASSERT_EQ(Moved(), Piece());
    game.Frame();
    EXPECT_FALSE(ScreenScheme()) << "moving a piece is walking and aiming";
    EXPECT_TRUE(crosshair.ActiveInHierarchy());

    ControlKeys keys;
    ControlState escape;
    // Ends the move through the leave control, so that the computer is opened below with nothing
    // being moved.
    escape.leave = true;
    keys.ApplyLeave(escape);
    game.Frame();
    ASSERT_EQ(Moved(), nullptr);

    player.LookAway();
    ASSERT_TRUE(game.Press(OverlayUI::Instance()->ComputerStoreButton()));
    game.Frame();
    ASSERT_TRUE(InteractionController::Instance()->InInteraction());
    EXPECT_TRUE(ScreenScheme()) << "the order portal is clicked where the pointer is";
    EXPECT_FALSE(crosshair.ActiveInHierarchy());
}

} // namespace
} // namespace qm
