/*
 * Keeps the running totals of a day and settles them against the money balance. Signals feed the
 * totals while the day runs; ComputeStatistics then derives rent, tax, balance and refund from
 * them, and UpdateBalance charges exactly those stored results. The two must run in that order,
 * because after a settlement the stored charge is zero until it is computed again.
 */
#include "game/statistics/DailyStatisticsManager.hpp"

#include "game/core/signals/CustomerCheckedOut.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/sections/SectionController.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

void DailyStatisticsManager::Awake() {
    customerCheckedOut_ =
        GetScene().Signals().On<CustomerCheckedOut>([this](const CustomerCheckedOut&) { AddCustomer(); });
}

void DailyStatisticsManager::Start() {
    MoneyController& money = money_;
    // The opening balance is read here, so money changes made before this point are part of it and
    // are not counted as revenue or spending.
    yesterdayBalance_ = money.Money();
    moneyUpdated_ =
        money.OnMoneyUpdated.Subscribe([this](float change) { MoneyController_OnMoneyUpdated(change); });
}

void DailyStatisticsManager::OnDestroy() {
    moneyUpdated_.Reset();
    customerCheckedOut_.Reset();
}

void DailyStatisticsManager::MoneyController_OnMoneyUpdated(float change) {
    if (change > 0.0f) {
        totalRevenues_ += change;
    } else {
        totalSpending_ += std::abs(change);
    }
}

// Without a section controller the base rent stands in for the rent of the store's sections.
float DailyStatisticsManager::CurrentRent() {
    const SectionController* sections = SectionController::Instance();
    return sections != nullptr ? sections->GetCurrentRent() : SectionController::kBaseDailyRentCost;
}

float DailyStatisticsManager::CurrentWages() {
    // The hired head counts live in the save record; the staff managers keep them there.
    const SaveController* save = SaveController::Instance();
    if (save == nullptr) {
        return 0.0f; // no store, no staff to pay
    }
    const ProgressionContainer& progression = save->Progression;
    // Two cashiers and one restocker cost 2 * 100 + 150 = 350 a day.
    return kCashierWage * static_cast<float>(progression.CashierCount) +
           kRestockerWage * static_cast<float>(progression.RestockerCount);
}

int DailyStatisticsManager::CurrentDay() {
    if (const DayNightManager* clock = DayNightManager::Instance()) {
        return clock->CurrentDay();
    }
    const SaveController* save = SaveController::Instance();
    return save != nullptr ? save->Progression.CurrentDay : 1;
}

// Reads the totals without changing them, so it may be repeated before settlement. Opening at 500
// with revenues 200, spending 80, rent and wages 50 and a tax of 20, the balance is 500 - 80 + 200
// - 50 - 20 = 550 and the refund 70.
void DailyStatisticsManager::ComputeStatistics() {
    rent_ = CurrentRent() + CurrentWages();
    tax_ = CurrentDay() >= kFirstTaxDay ? totalRevenues_ * TAX_PERCENTAGE : 0.0f;
    balance_ = yesterdayBalance_ - totalSpending_ + totalRevenues_ - rent_ - tax_;
    refund_ = std::max(rent_ + tax_, kMinimumRefund);
}

void DailyStatisticsManager::UpdateBalance(bool shouldRefund) {
    MoneyController& money = money_;
    const float waived = shouldRefund ? refund_ : 0.0f;
    // A waived charge of 70 with a refund of 70 changes the balance by 0. Where the charge is
    // below the minimum refund, the player gains the difference: 3 charged and 5 refunded adds 2.
    money.UpdateMoney(-(rent_ + tax_ - waived));
    yesterdayBalance_ = money.Money();
    // After the charge, so that it never counts as the next day's spending.
    ResetFigures();
    save_.Save();
}

void DailyStatisticsManager::ResetFigures() {
    totalCustomers_ = 0;
    totalSpending_ = 0.0f;
    totalRevenues_ = 0.0f;
    rent_ = 0.0f;
    tax_ = 0.0f;
    balance_ = 0.0f;
    refund_ = 0.0f;
}

} // namespace qm
