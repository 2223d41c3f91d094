/*
 * Compares a price with multiples of the market value, in double precision, to decide whether a
 * customer buys, buys just one, refuses, or finds it cheap.
 */
#include "game/customers/PriceJudgement.hpp"

namespace qm {

bool PriceJudgement::AboveTolerance(float price, float marketValue) {
    return static_cast<double>(price) > static_cast<double>(marketValue) * MaxIndicatorMultiplier;
}

PriceJudgement::Verdict PriceJudgement::Judge(float price, float marketValue, float extraMoney,
                                              float chanceToSpendExtra, float spendDraw) {
    if (!AboveTolerance(price, marketValue)) {
        return Verdict::Buy;
    }
    // The excess is counted from the tolerated limit, not from the market value.
    const double excess =
        static_cast<double>(price) - static_cast<double>(marketValue) * MaxIndicatorMultiplier;
    // Both must hold: a draw no higher than the chance, and extra money covering the whole excess.
    const bool spends = spendDraw <= chanceToSpendExtra && static_cast<double>(extraMoney) >= excess;
    return spends ? Verdict::BuyOne : Verdict::TooExpensive;
}

bool PriceJudgement::IsCheap(float price, float marketValue) {
    return static_cast<double>(price) < static_cast<double>(marketValue) * MinIndicatorMultiplier;
}

} // namespace qm
