/*
 * Displays two balances and reacts to their change events. Awake builds both counters through
 * AddCounter, and Start subscribes and writes the current balances without a pop-up. Each event
 * sets the pop-up's text, lets ShowPopup run its shrink and hide timing, and restarts the count-up
 * of the balance label. Pop-up tweens are targeted at the pop-up's widget and count-ups at this
 * component, so teardown has to cancel both kinds.
 */
#include "game/feedback/ResourcesUI.hpp"

#include "game/core/MessageColors.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/store/MoneyController.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

#include <cmath>

namespace qm {

namespace {
constexpr glm::vec4 kMoneyAccent{0.55f, 0.9f, 0.45f, 1.0f};
constexpr glm::vec4 kEnergyAccent{0.45f, 0.8f, 1.0f, 1.0f};

std::string MoneyText(float amount) {
    return FormatText("${0:0.00}", {amount});
}
} // namespace

ResourcesUI::ResourcesUI(Canvas& canvas, MoneyController& money) : canvas_(canvas), balances_(money) {}

// Returns the balance label and, as a side effect, fills in popup's widget and text, which
// ShowPopup needs.
Label& ResourcesUI::AddCounter(const char* name, float y, const glm::vec4& accent, Popup& popup) {
    auto& panel = root_->AddChild<Image>(name);
    panel.SetAnchor({0.0f, 1.0f});
    panel.SetPivot({0.0f, 1.0f});
    panel.SetAnchoredPosition({0.0f, y});
    panel.SetSize({300.0f, 70.0f});
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel.SetRaycastTarget(false);
    auto& mark = panel.AddChild<Image>("Mark");
    mark.SetAnchor({0.0f, 0.5f});
    mark.SetPivot({0.0f, 0.5f});
    mark.SetAnchoredPosition({14.0f, 0.0f});
    mark.SetSize({40.0f, 40.0f});
    mark.SetCornerRadius(20.0f);
    mark.SetColor(accent);
    mark.SetRaycastTarget(false);
    auto& amount = panel.AddChild<Label>("Amount");
    amount.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors stretched, the size is relative to the panel: 300 - 80 leaves 220 of width.
    amount.SetSize({-80.0f, 0.0f});
    amount.SetAnchoredPosition({30.0f, 0.0f});
    amount.SetFontSize(ScreenStyle::MoneySize);
    amount.SetBold(true);

    popup.visual = &panel.AddChild<Widget>("Change");
    popup.visual->SetAnchor({1.0f, 0.5f});
    popup.visual->SetPivot({0.0f, 0.5f});
    // Left pivot on the panel's right edge, so the change appears 16 units outside the panel.
    popup.visual->SetAnchoredPosition({16.0f, 0.0f});
    popup.visual->SetSize({220.0f, 60.0f});
    popup.text = &popup.visual->AddChild<Label>("Amount");
    popup.text->StretchToParent();
    popup.text->SetFontSize(ScreenStyle::BodySize);
    popup.text->SetBold(true);
    popup.visual->SetActive(false);
    return amount;
}

void ResourcesUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("Resources");
    root_->SetAnchor({0.0f, 1.0f});
    root_->SetPivot({0.0f, 1.0f});
    root_->SetAnchoredPosition({30.0f, -24.0f});
    root_->SetSize({300.0f, 160.0f});
    moneyAmountText_ = &AddCounter("Money", 0.0f, kMoneyAccent, money_);
    // The first panel is 70 high, so -80 leaves a gap of 10.
    energyAmountText_ = &AddCounter("Energy", -80.0f, kEnergyAccent, energy_);
}

void ResourcesUI::Start() {
    MoneyController& money = balances_;
    moneyUpdated_ = money.OnMoneyUpdated.Subscribe([this](float e) { MoneyController_OnMoneyUpdated(e); });
    energyUpdated_ = money.OnEnergyUpdated.Subscribe([this](int e) { MoneyController_OnEnergyUpdated(e); });
    moneyAmountText_->SetText(MoneyText(money.Money()));
    energyAmountText_->SetText(FormatText("{0}", {money.Energy()}));
}

