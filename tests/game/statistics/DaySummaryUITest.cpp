/*
 * Follows the day summary from its offer to the next morning, pressing its buttons as a player
 * would. Opening it ends the day if the clock has not done so, Continue or the refund settles the
 * money, and a balance below zero brings up a loan offer first. Clock, store status, money and
 * summary share one game, so the tests wait out fades, ads and the new-day delay before reading
 * the result.
 */
#include "game/ads/AdsManager.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/statistics/DayTesting.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace qm::test {
namespace {

class DaySummaryUITest : public DayFixture {
protected:
    int ended = 0;
    // Counts how often the day end is raised, so a day ended twice is noticed even where the other
    // state looks right. The subscription is declared after the counter it changes and is
    // destroyed before it.
    Subscription endedCount = Clock().OnCurrentDayEnded.Subscribe([this] { ++ended; });

    // Presses a button of the summary once it has faded in, as a player waits for it.
    void PressShown(const Button& button) {
        // The extra 0.2 seconds leave room beyond the fade. A failed ASSERT returns only from this
        // helper, not from the test that called it.
        ASSERT_TRUE(game.WaitUntilReachable(button, DaySummaryUI::kFadeSeconds + 0.2f));
        ASSERT_TRUE(game.PressEnabled(button));
    }
    void Open() { PressShown(Summary().DaySummaryButton()); }
    // An ad reward arrives when the sponsor screen closes.
    void WatchAd() { game.RunFor(AdsManager::kSponsorSeconds + 0.1f); }
};

TEST_F(DaySummaryUITest, ASummaryOpenedBefore21EndsTheDayThereAndTheClockDoesNotEndItAgain) {
    // The player closes the store at 20:00 and waits for the last customer to leave.
    RunClockTo(CustomerController::CUSTOMER_END_TIME);
    Status().SetIsOpen(false);
    ASSERT_TRUE(game.RunUntil([&] { return Offered(); }, 60.0f)) << "offered once the store is empty";
    EXPECT_TRUE(Summary().DaySummaryHint().ActiveInHierarchy()) << "the first summary ever";
    ASSERT_EQ(Clock().CurrentTime(), CustomerController::CUSTOMER_END_TIME);
    ASSERT_FALSE(Clock().DayEnded());
    // The offer alone sets this flag, before the summary is opened, while the hint for the first
    // summary is still showing.
    EXPECT_TRUE(Progression().IsDaySummaryOpened);

    Open();

    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Clock().DayEnded());
    EXPECT_FALSE(Status().IsOpen());
    // The counter moves from 0 to 1 when the day ends, while the summary names the day just
    // finished, one less than the counter. Three free days remain because tax begins once the
    // counter reaches 4.
    EXPECT_EQ(Clock().CurrentDay(), 1);
    EXPECT_EQ(Summary().DayText().Text(), "Day 00") << "the day that has just ended";
    EXPECT_EQ(Summary().TaxLabelText().Text(), "Tax(Free <color=green>3</color> day left!)");
    EXPECT_TRUE(Summary().SummaryShown());
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(OverlayUI::Instance()->TopLeft().ActiveSelf()) << "the summary is modal";
    game.RunFor(1.0f);
    EXPECT_EQ(ended, 1) << "the clock stands still once the day has ended";

    PressShown(Summary().ContinueButton());
    // Somebody still leaving while the next morning is being set offers nothing for the same day.
    game.RunFor(DaySummaryUI::kFadeSeconds + 0.1f);
    // The panel has faded but the new day has not begun. In this gap the store is empty and the
    // day is still marked as ended, so the event raised next could bring the offer back.
    ASSERT_TRUE(Clock().DayEnded());
    CustomerController::Instance()->OnAllCustomersRemoved.Raise();
    EXPECT_FALSE(Offered());
    LetSummaryClose();
    EXPECT_FALSE(Summary().SummaryShown());
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(OverlayUI::Instance()->TopLeft().ActiveSelf());
    EXPECT_EQ(Clock().CurrentTime(), DayNightManager::STARTING_TIME);
    // Morning resets the time only; the counter already moved at the day's end.
    EXPECT_EQ(Clock().CurrentDay(), 1);

    // The next day runs to 21:00 by itself: exactly one more step of the counter.
    RunToDayEnd();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Clock().CurrentDay(), 2);
    EXPECT_FALSE(Summary().DaySummaryHint().ActiveInHierarchy()) << "the hint shows only once";
    Open();
    // The clock ended this day at 21:00, so opening the summary must not end it a second time.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Clock().CurrentDay(), 2);
    EXPECT_EQ(Summary().DayText().Text(), "Day 01");
    EXPECT_EQ(Summary().TaxLabelText().Text(), "Tax(Free <color=green>2</color> day left!)");
}

