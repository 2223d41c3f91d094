#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/Scheduler.hpp"

namespace qm {

class Canvas;
class MoneyController;
class Label;
class Widget;

// The money and energy counters at the top left, each with a pop-up of the last change and a
// count-up to the new balance.
class ResourcesUI : public Component {
public:
    static constexpr float kPopupGrowScale = 1.5f;
    static constexpr float kPopupShrinkSeconds = 0.2f;
    static constexpr float kPopupHideDelay = 1.5f;
    static constexpr float kCountSeconds = 0.5f;

    ResourcesUI(Canvas& canvas, MoneyController& money);

    Label& MoneyAmountText() const { return *moneyAmountText_; }
    Label& EnergyAmountText() const { return *energyAmountText_; }
    Label& MoneyIncrementalAmountText() const { return *money_.text; }
    Label& EnergyIncrementalAmountText() const { return *energy_.text; }
    Widget& MoneyIncrementalVisual() const { return *money_.visual; }
    Widget& EnergyIncrementalVisual() const { return *energy_.visual; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One change pop-up with its hide timer and the count-up of its counter.
    struct Popup {
        Widget* visual = nullptr;
        Label* text = nullptr;
        TweenId hideTween = kNoTween;
        TweenId shrinkTween = kNoTween;
        TweenId countTween = kNoTween;
    };

    void MoneyController_OnMoneyUpdated(float change);
    void MoneyController_OnEnergyUpdated(int change);
    void ShowPopup(Popup& popup, bool gain);
    Label& AddCounter(const char* name, float y, const glm::vec4& accent, Popup& popup);

    Canvas& canvas_;
    MoneyController& balances_;
    Widget* root_ = nullptr;
    Label* moneyAmountText_ = nullptr;
    Label* energyAmountText_ = nullptr;
    Popup money_;
    Popup energy_;
    Subscription moneyUpdated_;
    Subscription energyUpdated_;
};

} // namespace qm
