/*
 * Changes the money and energy balances through MoneyController and reads back what the
 * ResourcesUI counters and popups show. RunFor moves game time on between the checks, so they see
 * the count-up and the popup at chosen moments. The expected texts rest on starting balances of
 * $250.00 and 50.
 */
#include "game/feedback/ResourcesUI.hpp"

#include "game/core/MessageColors.hpp"
#include "game/store/MoneyController.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

class ResourcesUITest : public ::testing::Test {
protected:
    test::TestScene game;
    ResourcesUI& hud = *game.GetScene().FindComponent<ResourcesUI>();
    MoneyController& money = *MoneyController::Instance();
};

TEST_F(ResourcesUITest, CountersStartAtTheBalancesAndCountUpToTheNewOne) {
    EXPECT_EQ(hud.MoneyAmountText().PlainText(), "$250.00");
    EXPECT_EQ(hud.EnergyAmountText().PlainText(), "50");
    money.UpdateMoney(100.0f);
    EXPECT_EQ(hud.MoneyIncrementalAmountText().PlainText(), "+ $100.00");
    EXPECT_EQ(hud.MoneyIncrementalAmountText().Color(), MessageColors::Green);
    // At 0.25 s the counter must have left the old balance without having reached the new one; at
    // 0.65 s it must stand at 250 + 100.
    game.RunFor(0.25f);
    const std::string midway = hud.MoneyAmountText().PlainText();
    EXPECT_NE(midway, "$250.00");
    EXPECT_NE(midway, "$350.00");
    game.RunFor(0.4f);
    EXPECT_EQ(hud.MoneyAmountText().PlainText(), "$350.00");
}

TEST_F(ResourcesUITest, QuickChangesKeepOnePopupWithTheLatestTextAndNoSecondGrowth) {
    money.UpdateEnergy(-5);
    EXPECT_EQ(hud.EnergyIncrementalAmountText().PlainText(), "-5");
    EXPECT_EQ(hud.EnergyIncrementalAmountText().Color(), MessageColors::Red);
    game.RunFor(0.5f); // shrunk; hiding in 1.5 s
    money.UpdateEnergy(12);
    EXPECT_EQ(hud.EnergyIncrementalAmountText().PlainText(), "+12");
    EXPECT_FLOAT_EQ(hud.EnergyIncrementalVisual().LocalScale().x, 1.0f);
    // That makes 1.8 s since the first change but 1.3 s since the second, so a popup still showing
    // means the second change put the hiding off. After 1.9 s it is gone.
    game.RunFor(1.3f); // past the first hide time
    EXPECT_TRUE(hud.EnergyIncrementalVisual().ActiveSelf());
    game.RunFor(0.6f);
    EXPECT_FALSE(hud.EnergyIncrementalVisual().ActiveSelf());
    EXPECT_EQ(hud.EnergyAmountText().PlainText(), "57");
}

TEST_F(ResourcesUITest, ALossShowsTheMinusSignAndRed) {
    money.UpdateMoney(-20.5f);
    EXPECT_EQ(hud.MoneyIncrementalAmountText().PlainText(), "- $20.50");
    EXPECT_EQ(hud.MoneyIncrementalAmountText().Color(), MessageColors::Red);
}

} // namespace
} // namespace qm
