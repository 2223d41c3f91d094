#include "game/store/MoneyController.hpp"

#include "game/store/SaveController.hpp"

namespace qm {

ProgressionContainer& MoneyController::Progression() {
    return SaveController::Instance()->Progression;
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
    Progression().Money += amount;
    OnMoneyUpdated.Raise(amount);
}

void MoneyController::UpdateEnergy(int amount) {
    if (amount == 0) {
        return;
    }
    Progression().Energy += amount;
    OnEnergyUpdated.Raise(amount);
}

} // namespace qm
