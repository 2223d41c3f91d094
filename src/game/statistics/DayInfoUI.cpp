/*
 * Builds the clock panel out of widgets and keeps it in step with the day clock and the store
 * status. Awake creates the widgets, and Start then subscribes to the events and draws the first
 * state, so the handlers can rely on the label pointers being set. Time and fill follow each tick,
 * the day number follows the end of a day, and the colour follows the store opening or closing.
 */
#include "game/statistics/DayInfoUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

#include <initializer_list>

namespace qm {

void DayInfoUI::Awake() {
    // Anchor and pivot are both the top right corner, so the negative offset moves the panel
    // inwards from the screen's edges.
    auto& root = canvas_.AddChild<Image>("DayInfo");
    root.SetAnchor({1.0f, 1.0f});
    root.SetPivot({1.0f, 1.0f});
    root.SetAnchoredPosition({-40.0f, -30.0f});
    root.SetSize({360.0f, 110.0f});
    root.SetColor(ScreenStyle::Panel);
    root.SetCornerRadius(ScreenStyle::CornerRadius);
    root_ = &root;

    dayText_ = &root.AddChild<Label>("Day");
    dayText_->SetAnchor({0.0f, 1.0f});
    dayText_->SetPivot({0.0f, 1.0f});
    dayText_->SetAnchoredPosition({20.0f, -8.0f});
    dayText_->SetSize({150.0f, 60.0f});
    dayText_->SetFontSize(ScreenStyle::BodySize);
    dayText_->SetBold(true);
    separator_ = &root.AddChild<Image>("Separator");
    separator_->SetAnchor({0.5f, 1.0f});
    separator_->SetPivot({0.5f, 1.0f});
    separator_->SetAnchoredPosition({0.0f, -14.0f});
    separator_->SetSize({4.0f, 48.0f});
    timeText_ = &root.AddChild<Label>("Time");
    timeText_->SetAnchor({1.0f, 1.0f});
    timeText_->SetPivot({1.0f, 1.0f});
    timeText_->SetAnchoredPosition({-20.0f, -8.0f});
    timeText_->SetSize({150.0f, 60.0f});
    timeText_->SetFontSize(ScreenStyle::BodySize);
    timeText_->SetBold(true);
    timeText_->SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);

    auto& bar = root.AddChild<Image>("DayBar");
    bar.SetAnchor({0.5f, 0.0f});
    bar.SetPivot({0.5f, 0.0f});
    bar.SetAnchoredPosition({0.0f, 14.0f});
    bar.SetSize({320.0f, 18.0f});
    bar.SetColor(ScreenStyle::BarBack);
    // Half the bar's height of 18, which makes its ends fully round; the fill below uses the same
    // radius to match.
    bar.SetCornerRadius(9.0f);
    dayFill_ = &bar.AddChild<Image>("DayFill");
    dayFill_->StretchToParent();
    dayFill_->SetCornerRadius(9.0f);
    dayFill_->SetFillAmount(0.0f);
    // Only to be read: a finger on it still turns the view.
    for (Widget* w : std::initializer_list<Widget*>{root_, dayText_, separator_, timeText_, &bar, dayFill_}) {
        w->SetRaycastTarget(false);
    }
}

// Clock and store status are both optional here: a missing one just leaves out its subscriptions.
void DayInfoUI::Start() {
    if (DayNightManager* clock = DayNightManager::Instance()) {
        subscriptions_.push_back(clock->OnTick.Subscribe([this, clock] { ShowTime(*clock); }));
        subscriptions_.push_back(clock->OnCurrentDayEnded.Subscribe([this, clock] {
            ShowTime(*clock);
            ShowDay();
        }));
        // Drawn once by hand, since the labels would otherwise stay blank until the first tick.
        ShowTime(*clock);
    }
    if (StoreStatus* status = StoreStatus::Instance()) {
        subscriptions_.push_back(
            status->OnStatusChanged.Subscribe([this] { StoreStatus_OnStatusChanged(); }));
    }
    // These two run even without a clock or a store status: the day then comes from the fallbacks
    // in CurrentDay, and the colour is the one for a closed store.
    ShowDay();
    StoreStatus_OnStatusChanged();
}

// Subscriptions go first, so that no event can reach a label that has been removed. The labels and
// the bar are children of root_, so removing it takes down the whole panel; the null test makes a
// second call harmless to the canvas.
void DayInfoUI::OnDestroy() {
    subscriptions_.clear();
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

void DayInfoUI::ShowDay() {
    dayText_->SetText(FormatText(kDayText, {DailyStatisticsManager::CurrentDay()}));
}

void DayInfoUI::ShowTime(const DayNightManager& clock) {
    timeText_->SetText(clock.GetDisplayTime());
    dayFill_->SetFillAmount(clock.GetTimeNormalized());
    dayFill_->SetColor(clock.EvaluateDayFillColor());
}

void DayInfoUI::StoreStatus_OnStatusChanged() {
    const StoreStatus* status = StoreStatus::Instance();
    const bool open = status != nullptr && status->IsOpen();
    // The setting may hold components above 1, so it is clamped before use: (255, 211, 0, 255)
    // becomes (1, 1, 0, 1). A missing store status counts as closed.
    const glm::vec4 color =
        open ? kOpenColor : glm::clamp(HighlightedColor, glm::vec4(0.0f), glm::vec4(1.0f));
    timeText_->SetColor(color);
    dayText_->SetColor(color);
    separator_->SetColor(color);
}

} // namespace qm
