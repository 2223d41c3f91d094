#include "game/core/MessageColors.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/feedback/NotificationUI.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A shown toast sits in the top band beside the panels that are always on screen there: it
// must cover none of them, least of all a button the player may be about to press.
TEST(ToastPlacementTest, ShownToastLeavesTheTopPanelsAndTheSpeedButtonClear) {
    test::TestScene game;
    game.RunFor(0.1f);
    NotificationController::Instance()->DisplayMessage("Can't open store (Please place Checkout table)",
                                                       MessageColors::Red);
    game.RunFor(NotificationUI::kSlideSeconds + 0.1f);
    const FadeGroup& toast = NotificationUI::Instance()->MessageGroup();
    ASSERT_FLOAT_EQ(toast.AnchoredPosition().y, NotificationUI::kShownY);
    const Rect shown = toast.ScreenRect();
    for (const char* name : {"SpeedUpTime", "SpeedUpTime/SpeedUp", "SpeedUpTime/Stop", "DayInfo", "Resources",
                             "DeliveryBanner"}) {
        SCOPED_TRACE(name);
        const Widget* other = game.GetCanvas().Find(name);
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(Overlap(shown, other->ScreenRect()));
    }
    // Still on the canvas, and clear of its top edge.
    EXPECT_GE(shown.min.x, 0.0f);
    EXPECT_LE(shown.max.y, game.GetCanvas().ScreenRect().max.y);
}

} // namespace
} // namespace qm