void ResourcesUI::OnDestroy() {
    // No event may arrive once the labels are gone, so the subscriptions end before the widgets
    // do.
    moneyUpdated_.Reset();
    energyUpdated_.Reset();
    if (root_ != nullptr) {
        Scheduler& scheduler = GetScene().GetScheduler();
        scheduler.CancelTarget(money_.visual);
        scheduler.CancelTarget(energy_.visual);
        scheduler.CancelTarget(this);
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

void ResourcesUI::ShowPopup(Popup& popup, bool gain) {
    Scheduler& scheduler = GetScene().GetScheduler();
    popup.text->SetColor(gain ? MessageColors::Green : MessageColors::Red);
    // A pop-up still showing keeps its size and only has its hide timer restarted.
    if (popup.hideTween != kNoTween && scheduler.IsRunning(popup.hideTween)) {
        scheduler.Cancel(popup.hideTween);
    } else {
        popup.visual->SetLocalScale(kPopupGrowScale);
    }
    popup.visual->SetActive(true);
    Widget* visual = popup.visual;
    Popup* p = &popup;
    // An earlier shrink left running would start a hide timer of its own and close the pop-up too
    // soon.
    scheduler.Cancel(popup.shrinkTween);
    // Starts from the current scale: 1.5 down to 1 for a fresh pop-up, or 1 to 1 for one still
    // showing, where it only delays the new hide timer. Either way the pop-up hides 0.2 + 1.5 =
    // 1.7 seconds after the last change.
    popup.shrinkTween = scheduler
                            .Value(visual->LocalScale().x, 1.0f, kPopupShrinkSeconds,
                                   [visual](float s) { visual->SetLocalScale(s); })
                            .SetTarget(visual)
                            .OnComplete([&scheduler, visual, p] {
                                // Stored through a pointer to the member pop-up, so the next
                                // change can find this timer and cancel it.
                                p->hideTween = scheduler.DelayedCall(
                                    kPopupHideDelay, [visual] { visual->SetActive(false); }, visual);
                            });
}

void ResourcesUI::MoneyController_OnMoneyUpdated(float change) {
    // The sign is written separately, so the amount goes in without its own: -2.5 becomes "-
    // $2.50".
    money_.text->SetText(FormatText("{0} ${1:0.00}", {change >= 0.0f ? "+" : "-", std::fabs(change)}));
    ShowPopup(money_, change > 0.0f);
    Scheduler& scheduler = GetScene().GetScheduler();
    // Two counts at once would write different numbers to the same label.
    scheduler.Cancel(money_.countTween);
    // Taken as already including the change: a balance of 120 after +20 counts from 100 to 120. A
    // further +5 during that count starts at 120, not at the number on display.
    const float balance = balances_.Money();
    Label* text = moneyAmountText_;
    money_.countTween =
        scheduler
            .Value(balance - change, balance, kCountSeconds, [text](float v) { text->SetText(MoneyText(v)); })
            .SetTarget(this);
}

void ResourcesUI::MoneyController_OnEnergyUpdated(int change) {
    energy_.text->SetText(FormatText("{0}{1}", {change >= 0 ? "+" : "-", std::abs(change)}));
    ShowPopup(energy_, change > 0);
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.Cancel(energy_.countTween);
    // Energy is whole, but the tween runs on floats.
    const float balance = static_cast<float>(balances_.Energy());
    Label* text = energyAmountText_;
    energy_.countTween =
        scheduler
            .Value(balance - static_cast<float>(change), balance, kCountSeconds,
                   [text](float v) { text->SetText(FormatText("{0}", {static_cast<int>(v)})); })
            .SetTarget(this);
}

} // namespace qm
