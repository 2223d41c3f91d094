/*
 * Runs the end of a day on screen, from the offer of a summary to the next morning. The clock or
 * the last leaving customer brings up the summary button; opening the summary ends the day and
 * computes its figures, and Continue settles them once. A negative balance then leads through the
 * bankrupt panel, and any other goes straight to closing the summary, which starts the new day or
 * lets the night run on. awaitingSettlement_ is true only between opening and settling, and guards
 * both steps against repeats.
 */
#include "game/statistics/DaySummaryUI.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/core/signals/DaySummaryHidden.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Easing.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
// Vertical distance between two figure rows; the labels are 56 high, which leaves a gap of 8.
constexpr float kSummaryRow = 64.0f;
constexpr float kFiguresTop = -130.0f;
constexpr const char* kSummaryButtonText = "Day Summary";
constexpr const char* kSummaryHintText = "The day is over: see how it went";
constexpr const char* kSkipToMorningText = "Skip to morning";
constexpr const char* kContinueText = "Continue";
constexpr const char* kBankruptText = "Out of cash! Watch an ad for a loan, or start again from $0.\n"
                                      "Either way, all staff are let go.";

// One point serves as both anchor and pivot, so the offset is measured from a spot on the parent
// to the same spot on the button. With {1, 0.5}, an x of -40 leaves 40 units between the right
// edges.
Button& AddButton(Widget& parent, const char* name, const char* text, glm::vec2 anchor, glm::vec2 at,
                  glm::vec2 size) {
    auto& button = parent.AddChild<Button>(name);
    button.SetAnchor(anchor);
    button.SetPivot(anchor);
    button.SetAnchoredPosition(at);
    button.SetSize(size);
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetText(text).SetFontSize(ScreenStyle::ButtonSize);
    return button;
}

// The group covers the whole canvas and carries the fade, while the visible box is its child.
// Callers fetch that box by the name "Background" and use the result unchecked, so the name must
// stay the same in all three places.
FadeGroup& AddPanel(Canvas& canvas, const char* name, glm::vec2 size) {
    auto& group = canvas.AddChild<FadeGroup>(name);
    group.StretchToParent();
    auto& back = group.AddChild<Image>("Background");
    back.SetSize(size);
    back.SetColor(ScreenStyle::Panel);
    back.SetBorder(2.0f, ScreenStyle::PanelBorder);
    back.SetCornerRadius(ScreenStyle::CornerRadius);
    return group;
}
} // namespace

DaySummaryUI::DaySummaryUI(Canvas& canvas, SaveController& save, MoneyController& money,
                           DailyStatisticsManager& stats)
    : canvas_(canvas), save_(save), money_(money), stats_(stats) {}

void DaySummaryUI::Awake() {
    // The order matters: this first step assigns roots_ afresh, while the two panel builders
    // append to it. Run later, it would drop the panels from the list that OnDestroy cleans up.
    BuildMainScreenButtons();
    BuildSummaryPanel();
    BuildBankruptPanel();
}

void DaySummaryUI::BuildMainScreenButtons() {
    summaryButton_ = &AddButton(canvas_, "DaySummaryButton", kSummaryButtonText, {1.0f, 0.5f},
                                {-40.0f, 120.0f}, {300.0f, 90.0f});
    summaryHint_ = &canvas_.AddChild<Label>("DaySummaryHint", kSummaryHintText);
    summaryHint_->SetAnchor({1.0f, 0.5f});
    summaryHint_->SetPivot({1.0f, 0.5f});
    // The summary button reaches from -340 to -40, so a hint ending at -360 stands 20 units to its
    // left.
    summaryHint_->SetAnchoredPosition({-360.0f, 120.0f});
    summaryHint_->SetSize({520.0f, 60.0f});
    summaryHint_->SetFontSize(ScreenStyle::BodySize);
    summaryHint_->SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    skipToMorningButton_ = &AddButton(canvas_, "SkipToMorningButton", kSkipToMorningText, {1.0f, 0.5f},
                                      {-40.0f, 0.0f}, {300.0f, 90.0f});
    summaryButton_->SetActive(false);
    summaryHint_->SetActive(false);
    skipToMorningButton_->SetActive(false);
    roots_ = {summaryButton_, summaryHint_, skipToMorningButton_};
}

