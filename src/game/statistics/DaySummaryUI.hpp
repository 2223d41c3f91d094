#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <string>
#include <vector>

namespace qm {

class Button;
class Canvas;
class DailyStatisticsManager;
class DayNightManager;
class MoneyController;
class SaveController;
class FadeGroup;
class Image;
class Label;
class Widget;

// The end of the day: the button that offers the summary once the customers have gone, the
// summary panel that settles the day's charge (or waives it for a rewarded ad), the loan offer
// when the balance has fallen below zero, and the button that skips a continued night to the
// morning.
class DaySummaryUI : public Component {
public:
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr float kDefaultLoanAmount = 500.0f;
    static constexpr const char* kDayText = "Day {0:00}";
    static constexpr const char* kMoneyText = "${0:0.00}";
    static constexpr const char* kLossText = "-${0:0.00}";
    static constexpr const char* kGainText = "+${0:0.00}";
    static constexpr const char* kTaxFreeText = "Tax(Free <color=green>{0}</color> day left!)";
    static constexpr const char* kTaxText = "Tax";
    static constexpr const char* kRefundText = "REFUND ${0:0.00}";

    DaySummaryUI(Canvas& canvas, SaveController& save, MoneyController& money, DailyStatisticsManager& stats);

    // Scene settings: whether closing the summary starts the next morning (else the night goes
    // on), and what the loan brings the balance back to.
    bool skipToMorning = true;
    float LoanAmount = kDefaultLoanAmount;

    void PromptDaySummary();
    // The summary button: ends the day first if the clock has not reached 21:00 yet, then shows
    // the day's figures.
    void ShowSummary();
    // Settles the day, then offers the loan or closes the summary.
    void Continue(bool shouldRefund);
    bool SummaryShown() const;
    bool BankruptShown() const;

    Button& DaySummaryButton() const { return *summaryButton_; }
    Label& DaySummaryHint() const { return *summaryHint_; }
    Button& SkipToMorningButton() const { return *skipToMorningButton_; }
    FadeGroup& SummaryPanel() const { return *panel_; }
    Label& DayText() const { return *dayText_; }
    Label& CustomersText() const { return *customersText_; }
    Label& YesterdayBalanceText() const { return *yesterdayBalanceText_; }
    Label& SpendingText() const { return *spendingText_; }
    Label& RevenuesText() const { return *revenuesText_; }
    Label& RentText() const { return *rentText_; }
    Label& TaxLabelText() const { return *taxLabelText_; }
    Label& TaxText() const { return *taxText_; }
    Label& BalanceText() const { return *balanceText_; }
    Button& RefundButton() const { return *refundButton_; }
    Button& ContinueButton() const { return *continueButton_; }
    Button& SkipToMorningToggle() const { return *skipToMorningToggle_; }
    Image& SkipToMorningMark() const { return *skipToMorningMark_; }
    FadeGroup& BankruptPanel() const { return *bankruptPanel_; }
    Button& AgreeButton() const { return *agreeButton_; }
    Button& NoThanksButton() const { return *noThanksButton_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildMainScreenButtons();
    void BuildSummaryPanel();
    void BuildBankruptPanel();
    Label& AddFigure(Widget& panel, const char* name, const char* title, int row,
                     Label** titleLabel = nullptr);
    void Bind();
    void DayNightManager_OnTick(const DayNightManager& clock);
    void CustomerController_OnAllCustomersRemoved();
    void SetMainScreenButtonsHidden(bool hidden);
    bool CustomersInStore() const;
    void FillTexts();
    void ToggleSkipToMorning();
    void CloseSummary();
    void CloseBankrupt();
    // Asks for the loan (agree) or the balance cleared to zero (no thanks); all staff are let go.
    void ClearDebt(float above);
    void SkipToMorning();
    void Click();

    Canvas& canvas_;
    SaveController& save_;
    MoneyController& money_;
    DailyStatisticsManager& stats_;
    Button* summaryButton_ = nullptr;
    Label* summaryHint_ = nullptr;
    Button* skipToMorningButton_ = nullptr;
    FadeGroup* panel_ = nullptr;
    Label* dayText_ = nullptr;
    Label* customersText_ = nullptr;
    Label* yesterdayBalanceText_ = nullptr;
    Label* spendingText_ = nullptr;
    Label* revenuesText_ = nullptr;
    Label* rentText_ = nullptr;
    Label* taxLabelText_ = nullptr;
    Label* taxText_ = nullptr;
    Label* balanceText_ = nullptr;
    Button* refundButton_ = nullptr;
    Button* continueButton_ = nullptr;
    Button* skipToMorningToggle_ = nullptr;
    Image* skipToMorningMark_ = nullptr;
    FadeGroup* bankruptPanel_ = nullptr;
    Button* agreeButton_ = nullptr;
    Button* noThanksButton_ = nullptr;
    std::vector<Widget*> roots_;
    // Between opening the summary and settling it; a second press of continue or a late refund
    // reward finds the day already settled and does nothing.
    bool awaitingSettlement_ = false;
    // The day counter as the last summary left it, -1 before the first.
    int summarizedDay_ = -1;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
