/*
 * Drives the interaction dispatcher with simulated looks, taps and holds in the store scene. The
 * first tests use a recording gadget to pin down which gesture uses an object, how often, and when
 * a use starts a lasting mode. The later ones go through real units: pricing a slot, lifting a
 * shelf, carrying a box, taking a gift box and opening the computer. They check that the
 * dispatcher, the on-screen controls and the active unit agree on entering a mode, and several
 * also check leaving it.
 */
#include "game/player/InteractionController.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/ComputerManager.hpp"
#include "game/core/Layers.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/Interaction.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/WorldText.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace qm {
namespace {

// A usable thing that records every use it gets, of a kind no mode of the game handles.
class Gadget : public Component, public IInteractable {
public:
    // The gesture is what the gadget tells the dispatcher it accepts. With lasting set, Interact
    // returns true, which asks the dispatcher to start a mode; otherwise a use is over at once.
    explicit Gadget(InteractType gesture, bool lasting = false) : gesture_(gesture), lasting_(lasting) {}
    InteractionType GetInteractionType() const override { return InteractionType::Standee; }
    void SetInteractionType(InteractionType) override {}
    void StartInteraction() override { highlighted = true; }
    void StopInteraction() override { highlighted = false; }
    bool Interact(InteractType type) override {
        uses.push_back(type);
        return lasting_;
    }
    std::string GetInteractionText() const override { return "Tap to pick up"; }
    InteractType GetInteractType() const override { return gesture_; }
    GameObject& InteractableObject() override { return Object(); }

    std::vector<InteractType> uses;
    bool highlighted = false;

private:
    InteractType gesture_;
    bool lasting_;
};

// Handles the same kind that Gadget reports, which is how the dispatcher matches the two. Without
// this unit in the scene, no mode answers a gadget.
class GadgetInteraction : public InteractionOf<Gadget> {
public:
    InteractionType HandledType() const override { return InteractionType::Standee; }
};

class InteractionControllerTest : public ::testing::Test {
protected:
    // A gadget one metre in front of the eye, its collider on the object or on a child.
    Gadget& Place(InteractType gesture, bool onChild = false, bool lasting = false) {
        GameObject& object = game.GetScene().CreateObject("Gadget");
        object.GetTransform().SetPosition(kTarget);
        object.SetLayer(Layers::Box);
        GameObject& holder = onChild ? game.GetScene().CreateObject("Part", &object.GetTransform()) : object;
        holder.SetLayer(Layers::Box);
        holder.AddComponent<BoxCollider>(glm::vec3(0.4f));
        auto& gadget = object.AddComponent<Gadget>(gesture, lasting);
        game.Look(kEye, kTarget);
        game.RunFor(0.1f);
        return gadget;
    }

