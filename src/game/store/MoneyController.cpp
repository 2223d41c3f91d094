#include "game/store/MoneyController.hpp"

#include "game/store/SaveController.hpp"
#include "platform/SaveLimits.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qm {

ProgressionContainer& MoneyController::Progression() const {
    return save_.Progression;
}

float MoneyController::Money() const {
    return Progression().Money;
}
int MoneyController::Energy() const {
    return Progression().Energy;
}

void MoneyController::UpdateMoney(float amount) {
    if (amount == 0.0f) {
        return;
    }
    // Held to the save limit, so that no run of takings or costs ever reaches infinity.
    Progression().Money =
        std::clamp(Progression().Money + amount, -save_limits::kMaxMoney, save_limits::kMaxMoney);
    OnMoneyUpdated.Raise(amount);
}

void MoneyController::UpdateEnergy(int amount) {
    if (amount == 0) {
        return;
    }
    // Saturates: a saved balance near the limit plus a reward must not wrap around.
    const std::int64_t sum = std::int64_t{Progression().Energy} + amount;
    Progression().Energy = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    OnEnergyUpdated.Raise(amount);
}

void MoneyController::ClearDebt(float balanceAfter) {
    const float money = Money();
    if (money >= 0.0f) {
        return;
    }
    // Never below zero again: clearing a debt must not leave a new one.
    UpdateMoney(std::abs(money) + std::max(balanceAfter, 0.0f));
}

} // namespace qm
