#pragma once

#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm::test {

// A store past its loading screen at 08:00 of its day, with a clock that ticks every frame so
// that a whole day passes in under three seconds of game time.
class DayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoadingUI* loading = game.GetScene().FindComponent<LoadingUI>();
        game.RunFor((loading != nullptr ? loading->loadingTimer : 0.0f) + DayNightManager::kNewDayDelay +
                    0.1f);
        ASSERT_EQ(Clock().CurrentTime(), DayNightManager::STARTING_TIME);
        Clock().tickTimer = 0.0f;
    }

    DayNightManager& Clock() { return *DayNightManager::Instance(); }
    StoreStatus& Status() { return *StoreStatus::Instance(); }
    DailyStatisticsManager& Stats() { return *DailyStatisticsManager::Instance(); }
    MoneyController& Money() { return *MoneyController::Instance(); }
    ProgressionContainer& Progression() { return SaveController::Instance()->Progression; }
    DaySummaryUI& Summary() { return *game.GetScene().FindComponent<DaySummaryUI>(); }

    // Opens the store and lets the clock run until it shows the given time (or the day ends).
    void RunClockTo(int time) {
        Status().SetIsOpen(true);
        ASSERT_TRUE(
            game.RunUntil([&] { return Clock().CurrentTime() == time || Clock().DayEnded(); }, 10.0f));
    }
    // Runs the open store to 21:00, then waits for the summary to be offered: customers keep
    // coming by while the clock runs, and the offer follows the last of them out.
    void RunToDayEnd() {
        Status().SetIsOpen(true);
        ASSERT_TRUE(game.RunUntil([&] { return Clock().DayEnded(); }, 10.0f));
        ASSERT_TRUE(game.RunUntil([&] { return Offered(); }, 60.0f));
    }
    bool Offered() { return Summary().DaySummaryButton().ActiveInHierarchy(); }
    // The summary's fade, and a start of the next morning if one follows.
    void LetSummaryClose() { game.RunFor(DaySummaryUI::kFadeSeconds + DayNightManager::kNewDayDelay + 0.1f); }

    TestScene game;
};

} // namespace qm::test