    static constexpr glm::vec3 kEye{6.0f, 1.6f, 5.0f};
    static constexpr glm::vec3 kTarget{6.0f, 1.6f, 4.0f};
    test::TestScene game;
    // Must stay below the scene: members are initialised in this order, and the instance comes
    // from the scene that game builds.
    InteractionController& dispatcher = *InteractionController::Instance();
};

TEST_F(InteractionControllerTest, AQuickTapUsesATapObjectOnceAndASlowOneNotAtAll) {
    Gadget& gadget = Place(InteractType::Tap);
    EXPECT_TRUE(gadget.highlighted);
    game.TapCentre();
    EXPECT_EQ(gadget.uses, std::vector<InteractType>{InteractType::Tap});
    // A press of 0.6 s is too long for a tap, so the count of uses must stay at one.
    game.HoldCentre(0.6f);
    EXPECT_EQ(gadget.uses.size(), 1u);
}

TEST_F(InteractionControllerTest, AHoldObjectIgnoresTapsAndIsUsedOnceTheRingFills) {
    Gadget& gadget = Place(InteractType::Hold);
    std::vector<float> ring;
    Subscription s = dispatcher.OnHoldToInteract.Subscribe([&](float v) { ring.push_back(v); });
    game.TapCentre();
    EXPECT_TRUE(gadget.uses.empty());
    // The tap must have moved the ring at least once and left it at zero, so a broken-off hold
    // leaves no partial progress behind.
    ASSERT_FALSE(ring.empty());
    EXPECT_FLOAT_EQ(ring.back(), 0.0f);
    game.HoldCentre(0.7f);
    EXPECT_EQ(gadget.uses, std::vector<InteractType>{InteractType::Hold});
}

TEST_F(InteractionControllerTest, ATapOrHoldObjectAnswersEitherGestureOncePerRelease) {
    Gadget& gadget = Place(InteractType::Both);
    game.TapCentre();
    EXPECT_EQ(gadget.uses, std::vector<InteractType>{InteractType::Tap});
    game.HoldCentre(0.7f);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(gadget.uses, (std::vector<InteractType>{InteractType::Tap, InteractType::Hold}));
}

TEST_F(InteractionControllerTest, AQuickTapThroughAChildColliderIsOneUse) {
    Gadget& gadget = Place(InteractType::Both, true);
    game.TapCentre();
    EXPECT_EQ(gadget.uses, std::vector<InteractType>{InteractType::Tap});
}

TEST_F(InteractionControllerTest, AnObjectThatVanishesDuringAHoldEndsTheHoldWithoutAUse) {
    Gadget& gadget = Place(InteractType::Hold);
    const glm::vec2 centre = game.Input().ScreenSize() * 0.5f;
    // Pressed and released by hand, since the object has to disappear while the finger is still
    // down.
    game.Input().Press(5, centre);
    game.RunFor(0.2f);
    ASSERT_TRUE(dispatcher.HoldingToInteract());
    gadget.Object().SetActive(false);
    // Together with the 0.2 s before, the finger is down for 0.8 s, longer than the 0.7 s that
    // completes a hold in the tests above. A hold that kept running would therefore show up as a
    // use.
    game.RunFor(0.6f);
    game.Input().Release(5, centre);
    game.Frame();
    EXPECT_FALSE(dispatcher.HoldingToInteract());
    EXPECT_EQ(dispatcher.GetInteractableObject(), nullptr);
    EXPECT_TRUE(gadget.uses.empty());
}

TEST_F(InteractionControllerTest, ALastingUseEnablesTheUnitForItsKindUntilTheModeEnds) {
    // Added to the dispatcher's own object before the tap, so a unit for the gadget's kind exists
    // when the use asks for a mode.
    auto& unit = dispatcher.Object().AddComponent<GadgetInteraction>();
    Gadget& gadget = Place(InteractType::Tap, false, true);
    game.TapCentre();
    EXPECT_TRUE(unit.InteractionEnabled());
    EXPECT_EQ(unit.Object(), &gadget);
    EXPECT_TRUE(dispatcher.InInteraction());
    EXPECT_FALSE(gadget.highlighted);
    game.TapCentre(); // ignored while the mode runs
    EXPECT_EQ(gadget.uses.size(), 1u);
    // The gadget's unit has nothing that ends its own mode, so the test ends it through the
    // dispatcher.
    dispatcher.InteractionEnd(unit);
    EXPECT_FALSE(unit.InteractionEnabled());
    EXPECT_FALSE(dispatcher.InInteraction());
}

TEST_F(InteractionControllerTest, TheHintAndTheInteractControlFollowTheLookedAtObject) {
    InteractionUI& ui = *game.GetScene().FindComponent<InteractionUI>();
    Gadget& gadget = Place(InteractType::Hold);
    EXPECT_TRUE(ui.Hint().ActiveSelf());
    EXPECT_EQ(ui.HintText().PlainText(), "Tap to pick up");
    ASSERT_TRUE(ui.InteractControl().ActiveSelf());

    // Pressing the on-screen control and keeping it down fills the ring, then uses the object.
    const glm::vec2 control = ui.InteractControl().ScreenRect().Center();
    // The control's rectangle is measured from the bottom of the screen and touches from the top,
    // so y is flipped: a centre at 200 is pressed at 880. This assumes a screen 1080 pixels high.
    game.Input().Press(7, {control.x, 1080.0f - control.y});
    game.RunFor(0.3f);
    EXPECT_GT(ui.HoldRing().FillAmount(), 0.3f);
    // Brings the press to 0.7 s in total, enough to fill the ring, before the finger is lifted.
    game.RunFor(0.4f);
    game.Input().Release(7, {control.x, 1080.0f - control.y});
    game.Frame();
    EXPECT_EQ(gadget.uses, std::vector<InteractType>{InteractType::Hold});
    EXPECT_FLOAT_EQ(ui.HoldRing().FillAmount(), 0.0f);

    // The gadget is on the negative z side of the eye, so looking towards positive z puts it
    // directly behind the player.
    game.Look(kEye, kEye + glm::vec3(0.0f, 0.0f, 3.0f)); // turn away from it
    game.RunFor(0.1f);
    EXPECT_FALSE(ui.Hint().ActiveSelf());
    EXPECT_FALSE(ui.InteractControl().ActiveSelf());
}

TEST_F(InteractionControllerTest, APriceSetAtTheLookedAtSlotReachesItsPriceTag) {
    test::StockingPlayer player{game};
    DisplaySlot& slot = test::StockingPlayer::ChestSlot(player.DefaultShelf());
    player.Fill(slot, test::kVelvet, 3);
    // Kept to compare with later: pricing switches the main camera, and confirming has to bring
    // this one back.
    Camera* eye = Camera::Main(game.GetScene());
    player.LookAt(slot);
    InteractionUI& ui = *game.GetScene().FindComponent<InteractionUI>();
    ASSERT_EQ(dispatcher.GetDisplaySlot(), &slot);
    ASSERT_TRUE(ui.SetPriceButton().ActiveSelf());
    EXPECT_TRUE(slot.GetActualProduct()->Outlined());
    // Its items may be taken into the hand.
    EXPECT_TRUE(ui.TakeButton().ActiveSelf());

    ASSERT_TRUE(game.Press(ui.SetPriceButton()));
    EXPECT_TRUE(SlotPricer::Instance()->ScreenShown());
    EXPECT_TRUE(dispatcher.InInteraction());
    EXPECT_FALSE(ui.SetPriceButton().ActiveSelf());
    EXPECT_FALSE(MovementUI::Instance()->IsShown());
    EXPECT_NE(Camera::Main(game.GetScene()), eye); // the price camera frames the slot
    game.RunFor(0.2f);
    EXPECT_TRUE(SlotPricer::Instance()->ScreenShown()); // looking around is suspended

    PriceUI& priceScreen = *game.GetScene().FindComponent<PriceUI>();
    priceScreen.PriceSlider().SetValue(4.0f);
    // The confirm forgets the slot at once; the press's next frame may find it again.
    const IShelfSlot* heldAtEnd = &slot;
    Subscription ended =
        dispatcher.OnDisplaySlotInteractionEnded.Subscribe([&] { heldAtEnd = dispatcher.GetDisplaySlot(); });
    ASSERT_TRUE(game.Press(priceScreen.ConfirmButton()));
    EXPECT_EQ(slot.GetPriceTag()->PriceText().Text(), "$4.00");
    EXPECT_FALSE(dispatcher.InInteraction());
    EXPECT_EQ(heldAtEnd, nullptr);
    EXPECT_TRUE(MovementUI::Instance()->IsShown());
    EXPECT_EQ(Camera::Main(game.GetScene()), eye);

    game.RunFor(0.2f); // still looking at it: the slot is picked again
    EXPECT_EQ(dispatcher.GetDisplaySlot(), &slot);
    EXPECT_TRUE(ui.SetPriceButton().ActiveSelf());
    player.LookAway();
    EXPECT_EQ(dispatcher.GetDisplaySlot(), nullptr);
    EXPECT_FALSE(ui.SetPriceButton().ActiveSelf());
    EXPECT_FALSE(slot.GetActualProduct()->Outlined());
}

TEST_F(InteractionControllerTest, LiftingTheShelfForgetsItsLookedAtSlotAndHidesThePriceButton) {
    test::StockingPlayer player{game};
    DisplaySlot& slot = test::StockingPlayer::ChestSlot(player.DefaultShelf());
    player.Fill(slot, test::kVelvet, 2);
    player.LookAt(slot);
    InteractionUI& ui = *game.GetScene().FindComponent<InteractionUI>();
    ASSERT_TRUE(ui.SetPriceButton().ActiveSelf());
    // The same aim that offers the price button also reaches the shelf itself, so holding there
    // lifts the shelf. The mode then running must have cleared the slot, its button and its
    // outline.
    game.HoldCentre(0.8f);
    ASSERT_TRUE(dispatcher.InInteraction());
    EXPECT_EQ(dispatcher.GetDisplaySlot(), nullptr);
    EXPECT_FALSE(ui.SetPriceButton().ActiveSelf());
    EXPECT_FALSE(slot.GetActualProduct()->Outlined());
}

TEST_F(InteractionControllerTest, PickingUpABoxRunsTheBoxModeUntilItIsThrown) {
    test::StockingPlayer player{game};
    OverlayUI& overlay = *OverlayUI::Instance();
    EXPECT_TRUE(overlay.ComputerStoreButton().Interactable());
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet, false);
    // While a mode runs the shortcuts into other modes are off.
    EXPECT_FALSE(overlay.ComputerStoreButton().Interactable());
    EXPECT_FALSE(overlay.AlbumButton().Interactable());
    EXPECT_TRUE(player.Unit().InteractionEnabled());
    EXPECT_TRUE(dispatcher.InInteraction());
    EXPECT_TRUE(player.Ui().IsShown());
    EXPECT_TRUE(player.Ui().OpenButton().ActiveSelf());
    EXPECT_FALSE(player.Ui().CloseButton().ActiveSelf());
    game.Look({7.0f, test::kEye, 5.0f}, {7.0f, test::kEye, 1.0f}); // free space ahead
    game.RunFor(0.5f);
    ASSERT_TRUE(player.Ui().ThrowButton().Click());
    // The throw has to end the whole mode: the dispatcher is free again, the box controls are
    // hidden and the overlay's shortcut works once more.
    EXPECT_FALSE(dispatcher.InInteraction());
    EXPECT_FALSE(player.Ui().IsShown());
    EXPECT_FALSE(box.IsPicked());
    EXPECT_TRUE(overlay.ComputerStoreButton().Interactable());
}