// Adds one row, a right-aligned title and its value, which meet around the panel's centre line
// with 20 units on either side. Returns the value label; the title is handed out through
// titleLabel only where its text has to change later.
Label& DaySummaryUI::AddFigure(Widget& panel, const char* name, const char* title, int row,
                               Label** titleLabel) {
    // Row 0 starts at -130 and row 6 at -130 - 6 * 64 = -514.
    const float y = kFiguresTop - static_cast<float>(row) * kSummaryRow;
    auto& caption = panel.AddChild<Label>(std::string(name) + "Title", title);
    caption.SetAnchor({0.5f, 1.0f});
    caption.SetPivot({1.0f, 1.0f});
    caption.SetAnchoredPosition({-20.0f, y});
    caption.SetSize({520.0f, 56.0f});
    caption.SetFontSize(ScreenStyle::BodySize);
    caption.SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    if (titleLabel != nullptr) {
        *titleLabel = &caption;
    }
    auto& value = panel.AddChild<Label>(name);
    value.SetAnchor({0.5f, 1.0f});
    value.SetPivot({0.0f, 1.0f});
    value.SetAnchoredPosition({20.0f, y});
    value.SetSize({340.0f, 56.0f});
    value.SetFontSize(ScreenStyle::BodySize);
    return value;
}

void DaySummaryUI::BuildSummaryPanel() {
    panel_ = &AddPanel(canvas_, "DaySummaryPanel", {960.0f, 900.0f});
    Widget& back = *panel_->Find("Background");
    dayText_ = &back.AddChild<Label>("Day");
    dayText_->SetAnchor({0.5f, 1.0f});
    dayText_->SetPivot({0.5f, 1.0f});
    dayText_->SetAnchoredPosition({0.0f, -30.0f});
    dayText_->SetSize({600.0f, 70.0f});
    dayText_->SetFontSize(ScreenStyle::TitleSize);
    dayText_->SetBold(true);
    dayText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    customersText_ = &AddFigure(back, "Customers", "Customers", 0);
    yesterdayBalanceText_ = &AddFigure(back, "YesterdayBalance", "Yesterday's balance", 1);
    spendingText_ = &AddFigure(back, "Spending", "Spending", 2);
    revenuesText_ = &AddFigure(back, "Revenues", "Revenues", 3);
    rentText_ = &AddFigure(back, "Rent", "Rent and wages", 4);
    // The only row whose title is kept, because FillTexts replaces it during the tax-free days.
    taxText_ = &AddFigure(back, "Tax", kTaxText, 5, &taxLabelText_);
    balanceText_ = &AddFigure(back, "Balance", "Balance", 6);
    balanceText_->SetFontSize(ScreenStyle::MoneySize);

    // The toggle is a plain button with an image as its check mark; showing or hiding the mark
    // displays the state of skipToMorning.
    skipToMorningToggle_ =
        &AddButton(back, "SkipToMorningToggle", "", {0.5f, 0.0f}, {-250.0f, 150.0f}, {80.0f, 80.0f});
    skipToMorningMark_ = &skipToMorningToggle_->AddChild<Image>("Mark");
    skipToMorningMark_->SetSize({44.0f, 44.0f});
    skipToMorningMark_->SetColor(ScreenStyle::Text);
    skipToMorningMark_->SetCornerRadius(8.0f);
    skipToMorningMark_->SetRaycastTarget(false);
    auto& toggleText = back.AddChild<Label>("SkipToMorningText", kSkipToMorningText);
    toggleText.SetAnchor({0.5f, 0.0f});
    toggleText.SetPivot({0.0f, 0.0f});
    toggleText.SetAnchoredPosition({-190.0f, 150.0f});
    toggleText.SetSize({440.0f, 80.0f});
    toggleText.SetFontSize(ScreenStyle::BodySize);
    // Its text stays empty until FillTexts knows the refund. At 380 wide and 210 to either side of
    // the centre, this button and Continue leave 40 units between them.
    refundButton_ = &AddButton(back, "RefundButton", "", {0.5f, 0.0f}, {-210.0f, 40.0f}, {380.0f, 90.0f});
    continueButton_ =
        &AddButton(back, "ContinueButton", kContinueText, {0.5f, 0.0f}, {210.0f, 40.0f}, {380.0f, 90.0f});
    panel_->SetActive(false);
    roots_.push_back(panel_);
}

