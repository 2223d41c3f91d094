/*
 * Looks up the dollar value of a bill or coin by its enum number.
 */
#include "game/checkout/Money.hpp"

#include <array>

namespace qm {

namespace {
// The order must match the enum: Cash::Ten is 2 and reads 10.0f.
constexpr std::array<float, kCashKindCount> kCashValues{1.0f, 5.0f, 10.0f, 20.0f, 50.0f};
constexpr std::array<float, kCoinKindCount> kCoinValues{0.01f, 0.05f, 0.10f, 0.25f, 0.50f};
} // namespace

float CashValue(Cash cash) {
    return kCashValues.at(static_cast<std::size_t>(cash));
}

float CoinValue(Coin coin) {
    return kCoinValues.at(static_cast<std::size_t>(coin));
}

} // namespace qm
