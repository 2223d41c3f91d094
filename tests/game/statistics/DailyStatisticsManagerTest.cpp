/*
 * Checks how a day's money movements become its statistics and how the day is then settled. Money
 * changes and customers are counted as they come, ComputeStatistics derives rent, tax, balance and
 * refund from them, and UpdateBalance takes the charge, or waives it, and clears the figures.
 * Computing has to come before settling. The day counter, staff counts and money live in the
 * shared progression, which the tests set directly.
 */
#include "game/sections/SectionController.hpp"
#include "game/statistics/DayTesting.hpp"
#include "game/store/SaveController.hpp"

namespace qm::test {
namespace {

using DailyStatisticsManagerTest = DayFixture;

// Programs ask for the charge's parts between scenes too, when no store is built.
TEST(DailyStatisticsWithoutAStore, TheChargesPartsAreTheBaseRentNoWagesAndTheFirstDay) {
    // A plain TEST without the fixture, because the static functions must answer from their
    // defaults when no save controller exists.
    ASSERT_EQ(SaveController::Instance(), nullptr);
    EXPECT_FLOAT_EQ(DailyStatisticsManager::CurrentRent(), SectionController::kBaseDailyRentCost);
    EXPECT_FLOAT_EQ(DailyStatisticsManager::CurrentWages(), 0.0f);
    EXPECT_EQ(DailyStatisticsManager::CurrentDay(), 1);
}

TEST_F(DailyStatisticsManagerTest, GainsAreRevenueLossesAreSpendingAndTheFiguresAddUp) {
    EXPECT_FLOAT_EQ(Stats().YesterdayBalance(), 250.0f);
    Money().UpdateMoney(120.0f);
    Money().UpdateMoney(-45.5f);
    // A change of zero belongs to neither side and must leave both totals alone.
    Money().UpdateMoney(0.0f);
    Money().UpdateMoney(30.25f);
    Stats().AddCustomer();
    Stats().AddCustomer();
    EXPECT_EQ(Stats().TotalCustomers(), 2);
    EXPECT_FLOAT_EQ(Stats().TotalRevenues(), 150.25f);
    EXPECT_FLOAT_EQ(Stats().TotalSpending(), 45.5f);

    Stats().ComputeStatistics();

    EXPECT_FLOAT_EQ(Stats().Rent(), 10.0f);
    EXPECT_FLOAT_EQ(Stats().Tax(), 0.0f) << "day 0 is tax free";
    // 250 - 45.5 + 150.25 - 10 = 344.75. The refund equals the charge, here the rent alone.
    EXPECT_FLOAT_EQ(Stats().Balance(), 250.0f - 45.5f + 150.25f - 10.0f);
    EXPECT_FLOAT_EQ(Stats().Refund(), 10.0f);
}

TEST_F(DailyStatisticsManagerTest, SettlingChargesTheDayStartsAfreshAndSaves) {
    Money().UpdateMoney(200.0f);
    Money().UpdateMoney(-50.0f);
    // The tax depends on the counter at the time of computing. At 4 it is a tenth of the revenue,
    // 200 / 10 = 20; spending does not reduce it.
    Progression().CurrentDay = 4;
    Stats().ComputeStatistics();
    ASSERT_FLOAT_EQ(Stats().Tax(), 20.0f);

    // False means no refund, so rent and tax are both taken: 400 - 50 - 10 - 20 leaves 320.
    Stats().UpdateBalance(false);

    EXPECT_FLOAT_EQ(Money().Money(), 250.0f + 200.0f - 50.0f - 10.0f - 20.0f);
    EXPECT_FLOAT_EQ(Stats().YesterdayBalance(), Money().Money());
    EXPECT_FLOAT_EQ(Stats().TotalSpending(), 0.0f) << "the charge is not the next day's spending";
    EXPECT_FLOAT_EQ(Stats().TotalRevenues(), 0.0f);
    EXPECT_EQ(Stats().TotalCustomers(), 0);
    EXPECT_FLOAT_EQ(Stats().Rent() + Stats().Tax() + Stats().Balance() + Stats().Refund(), 0.0f);
    EXPECT_FLOAT_EQ(game.Store().Committed().at("Progression").at("Money").get<float>(), 370.0f)
        << "saved at settlement";
}

TEST_F(DailyStatisticsManagerTest, TaxStartsOnTheFourthDayAndARefundWaivesTheWholeCharge) {
    struct Case {
        int currentDay;
        bool refund;
        float tax;
        float charged;
    };
    // 300 of revenue each time; the rent is 10.
    const std::vector<Case> cases{{1, false, 0.0f, 10.0f},  {3, false, 0.0f, 10.0f}, {4, false, 30.0f, 40.0f},
                                  {5, false, 30.0f, 40.0f}, {4, true, 30.0f, 0.0f},  {2, true, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        Progression().CurrentDay = c.currentDay;
        Money().UpdateMoney(300.0f);
        // Read after the revenue has come in, so the difference below is the charge alone. Each
        // settlement clears the revenue, which keeps the tax at 30 in later cases although the
        // money carries over.
        const float before = Money().Money();
        Stats().ComputeStatistics();
        EXPECT_FLOAT_EQ(Stats().Tax(), c.tax) << "day " << c.currentDay;
        EXPECT_FLOAT_EQ(Stats().Refund(), 10.0f + c.tax);
        Stats().UpdateBalance(c.refund);
        EXPECT_FLOAT_EQ(before - Money().Money(), c.charged)
            << "day " << c.currentDay << " refund " << c.refund;
    }
}

// Rent of 2 without tax would refund 2, but the refund never falls below 5 here. The player gains
// 5 - 2 = 3, hence 253.
TEST_F(DailyStatisticsManagerTest, ACheapDayRefundedStillPaysTheMinimumRefund) {
    SectionController::Instance()->BASE_DAILY_RENT_COST = 2.0f;
    Stats().ComputeStatistics();
    EXPECT_FLOAT_EQ(Stats().Rent(), 2.0f);
    EXPECT_FLOAT_EQ(Stats().Refund(), 5.0f);
    Stats().UpdateBalance(true);
    EXPECT_FLOAT_EQ(Money().Money(), 253.0f);
    EXPECT_FLOAT_EQ(Stats().TotalRevenues(), 0.0f) << "the gain came with the settlement, before the reset";
}

TEST_F(DailyStatisticsManagerTest, RentAndWagesFollowTheLastSectionAndTheHiredHeads) {
    Progression().StoreLevel = 2;
    Progression().Money = 1000.0f;
    SectionController::Instance()->PurchaseSection(2);
    Stats().ComputeStatistics();
    EXPECT_FLOAT_EQ(Stats().Rent(), 20.0f);

    Progression().CashierCount = 1;
    Progression().RestockerCount = 2;
    Stats().ComputeStatistics();
    // Rent() includes the wages: 20 + 100 + 300 = 420. Computing a second time replaces the
    // earlier rent of 20 instead of adding to it.
    EXPECT_FLOAT_EQ(Stats().Rent(), 20.0f + 100.0f + 2 * 150.0f);
}

} // namespace
} // namespace qm::test
