#include "DayCycleFixture.hpp"
#include "game/feedback/MessageColors.hpp"
#include "game/player/InteractionController.hpp"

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
