/*
 * Tests the base behaviour of interaction units in a bare scene, with no player or dispatcher. One
 * test watches the enabled flag from inside the start and end events, and the other hands a unit
 * objects of a matching and a foreign class. Both create the unit first and call BeginPlay before
 * using it.
 */
#include "game/player/Interaction.hpp"

#include "platform/Scene.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace qm {
namespace {

class Crate : public Component, public IInteractable {
public:
    InteractionType GetInteractionType() const override { return type; }
    void SetInteractionType(InteractionType t) override { type = t; }
    void StartInteraction() override { highlighted = true; }
    void StopInteraction() override { highlighted = false; }
    bool Interact(InteractType) override { return true; }
    std::string GetInteractionText() const override { return "Tap to pick up"; }
    InteractType GetInteractType() const override { return InteractType::Tap; }
    GameObject& InteractableObject() override { return Object(); }

    InteractionType type = InteractionType::Box;
    bool highlighted = false;
};

// Counts the calls to Received, which shows whether an object got through the class check and not
// just what ended up stored.
class CrateInteraction : public InteractionOf<Crate> {
public:
    InteractionType HandledType() const override { return InteractionType::Box; }
    int received = 0;

protected:
    void Received(Crate&) override { ++received; }
};

TEST(InteractionTest, EnablingWritesTheFlagBeforeTheEventAndEndsTheSameWay) {
    Scene scene;
    auto& unit = scene.CreateObject("units").AddComponent<CrateInteraction>();
    scene.BeginPlay();
    EXPECT_FALSE(unit.InteractionEnabled());
    // The handlers record the flag at the moment of the event. One entry in each list also shows
    // that enabling and disabling raised their events exactly once.
    std::vector<bool> seenAtStart;
    std::vector<bool> seenAtEnd;
    Subscription s =
        unit.OnInteractionStarted.Subscribe([&](Interaction& u) { seenAtStart.push_back(u.Enabled()); });
    Subscription e =
        unit.OnInteractionEnd.Subscribe([&](Interaction& u) { seenAtEnd.push_back(u.Enabled()); });
    unit.SetInteractionEnabled(true);
    unit.SetInteractionEnabled(false);
    EXPECT_EQ(seenAtStart, std::vector<bool>{true});
    EXPECT_EQ(seenAtEnd, std::vector<bool>{false});
}

TEST(InteractionTest, AnObjectOfAnotherClassIsStoredAsEmpty) {
    Scene scene;
    auto& unit = scene.CreateObject("units").AddComponent<CrateInteraction>();
    auto& crate = scene.CreateObject("crate").AddComponent<Crate>();
    scene.BeginPlay();
    unit.SetInteractionObject(&crate);
    EXPECT_EQ(unit.GetInteractionObject(), &crate);
    EXPECT_EQ(unit.received, 1);

    // Implements the same interface but is not a Crate, so the unit can tell it apart by class
    // alone.
    class Stranger : public Component, public IInteractable {
    public:
        InteractionType GetInteractionType() const override { return InteractionType::Radio; }
        void SetInteractionType(InteractionType) override {}
        void StartInteraction() override {}
        void StopInteraction() override {}
        bool Interact(InteractType) override { return false; }
        std::string GetInteractionText() const override { return {}; }
        InteractType GetInteractType() const override { return InteractType::Tap; }
        GameObject& InteractableObject() override { return Object(); }
    };
    auto& stranger = scene.CreateObject("radio").AddComponent<Stranger>();
    unit.SetInteractionObject(&stranger);
    // The foreign object is not just ignored: it replaces the crate stored before with nothing,
    // while the count stays at one because Received is skipped for it.
    EXPECT_EQ(unit.GetInteractionObject(), nullptr);
    EXPECT_EQ(unit.received, 1);
}

} // namespace
} // namespace qm
