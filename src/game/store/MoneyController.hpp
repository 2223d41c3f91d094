#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class SaveController;
struct ProgressionContainer;

// Owns the two balances. The numbers live only in the progression save record: every read and
// write goes there, so the next save holds exactly what play changed.
class MoneyController : public Component, public SceneInstance<MoneyController> {
public:
    explicit MoneyController(SaveController& save) : save_(save) {}

    float Money() const;
    int Energy() const;

    bool HasMoney(float amount) const { return amount <= Money(); }
    bool HasEnergy(int amount) const { return Energy() >= amount; }
    // Adds a signed amount; no lower bound (end-of-day costs may go below zero). Zero does nothing.
    void UpdateMoney(float amount);
    void UpdateEnergy(int amount);
    // Lifts a balance below zero to exactly `balanceAfter` (0 for a fresh start, the loan for a
    // loan) in one change, which counts as takings. A balance at or above zero has no debt to
    // clear and is left as it is, so a late or repeated call never hands out money.
    void ClearDebt(float balanceAfter);

    Event<float> OnMoneyUpdated; // the signed change just applied
    Event<int> OnEnergyUpdated;

private:
    ProgressionContainer& Progression() const;

    SaveController& save_;
};

} // namespace qm