void DaySummaryUI::BuildBankruptPanel() {
    bankruptPanel_ = &AddPanel(canvas_, "BankruptPanel", {900.0f, 460.0f});
    Widget& back = *bankruptPanel_->Find("Background");
    auto& text = back.AddChild<Label>("Text", kBankruptText);
    text.SetAnchor({0.5f, 1.0f});
    text.SetPivot({0.5f, 1.0f});
    text.SetAnchoredPosition({0.0f, -40.0f});
    text.SetSize({800.0f, 200.0f});
    text.SetFontSize(ScreenStyle::BodySize);
    text.SetWordWrap(true);
    text.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    agreeButton_ = &AddButton(back, "AgreeButton", "", {0.5f, 0.0f}, {-200.0f, 50.0f}, {360.0f, 90.0f});
    noThanksButton_ =
        &AddButton(back, "NoThanksButton", "No thanks", {0.5f, 0.0f}, {200.0f, 50.0f}, {360.0f, 90.0f});
    bankruptPanel_->SetActive(false);
    roots_.push_back(bankruptPanel_);
}

void DaySummaryUI::Start() {
    // The amount is read once here, so a LoanAmount changed after Start does not reach the
    // button's text.
    agreeButton_->SetText("Loan " + FormatText(kMoneyText, {LoanAmount}));
    Bind();
}

// Connects everything that drives the screen. The clock and the customers are optional; without
// them the summary is not offered by itself. The widgets must exist already, which Awake sees to.
void DaySummaryUI::Bind() {
    if (DayNightManager* clock = DayNightManager::Instance()) {
        subscriptions_.push_back(clock->OnTick.Subscribe([this, clock] { DayNightManager_OnTick(*clock); }));
    }
    if (CustomerController* customers = CustomerController::Instance()) {
        subscriptions_.push_back(customers->OnAllCustomersRemoved.Subscribe(
            [this] { CustomerController_OnAllCustomersRemoved(); }));
    }
    subscriptions_.push_back(GetScene().Signals().On<DaySummaryHidden>(
        [this](const DaySummaryHidden& e) { SetMainScreenButtonsHidden(e.hidden); }));
    subscriptions_.push_back(summaryButton_->OnClick.Subscribe([this] { ShowSummary(); }));
    subscriptions_.push_back(skipToMorningToggle_->OnClick.Subscribe([this] { ToggleSkipToMorning(); }));
    subscriptions_.push_back(continueButton_->OnClick.Subscribe([this] { Continue(false); }));
    // The waiver depends on the reward callback: until it runs the day stays unsettled and
    // Continue can still be pressed. Without an ads manager the press does nothing.
    subscriptions_.push_back(refundButton_->OnClick.Subscribe([this] {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->ShowRewardedAd([this] { Continue(true); });
        }
    }));
    subscriptions_.push_back(agreeButton_->OnClick.Subscribe([this] {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->ShowRewardedAd([this] { ClearDebt(LoanAmount); });
        }
    }));
    subscriptions_.push_back(noThanksButton_->OnClick.Subscribe([this] { ClearDebt(0.0f); }));
    subscriptions_.push_back(skipToMorningButton_->OnClick.Subscribe([this] { SkipToMorning(); }));
}

// Events are cut off first. Running fades hold a pointer to their panel, so each root's scheduled
// work is cancelled before the widget is destroyed.
void DaySummaryUI::OnDestroy() {
    subscriptions_.clear();
    Scheduler& scheduler = GetScene().GetScheduler();
    for (Widget* root : roots_) {
        scheduler.CancelTarget(root);
        canvas_.DestroyChild(*root);
    }
    roots_.clear();
}

void DaySummaryUI::SetMainScreenButtonsHidden(bool hidden) {
    // Faded rather than switched off: the day may offer its summary meanwhile, and the buttons
    // must show then once they are given back.
    for (Widget* w : {static_cast<Widget*>(summaryButton_), static_cast<Widget*>(summaryHint_),
                      static_cast<Widget*>(skipToMorningButton_)}) {
        w->SetAlpha(hidden ? 0.0f : 1.0f);
    }
}

// Without a customer controller the store counts as empty.
bool DaySummaryUI::CustomersInStore() const {
    const CustomerController* customers = CustomerController::Instance();
    return customers != nullptr && customers->CustomerCount() > 0;
}

