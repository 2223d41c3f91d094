#include "game/customers/PriceJudgement.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Verdict = PriceJudgement::Verdict;

TEST(PriceJudgementTest, PricesUpToThirtyPercentOverMarketAreFineAboveThatOnlyExtraMoneyBuysOne) {
    struct Case {
        float price;
        float market;
        float extraMoney;
        float spendDraw;
        Verdict verdict;
    };
    const Case cases[] = {
        {13.00f, 10.0f, 1.0f, 1.0f, Verdict::Buy},             // exactly 1.3 x: no draw at all
        {5.20f, 4.0f, 1.0f, 1.0f, Verdict::Buy},               // 1.3 x in cents that floats cannot hold
        {13.01f, 10.0f, 100.0f, 0.31f, Verdict::TooExpensive}, // a cent more needs the draw
        {13.01f, 10.0f, 1.0f, 0.3f, Verdict::BuyOne},          // the draw passes at exactly the chance
        {13.50f, 10.0f, 1.0f, 0.0f, Verdict::BuyOne},          // every customer has at least $1 extra
        {20.00f, 10.0f, 5.0f, 0.0f, Verdict::TooExpensive},    // 7 over: $5 is not enough
        {20.00f, 10.0f, 10.0f, 0.0f, Verdict::BuyOne},
        {2.00f, 10.0f, 1.0f, 1.0f, Verdict::Buy}, // cheap is always fine
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PriceJudgement::Judge(c.price, c.market, c.extraMoney, 0.3f, c.spendDraw), c.verdict)
            << "price " << c.price << " market " << c.market << " extra " << c.extraMoney;
    }
}

TEST(PriceJudgementTest, OnlyAPriceBelowHalfTheMarketIsRemarkablyCheap) {
    EXPECT_TRUE(PriceJudgement::IsCheap(4.99f, 10.0f));
    EXPECT_FALSE(PriceJudgement::IsCheap(5.00f, 10.0f));
    EXPECT_FALSE(PriceJudgement::AboveTolerance(13.0f, 10.0f));
    EXPECT_TRUE(PriceJudgement::AboveTolerance(13.01f, 10.0f));
}

} // namespace
} // namespace qm
