#include "DayCycleFixture.hpp"
#include "game/core/MessageColors.hpp"
#include "game/player/InteractionController.hpp"
#include "platform/navigation/NavigationWorld.hpp"

namespace qm::test {
namespace {

TEST_F(DayCycleTest, TappingTheSignOpensAndClosesTheStoreWithATurnAndABell) {
    Start();
    int changes = 0;
    Subscription s = Status().OnStatusChanged.Subscribe([&] { ++changes; });
    TapSign();
    EXPECT_TRUE(Status().IsOpen());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Cue(AudioName::CheckoutBell), 1);
    EXPECT_FALSE(InteractionController::Instance()->InInteraction()) << "the sign starts no mode";

    // A second tap while the board still turns is ignored, silently.
    ASSERT_TRUE(Sign().InAnimation());
    game->TapCentre();
    EXPECT_TRUE(Status().IsOpen());
    EXPECT_EQ(Cue(AudioName::CheckoutBell), 1);

    SettleSign();
    game->TapCentre();
    EXPECT_FALSE(Status().IsOpen());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Cue(AudioName::CheckoutBell), 2);
    EXPECT_TRUE(game->Toasts().empty());
}

// The sign hangs inside the glass beside the door: the player reaches it from the sales floor,
// and nobody's way (the street's or the store's) leads through it.
TEST_F(DayCycleTest, TheSignHangsInsideBesideTheDoorOutOfEveryonesWay) {
    Start();
    game->RunFor(0.5f); // the walkable area is built
    const StoreLayout& layout = *game->GetScene().GetService<const StoreLayout>();
    const glm::vec3 sign = game->GetScene().Find("StoreStatusSign")->GetTransform().Position();
    const float glassInside = layout.doorFrom.y - 0.5f * layout.wallThickness;
    EXPECT_LT(sign.z, glassInside) << "on the sales floor's side of the glass";
    EXPECT_LT(glm::distance(glm::vec2(sign.x, sign.z), 0.5f * (layout.doorFrom + layout.doorTo)), 1.5f)
        << "beside the door";

    NavigationWorld& walkable = NavigationWorld::Attach(game->GetScene());
    ASSERT_TRUE(walkable.HasMesh());
    // Where the player stands to tap it is open floor inside the store.
    const glm::vec3 stand{sign.x, 0.0f, sign.z - 1.4f};
    const auto floor = walkable.SamplePosition(stand, 0.1f);
    ASSERT_TRUE(floor.has_value());
    EXPECT_LT(glm::distance(*floor, stand), 0.1f);
    // No walker's body passes under the board: the walkable area keeps an agent's radius from it.
    const float keepOff = walkable.Settings().agentRadius - 0.05f;
    for (const float dx : {-0.25f, 0.0f, 0.25f}) {
        const glm::vec3 under{sign.x + dx, 0.0f, sign.z};
        const auto nearest = walkable.SamplePosition(under, 1.0f);
        if (nearest.has_value()) {
            EXPECT_GT(glm::distance(glm::vec2(nearest->x, nearest->z), glm::vec2(under.x, under.z)), keepOff)
                << "walkable ground under the board at x " << under.x;
        }
    }
    TapSign();
    EXPECT_TRUE(Status().IsOpen());
}

TEST_F(DayCycleTest, TheSignRefusesToOpenAStoreWithoutACheckout) {
    Start(WithoutCheckout());
    TapSign();
    EXPECT_FALSE(Status().IsOpen());
    ASSERT_EQ(game->Toasts().size(), 1u);
    EXPECT_EQ(game->LastToast(), "Can't open store (Please place Checkout table)");
    EXPECT_EQ(game->Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(Cue(AudioName::Error), 1);
    EXPECT_EQ(Cue(AudioName::CheckoutBell), 0);
    game->RunFor(3.0f);
    EXPECT_EQ(Clock().CurrentTime(), 480);
}

TEST_F(DayCycleTest, AfterTheDayEndTheSignIgnoresTapsWithoutACue) {
    Start();
    ASSERT_TRUE(Clock().EndDay());
    TapSign();
    EXPECT_FALSE(Status().IsOpen());
    EXPECT_EQ(Cue(AudioName::CheckoutBell), 0);
    EXPECT_EQ(Cue(AudioName::Error), 0);
    EXPECT_TRUE(game->Toasts().empty());
}

} // namespace
} // namespace qm::test
