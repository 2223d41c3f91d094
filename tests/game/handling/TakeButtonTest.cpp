#include "game/handling/HandTesting.hpp"
#include "platform/input/Touch.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

namespace qm {
namespace {

using test::HandPlayer;

TEST(TakeButtonTest, ShowsForALookedAtSlotWithAnItemThatMayBeTakenAndPutsItInTheHand) {
    test::TestScene game;
    HandPlayer player{game};
    DisplaySlot& empty = player.StockedShelfSlot(test::kTidewater, 0, 0, 1);
    DisplaySlot& slot = player.StockedShelfSlot(test::kTidewater, 2);

    player.Stocking().LookAt(empty);
    ASSERT_EQ(player.Dispatcher().GetDisplaySlot(), &empty);
    EXPECT_FALSE(player.Looking().TakeButton().ActiveSelf()); // nothing on it to take

    player.Stocking().LookAt(slot);
    ASSERT_EQ(player.Dispatcher().GetDisplaySlot(), &slot);
    ASSERT_TRUE(player.Looking().TakeButton().ActiveSelf());
    Product* top = slot.ProductArray().at(1);
    ASSERT_TRUE(game.Press(player.Looking().TakeButton()));
    EXPECT_EQ(player.Unit().FirstProduct(), top); // the last one put down comes off first
    EXPECT_EQ(slot.GetProductCount(), 1);
    EXPECT_FALSE(player.Looking().TakeButton().ActiveSelf());
    EXPECT_FALSE(player.Looking().SetPriceButton().ActiveSelf());
    EXPECT_TRUE(player.Ui().IsShown());
}

TEST(TakeButtonTest, ShowsForALookedAtOpenBoxAndTakesItsTopItem) {
    test::TestScene game;
    HandPlayer player{game};
    Box& box = player.OpenBoxLookedAt(BoxSize::_15x15x15, test::kTidewater, 3);
    ASSERT_EQ(player.Dispatcher().GetInteractableObject(), &box);
    ASSERT_TRUE(player.Looking().TakeButton().ActiveSelf());
    Product* top = box.ProductList().back();
    ASSERT_TRUE(game.Press(player.Looking().TakeButton()));
    EXPECT_EQ(player.Unit().FirstProduct(), top);
    EXPECT_EQ(box.GetProductCount(), 2);
    EXPECT_TRUE(player.InHand(*top));
}

// The looking screen on a scene that has no dispatcher stays hidden and does nothing.
TEST(TakeButtonTest, TheLookingScreenWithoutADispatcherShowsNothing) {
    Canvas canvas; // outlives the scene, whose screens leave it when the scene goes
    Scene scene(1);
    auto& ui = scene.CreateObject("Screens").AddComponent<InteractionUI>(canvas);
    scene.BeginPlay();
    for (int k = 0; k < 5; ++k) {
        scene.Tick(test::TestScene::kFrame);
    }
    EXPECT_FALSE(ui.Hint().ActiveSelf());
    EXPECT_FALSE(ui.InteractControl().ActiveSelf());
    EXPECT_FALSE(ui.TakeButton().ActiveSelf());
    // A stray press on the button, had it been shown, reaches nobody and breaks nothing.
    Button& take = ui.TakeButton();
    take.SetActive(true);
    const glm::vec2 centre = take.ScreenRect().Center();
    ASSERT_EQ(canvas.PointerTargetAt(centre), &take);
    const glm::vec2 at = canvas.CanvasToScreen(centre);
    EXPECT_TRUE(canvas.Pointer(1, TouchPhase::Began, at));
    EXPECT_TRUE(canvas.Pointer(1, TouchPhase::Ended, at));
    scene.Tick(test::TestScene::kFrame);
    EXPECT_FALSE(ui.Hint().ActiveSelf());
}

} // namespace
} // namespace qm
