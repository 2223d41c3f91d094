#include "game/player/InteractionController.hpp"

#include "game/player/Interaction.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/player/Layers.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace qm {
namespace {

// A usable thing that records every use it gets.
class Gadget : public Component, public IInteractable {
public:
    explicit Gadget(InteractType gesture, bool lasting = false) : gesture_(gesture), lasting_(lasting) {}
    InteractionType GetInteractionType() const override { return InteractionType::Box; }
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

class GadgetInteraction : public InteractionOf<Gadget> {
public:
    InteractionType HandledType() const override { return InteractionType::Box; }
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
    InteractionController& dispatcher = *InteractionController::Instance();
};

TEST_F(InteractionControllerTest, AQuickTapUsesATapObjectOnceAndASlowOneNotAtAll) {
    Gadget& gadget = Place(InteractType::Tap);
    EXPECT_TRUE(gadget.highlighted);
    game.TapCentre();
    EXPECT_EQ(gadget.uses, std::vector<InteractType>{InteractType::Tap});
    game.HoldCentre(0.6f);
    EXPECT_EQ(gadget.uses.size(), 1u);
}

TEST_F(InteractionControllerTest, AHoldObjectIgnoresTapsAndIsUsedOnceTheRingFills) {
    Gadget& gadget = Place(InteractType::Hold);
    std::vector<float> ring;
    Subscription s = dispatcher.OnHoldToInteract.Subscribe([&](float v) { ring.push_back(v); });
    game.TapCentre();
    EXPECT_TRUE(gadget.uses.empty());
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
    game.Input().Press(5, centre);
    game.RunFor(0.2f);
    ASSERT_TRUE(dispatcher.HoldingToInteract());
    gadget.Object().SetActive(false);
    game.RunFor(0.6f);
    game.Input().Release(5, centre);
    game.Frame();
    EXPECT_FALSE(dispatcher.HoldingToInteract());
    EXPECT_EQ(dispatcher.GetInteractableObject(), nullptr);
    EXPECT_TRUE(gadget.uses.empty());
}

TEST_F(InteractionControllerTest, ALastingUseEnablesTheUnitForItsKindUntilTheModeEnds) {
    auto& unit = dispatcher.Object().AddComponent<GadgetInteraction>();
    Gadget& gadget = Place(InteractType::Tap, false, true);
    game.TapCentre();
    EXPECT_TRUE(unit.InteractionEnabled());
    EXPECT_EQ(unit.Object(), &gadget);
    EXPECT_TRUE(dispatcher.InInteraction());
    EXPECT_FALSE(gadget.highlighted);
    game.TapCentre(); // ignored while the mode runs
    EXPECT_EQ(gadget.uses.size(), 1u);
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
    game.Input().Press(7, {control.x, 1080.0f - control.y});
    game.RunFor(0.3f);
    EXPECT_GT(ui.HoldRing().FillAmount(), 0.3f);
    game.RunFor(0.4f);
    game.Input().Release(7, {control.x, 1080.0f - control.y});
    game.Frame();
    EXPECT_EQ(gadget.uses, std::vector<InteractType>{InteractType::Hold});
    EXPECT_FLOAT_EQ(ui.HoldRing().FillAmount(), 0.0f);

    game.Look(kEye, kEye + glm::vec3(0.0f, 0.0f, 3.0f)); // turn away from it
    game.RunFor(0.1f);
    EXPECT_FALSE(ui.Hint().ActiveSelf());
    EXPECT_FALSE(ui.InteractControl().ActiveSelf());
}

} // namespace
} // namespace qm
