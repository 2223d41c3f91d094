#pragma once

namespace qm {

// How a customer weighs a shelf price against the market value of what it wants. Up to
// MaxIndicatorMultiplier times the market value a price is fine; above it the customer buys
// (a single item) only when it is in the mood to spend extra (spendDraw at most
// chanceToSpendExtra) and the excess fits within its extra money. Comparisons are made in double
// precision, so a price of exactly 1.3 times the market value is never pushed over the line by
// single-precision rounding.
struct PriceJudgement {
    enum class Verdict { Buy, BuyOne, TooExpensive };

    static constexpr double MinIndicatorMultiplier = 0.5;
    static constexpr double MaxIndicatorMultiplier = 1.3;

    // Whether the price needs the spend-extra draw at all.
    static bool AboveTolerance(float price, float marketValue);
    // spendDraw is only read when the price is above the tolerance.
    static Verdict Judge(float price, float marketValue, float extraMoney, float chanceToSpendExtra,
                         float spendDraw);
    // Remarkably cheap: below half the market value.
    static bool IsCheap(float price, float marketValue);
};

} // namespace qm
