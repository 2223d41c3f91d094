/*
 * Drives the store's computer with simulated taps, holds and button presses, then checks which
 * mode is on, what the screen shows and who has the controls. A tap goes through the interaction
 * controller to the computer mode, which swaps the movement controls for the computer's own and
 * starts the boot; a hold takes the furniture path instead. The boot and the fade of the screen
 * saver advance only as the tests run game time, so the moment of a check matters as much as its
 * value.
 */
#include "ComputerTesting.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/PlayerController.hpp"
#include "platform/ui/FadeGroup.hpp"

namespace qm::test {
namespace {

class ComputerModeTest : public ComputerFixture {};

TEST_F(ComputerModeTest, TheStoreComputerIsAComputerThatAsksForATap) {
    Computer& pc = StoreComputer();
    EXPECT_EQ(pc.FurnitureID(), 10);
    EXPECT_EQ(pc.GetInteractType(), InteractType::Both);
    EXPECT_EQ(pc.GetInteractionText(), "Tap to access PC");
    EXPECT_EQ(ComputerManager::Instance()->ComputerList().size(), 1u);
}

TEST_F(ComputerModeTest, ATapEntersThePcModeAndThePortalComesUpAfterTheBoot) {
    WalkUpToComputer();
    game.TapCentre();
    EXPECT_TRUE(Pc().InteractionEnabled());
    EXPECT_EQ(Pc().CurrentComputer(), &StoreComputer());
    EXPECT_EQ(StoreComputer().GetInteractionType(), InteractionType::Computer);
    EXPECT_TRUE(ComputerInteractionUI::Instance()->IsShown());
    EXPECT_FALSE(MovementUI::Instance()->IsShown());
    EXPECT_TRUE(Screen().LoadingText().ActiveInHierarchy());
    EXPECT_FALSE(Screen().IsPortalShown());

    // The two runs add up to 0.1 s past the boot, so the portal is up while the screen saver has
    // only begun to fade.
    game.RunFor(ComputerCanvasUI::kBootSeconds - 0.1f);
    EXPECT_FALSE(Screen().IsPortalShown());
    game.RunFor(0.2f);
    EXPECT_TRUE(Screen().IsPortalShown());
    EXPECT_LT(Screen().ScreenSaver().Alpha(), 1.0f);
    EXPECT_TRUE(Screen().ScreenSaver().ActiveSelf()); // still fading
    // The fade is already about 0.1 s old, so another full fade length carries it past its end.
    game.RunFor(ComputerCanvasUI::kScreenSaverFadeSeconds);
    EXPECT_FALSE(Screen().ScreenSaver().ActiveSelf());
}

TEST_F(ComputerModeTest, LeavingPutsThePlayerInFrontOfTheScreenAndGivesTheControlsBack) {
    OpenPortal();
    // Leaving during the boot would leave a half-faded saver behind; here it is done.
    Leave();
    EXPECT_FALSE(Pc().InteractionEnabled());
    EXPECT_EQ(Pc().CurrentComputer(), nullptr);
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    EXPECT_FALSE(Screen().Screen().ActiveSelf());
    EXPECT_FALSE(ComputerInteractionUI::Instance()->IsShown());
    EXPECT_TRUE(MovementUI::Instance()->IsShown());
    // The player's position is read after a short run, and only x and z are compared, because the
    // leave position matters on the floor plane and not in height.
    game.RunFor(0.1f);
    const glm::vec3 body = PlayerController::Instance()->GetTransform().Position();
    const glm::vec3 leave = StoreComputer().LeavePosition();
    EXPECT_NEAR(body.x, leave.x, 0.05f);
    EXPECT_NEAR(body.z, leave.z, 0.05f);
    // The player faces the computer again and can use it at once.
    EXPECT_EQ(InteractionController::Instance()->GetInteractableObject(), &StoreComputer());
}

TEST_F(ComputerModeTest, EscapeLeavesThePcModeAsItsLeaveButtonDoes) {
    OpenPortal();
    InteractionController& dispatcher = *InteractionController::Instance();
    EXPECT_TRUE(dispatcher.LeaveCurrentMode());
    EXPECT_FALSE(Pc().InteractionEnabled());
    EXPECT_FALSE(dispatcher.InInteraction());
    EXPECT_TRUE(MovementUI::Instance()->IsShown());
    EXPECT_FALSE(dispatcher.LeaveCurrentMode()) << "nothing is left to leave";
}

TEST_F(ComputerModeTest, LeavingDuringTheBootShowsTheScreenSaverAgainNextTime) {
    WalkUpToComputer();
    game.TapCentre();
    game.RunFor(ComputerCanvasUI::kBootSeconds + 0.1f); // the saver is half faded
    Leave();
    EXPECT_FALSE(Screen().IsPortalShown());
    game.RunFor(1.0f); // the cancelled fade must not come back and hide it
    WalkUpToComputer();
    game.TapCentre();
    EXPECT_TRUE(Screen().ScreenSaver().ActiveInHierarchy());
    // Full alpha proves that the second boot starts afresh and does not carry on from the
    // half-faded value at which the first was left.
    EXPECT_FLOAT_EQ(Screen().ScreenSaver().Alpha(), 1.0f);
    EXPECT_FALSE(Screen().IsPortalShown());
}

TEST_F(ComputerModeTest, AHoldLiftsTheComputerAsFurnitureInsteadOfOpeningIt) {
    WalkUpToComputer();
    game.HoldCentre(0.8f);
    EXPECT_FALSE(Pc().InteractionEnabled());
    // The same object serves both modes; its interaction type tells which one the press chose,
    // Computer after a tap and Furniture after this hold.
    EXPECT_EQ(StoreComputer().GetInteractionType(), InteractionType::Furniture);
    EXPECT_EQ(FurnitureInteraction::Instance()->MovedFurniture(), &StoreComputer());
    EXPECT_FALSE(Screen().Screen().ActiveSelf());
}

TEST_F(ComputerModeTest, ThrowingAwayTheOnlyComputerListsTheReplacementThatArrives) {
    // The reference is taken before the discard so that the old computer can still be told from
    // its replacement. The old object is only switched off, which is why it can be read at the
    // end.
    Computer& old = StoreComputer();
    old.Discard();
    // No game time runs after the discard, so the list must already have dropped the old computer
    // and taken in the new one.
    const auto& list = ComputerManager::Instance()->ComputerList();
    ASSERT_EQ(list.size(), 1u);
    Computer& replacement = *list.front();
    EXPECT_NE(&replacement, &old);
    EXPECT_TRUE(replacement.Object().ActiveSelf());
    EXPECT_TRUE(replacement.IsThrown()); // it arrives loose at the delivery point
    EXPECT_FALSE(old.Object().ActiveSelf());
}

} // namespace
} // namespace qm::test
