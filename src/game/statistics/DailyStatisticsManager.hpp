#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class MoneyController;
class SaveController;

// The day's figures: every change of the money balance is summed into revenues (gains) and
// spending (losses) until the day is settled, when rent, wages and tax are charged and the
// figures start again. Nothing here is saved: a new game session starts counting afresh.
class DailyStatisticsManager : public Component, public SceneInstance<DailyStatisticsManager> {
public:
    DailyStatisticsManager(SaveController& save, MoneyController& money) : save_(save), money_(money) {}

    static constexpr float kCashierWage = 100.0f;
    static constexpr float kRestockerWage = 150.0f;
    // Tax is charged once the day counter (already advanced by the day end) reaches this.
    static constexpr int kFirstTaxDay = 4;
    static constexpr float kMinimumRefund = 5.0f;

    float TAX_PERCENTAGE = 0.1f;

    float YesterdayBalance() const { return yesterdayBalance_; }
    int TotalCustomers() const { return totalCustomers_; }
    float TotalSpending() const { return totalSpending_; }
    float TotalRevenues() const { return totalRevenues_; }
    float Rent() const { return rent_; }
    float Tax() const { return tax_; }
    float Balance() const { return balance_; }
    float Refund() const { return refund_; }

    // A customer's sale has completed at a counter (the player's or a cashier's).
    void AddCustomer() { ++totalCustomers_; }
    // Works out the day's charge: rent and wages, the tax, the balance after them, the refund.
    void ComputeStatistics();
    // Charges the day (less the refund when it was waived), starts the figures again and saves.
    void UpdateBalance(bool shouldRefund);

    // The charge's parts, as ComputeStatistics reads them now. Programs and checks call them
    // between scenes too: with no store built they give the base rent, no wages and day 1.
    static float CurrentRent();
    static float CurrentWages();
    static int CurrentDay();

protected:
    // Awake rather than Start: a sale finished before the first frame still counts.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SaveController& save_;
    MoneyController& money_;
    void MoneyController_OnMoneyUpdated(float change);
    void ResetFigures();

    float yesterdayBalance_ = 0.0f;
    int totalCustomers_ = 0;
    float totalSpending_ = 0.0f;
    float totalRevenues_ = 0.0f;
    float rent_ = 0.0f;
    float tax_ = 0.0f;
    float balance_ = 0.0f;
    float refund_ = 0.0f;
    Subscription moneyUpdated_;
    Subscription customerCheckedOut_;
};

} // namespace qm