TEST_F(DaySummaryUITest, TheSummaryShowsTheDaysFiguresAsWritten) {
    // The day's end raises the counter to 4, so the summary reads "Day 03" and yet charges tax.
    Progression().CurrentDay = 3;
    Money().UpdateMoney(120.0f);
    Money().UpdateMoney(-45.5f);
    Stats().AddCustomer();
    Stats().AddCustomer();
    RunToDayEnd();

    Open();

    EXPECT_EQ(Summary().DayText().Text(), "Day 03");
    EXPECT_EQ(Summary().CustomersText().Text(), "2");
    EXPECT_EQ(Summary().YesterdayBalanceText().Text(), "$250.00");
    EXPECT_EQ(Summary().SpendingText().Text(), "-$45.50");
    EXPECT_EQ(Summary().RevenuesText().Text(), "+$120.00");
    EXPECT_EQ(Summary().RentText().Text(), "-$10.00");
    EXPECT_EQ(Summary().TaxLabelText().Text(), "Tax") << "day 4 pays tax";
    EXPECT_EQ(Summary().TaxText().Text(), "-$12.00");
    // 250 - 45.50 + 120 - 10 - 12 = 302.50, with a tax of 120 / 10 = 12. The refund on offer is
    // rent plus tax, 10 + 12 = 22.
    EXPECT_EQ(Summary().BalanceText().Text(), "$302.50");
    EXPECT_EQ(Summary().RefundButton().TextLabel()->Text(), "REFUND $22.00");

    // A second press while the panel fades away charges nothing more.
    PressShown(Summary().ContinueButton());
    Summary().Continue(false);
    EXPECT_FLOAT_EQ(Money().Money(), 302.5f);
}

TEST_F(DaySummaryUITest, ARefundedDayCostsNothingAndTheNightCanGoOnUntilSkippedToMorning) {
    RunToDayEnd();
    Open();
    // Skipping is on at first; this press turns it off, so settling the day leads into the night
    // instead of straight to morning.
    PressShown(Summary().SkipToMorningToggle());
    EXPECT_FALSE(Summary().skipToMorning);
    EXPECT_FALSE(Summary().SkipToMorningMark().ActiveSelf());

    PressShown(Summary().RefundButton());
    EXPECT_TRUE(Summary().SummaryShown()) << "nothing happens until the ad has been watched";
    EXPECT_FLOAT_EQ(Money().Money(), 250.0f);
    WatchAd();
    LetSummaryClose();

    // The rent of 10 is waived, so the balance ends where it began.
    EXPECT_FLOAT_EQ(Money().Money(), 250.0f);
    EXPECT_FALSE(Summary().SummaryShown());
    EXPECT_FALSE(Clock().DayEnded()) << "the night goes on";
    EXPECT_EQ(Clock().CurrentDay(), 1);
    EXPECT_TRUE(Status().IsOpen()) << "reopened for the night";
    ASSERT_TRUE(Summary().SkipToMorningButton().ActiveInHierarchy());
    Clock().tickTimer = 1000.0f; // so that the morning can be read before it moves on
    PressShown(Summary().SkipToMorningButton());
    EXPECT_FALSE(Summary().SkipToMorningButton().ActiveInHierarchy());
    // The morning comes only after a delay, so the test waits that long before reading the clock.
    game.RunFor(DayNightManager::kNewDayDelay + 0.1f);
    EXPECT_EQ(Clock().CurrentTime(), DayNightManager::STARTING_TIME);
    EXPECT_EQ(Clock().CurrentDay(), 1);
}

TEST_F(DaySummaryUITest, ABalanceBelowZeroOffersALoanOrAFreshStartAtZero) {
    struct Case {
        bool loan;
        float after;
    };
    // Both cases run in one game, one day after the other. The first leaves 6.75 of revenue
    // behind, but the counter is only at 2 when the second is settled, so no tax is due and the
    // charge stays at 10.
    for (const Case c : {Case{false, 0.0f}, Case{true, DaySummaryUI::kDefaultLoanAmount}}) {
        // Less than the rent of 10, so settling gives 3.25 - 10 = -6.75.
        Progression().Money = 3.25f;
        RunToDayEnd();
        Open();
        PressShown(Summary().ContinueButton());
        // The offer appears only after the summary's fade, so checking straight after the press
        // would be too early.
        game.RunFor(DaySummaryUI::kFadeSeconds + 0.1f);
        ASSERT_TRUE(Summary().BankruptShown());
        EXPECT_FLOAT_EQ(Money().Money(), -6.75f);
        EXPECT_TRUE(Summary().SummaryShown()) << "the summary waits behind the offer";

        if (c.loan) {
            PressShown(Summary().AgreeButton());
            WatchAd();
        } else {
            // A loan with no ad ready to pay for it leaves the offer standing; turned down, the
            // balance starts afresh at zero.
            AdsManager::Instance()->adsAvailable = false;
            PressShown(Summary().AgreeButton());
            WatchAd();
            ASSERT_TRUE(Summary().BankruptShown());
            EXPECT_FLOAT_EQ(Money().Money(), -6.75f);
            PressShown(Summary().NoThanksButton());
            // The loan case that follows needs an ad, so the setting has to be put back.
            AdsManager::Instance()->adsAvailable = true;
        }
        LetSummaryClose();

        // The loan brings the balance to the loan amount itself; it is not added to the debt of
        // 6.75. The revenue below therefore includes the 6.75 that cleared the debt.
        EXPECT_FLOAT_EQ(Money().Money(), c.after) << (c.loan ? "loan" : "no thanks");
        EXPECT_FALSE(Summary().BankruptShown());
        EXPECT_FALSE(Summary().SummaryShown());
        EXPECT_FLOAT_EQ(Stats().TotalRevenues(), c.after + 6.75f)
            << "the correction is the next day's revenue";
    }
}

} // namespace
} // namespace qm::test