TEST_F(InteractionControllerTest, AGiftBoxIsTakenOnlyWhileARewardedAdIsShownForIt) {
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    test::StockingPlayer player{game};
    Box& gift =
        *BoxGenerator::Instance()->SpawnBox(BoxSize::_15x15x15, {7.0f, 0.5f, 4.0f}, glm::quat(1, 0, 0, 0));
    gift.Setup(IDManager::Instance()->GetProductFromID(test::kVelvet), true);
    game.RunFor(1.0f);
    // Read after the box has had a second to fall from where it was spawned, so the view is aimed
    // at where it came to rest.
    const glm::vec3 at = gift.GetTransform().Position();
    game.Look({at.x, test::kEye, at.z + 1.2f}, at);
    game.RunFor(0.2f);

    // With no ad available the tap must leave the box on the floor and still a gift, so it can be
    // tried again below.
    ads->adsAvailable = false;
    game.TapCentre();
    EXPECT_EQ(game.LastToast(), "Reward Ad is not ready");
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    EXPECT_TRUE(gift.GiftBox());

    ads->adsAvailable = true;
    game.RunFor(0.1f);
    game.TapCentre();
    EXPECT_TRUE(ads->IsShowingAd());
    EXPECT_EQ(player.Unit().HeldBox(), &gift);
    // Taking the box clears its gift state, so from here on it is carried as an ordinary box.
    EXPECT_FALSE(gift.GiftBox());
}

TEST_F(InteractionControllerTest, TheOverlaysPcButtonOpensTheComputerFromAnywhere) {
    // The button needs an available computer to open, so the test stops here if the scene has
    // none.
    ASSERT_NE(ComputerManager::Instance()->GetAvailableComputer(), nullptr);
    OverlayUI& overlay = *OverlayUI::Instance();
    game.Look({7.0f, 1.6f, 5.0f}, {7.0f, 1.6f, 1.0f}); // far from the computer
    game.RunFor(0.1f);
    ASSERT_TRUE(overlay.ComputerStoreButton().Click());
    EXPECT_TRUE(ComputerInteraction::Instance()->InteractionEnabled());
    EXPECT_EQ(ComputerInteraction::Instance()->Object(), ComputerManager::Instance()->GetAvailableComputer());
    EXPECT_TRUE(dispatcher.InInteraction());
    EXPECT_FALSE(overlay.ComputerStoreButton().Interactable());
}

} // namespace
} // namespace qm