void DaySummaryUI::DayNightManager_OnTick(const DayNightManager& clock) {
    const int time = clock.CurrentTime();
    // With customers still inside at closing time nothing is offered yet;
    // CustomerController_OnAllCustomersRemoved makes the offer once the last one has left.
    if (time == CustomerController::CUSTOMER_END_TIME && !CustomersInStore()) {
        PromptDaySummary();
    } else if (time == DayNightManager::STARTING_TIME && skipToMorningButton_->ActiveSelf()) {
        // The night has reached the morning by itself.
        skipToMorningButton_->SetActive(false);
    }
}

void DaySummaryUI::CustomerController_OnAllCustomersRemoved() {
    const DayNightManager* clock = DayNightManager::Instance();
    // An empty store in the middle of the day is no reason for a summary. DayEnded is tested as
    // well, for a day that is over while the clock reads an hour before the customers' end time.
    if (clock != nullptr &&
        (clock->CurrentTime() >= CustomerController::CUSTOMER_END_TIME || clock->DayEnded())) {
        PromptDaySummary();
    }
}

void DaySummaryUI::PromptDaySummary() {
    // Nothing more to offer for a day that is being settled or has been settled already (the
    // last customer of the night may leave while the next morning is still being set).
    const DayNightManager* clock = DayNightManager::Instance();
    // summarizedDay_ holds the counter as it stood after the day's end. If day 3 ends and the
    // counter goes to 4, further prompts are refused while the clock reports an ended day with
    // counter 4; the next day's end brings 5 and the offer is open again.
    if (awaitingSettlement_ || SummaryShown() ||
        (clock != nullptr && clock->DayEnded() && clock->CurrentDay() == summarizedDay_)) {
        return;
    }
    summaryButton_->SetActive(true);
    ProgressionContainer& progression = save_.Progression;
    // The flag lives in the progress record, not in this screen, so the hint accompanies only the
    // first offer in a game.
    if (!progression.IsDaySummaryOpened) {
        progression.IsDaySummaryOpened = true;
        summaryHint_->SetActive(true);
    }
}

void DaySummaryUI::ShowSummary() {
    if (awaitingSettlement_) {
        return;
    }
    // The figures, the day label and the tax-free count all speak of a day that has ended; one
    // opened between 20:00 and 21:00 ends it now, and the clock then finds it already ended.
    if (DayNightManager* clock = DayNightManager::Instance()) {
        // Must come before the figures are computed, since tax and label depend on the advanced
        // counter. Opening day 3's summary early moves the counter from 3 to 4: the tax applies
        // and the title shows day 3. Without this step the day would be tax-free and labelled 2.
        clock->EndDay();
        summarizedDay_ = clock->CurrentDay();
    }
    summaryButton_->SetActive(false);
    summaryHint_->SetActive(false);
    skipToMorningButton_->SetActive(false);
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->HideTopLeft();
    }
    stats_.ComputeStatistics();
    FillTexts();
    skipToMorningMark_->SetActive(skipToMorning);
    // From here on Continue is accepted, and a second ShowSummary or a new prompt is turned away.
    awaitingSettlement_ = true;
    Scheduler& scheduler = GetScene().GetScheduler();
    // An earlier closing fade must not run on beside the new one, as its completion would switch
    // this panel off again.
    scheduler.CancelTarget(panel_);
    panel_->SetInteractable(true);
    panel_->SetActive(true);
    panel_->SetAlpha(0.0f);
    panel_->FadeTo(scheduler, 1.0f, kFadeSeconds);
    Click();
}

void DaySummaryUI::FillTexts() {
    const DailyStatisticsManager& stats = stats_;
    const int day = DailyStatisticsManager::CurrentDay();
    // The counter already stands at the following day, hence the minus one.
    dayText_->SetText(FormatText(kDayText, {day - 1}));
    customersText_->SetText(std::to_string(stats.TotalCustomers()));
    yesterdayBalanceText_->SetText(FormatText(kMoneyText, {stats.YesterdayBalance()}));
    spendingText_->SetText(FormatText(kLossText, {stats.TotalSpending()}));
    revenuesText_->SetText(FormatText(kGainText, {stats.TotalRevenues()}));
    rentText_->SetText(FormatText(kLossText, {stats.Rent()}));
    // The count includes the day being settled: with the counter at 2, after day 1, it reads 4 - 2
    // = 2, then 1 after day 2. From counter 4 on the ordinary tax title is used.
    taxLabelText_->SetText(day < DailyStatisticsManager::kFirstTaxDay
                               ? FormatText(kTaxFreeText, {DailyStatisticsManager::kFirstTaxDay - day})
                               : std::string(kTaxText));
    taxText_->SetText(FormatText(kLossText, {stats.Tax()}));
    balanceText_->SetText(FormatText(kMoneyText, {stats.Balance()}));
    refundButton_->SetText(FormatText(kRefundText, {stats.Refund()}));
}

void DaySummaryUI::ToggleSkipToMorning() {
    skipToMorning = !skipToMorning;
    skipToMorningMark_->SetActive(skipToMorning);
    Click();
}

// Settles the summarized day, waiving the charge when shouldRefund is set. The first call wins: if
// the player presses Continue and an ad's reward arrives afterwards, the flag is already down and
// the day is not charged twice.
void DaySummaryUI::Continue(bool shouldRefund) {
    if (!awaitingSettlement_) {
        return;
    }
    awaitingSettlement_ = false;
    panel_->SetInteractable(false);
    stats_.UpdateBalance(shouldRefund);
    // Tested after the charge, so it is the settled balance that decides; exactly 0 is not
    // bankrupt. The summary stays up, without input, until ClearDebt closes both panels.
    if (money_.Money() < 0.0f) {
        Scheduler& scheduler = GetScene().GetScheduler();
        scheduler.CancelTarget(bankruptPanel_);
        bankruptPanel_->SetInteractable(true);
        bankruptPanel_->SetActive(true);
        bankruptPanel_->SetAlpha(0.0f);
        bankruptPanel_->FadeTo(scheduler, 1.0f, kFadeSeconds, Ease::OutSine);
    } else {
        CloseSummary();
    }
    Click();
}

// Fades the summary out and only then moves the clock on, so the world does not change behind a
// panel that is still visible. Without a clock the panel still closes and the overlay still
// returns.
void DaySummaryUI::CloseSummary() {
    FadeGroup* panel = panel_;
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(panel);
    panel->FadeTo(scheduler, 0.0f, kFadeSeconds).OnComplete([this, panel] {
        DayNightManager* clock = DayNightManager::Instance();
        // Read at the end of the fade, but the panel has taken no input since Continue, so the
        // toggle still has the value the player left it at.
        if (skipToMorning) {
            if (clock != nullptr) {
                clock->StartNewDay();
            }
        } else {
            if (clock != nullptr) {
                clock->ContinueNight();
            }
            // The night goes on, so the player gets a button to cut it short; it disappears when
            // pressed or when the clock reaches the starting time.
            skipToMorningButton_->SetActive(true);
        }
        if (OverlayUI* overlay = OverlayUI::Instance()) {
            overlay->ShowTopLeft();
        }
        // Left until last: SummaryShown stays true while the clock is set, so a prompt raised by
        // that change is refused.
        panel->SetActive(false);
    });
}

void DaySummaryUI::CloseBankrupt() {
    FadeGroup* panel = bankruptPanel_;
    // Input stops at once although the panel stays active until the fade ends; ClearDebt relies on
    // this to tell a closing panel from an open one.
    panel->SetInteractable(false);
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(panel);
    panel->FadeTo(scheduler, 0.0f, kFadeSeconds, Ease::InSine).OnComplete([panel] {
        panel->SetActive(false);
    });
}

// Takes LoanAmount after a watched ad, or 0 for "No thanks". Both conditions are needed: a reward
// that arrives after the other button was pressed finds the panel still active for the length of
// its fade, but no longer interactable, and is ignored.
void DaySummaryUI::ClearDebt(float above) {
    if (!bankruptPanel_->ActiveSelf() || !bankruptPanel_->Interactable()) {
        return;
    }
    money_.ClearDebt(above);
    // The store cannot hire staff yet, so there is nobody on the payroll to let go.
    CloseBankrupt();
    // Both panels fade together; the completion in CloseSummary is what carries the game on to the
    // night or the morning.
    CloseSummary();
}

void DaySummaryUI::SkipToMorning() {
    if (DayNightManager* clock = DayNightManager::Instance()) {
        clock->StartNewDay();
    }
    skipToMorningButton_->SetActive(false);
    Click();
}

// Also true during the closing fade and behind the bankrupt panel, because the panel is switched
// off only when its fade has finished.
bool DaySummaryUI::SummaryShown() const {
    return panel_->ActiveSelf();
}

bool DaySummaryUI::BankruptShown() const {
    return bankruptPanel_->ActiveSelf();
}

void DaySummaryUI::Click() {
    Cue(GetScene(), AudioName::ButtonClick);
}

} // namespace qm
