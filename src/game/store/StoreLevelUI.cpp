/*
 * Builds the badge's widgets in Awake and from Start on follows the level controller's two events:
 * one rewrites the level text, the other refills the bar and shows the popup. The popup runs on
 * the scheduler in two steps, a shrink to normal size and then a delayed hide. The IDs of both
 * steps are kept so that a further gain can cancel and restart them. OnDestroy releases
 * subscriptions, scheduled calls and widgets.
 */
#include "game/store/StoreLevelUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

StoreLevelUI::StoreLevelUI(Canvas& canvas, StoreLevelController& level) : canvas_(canvas), level_(level) {}

void StoreLevelUI::Awake() {
    auto& badge = canvas_.AddChild<Image>("StoreLevel");
    badge.SetCornerRadius(ScreenStyle::CornerRadius);
    badge.SetRaycastTarget(false); // the HUD never takes the pointer from the world
    root_ = &badge;
    // Anchor and pivot name the same corner, so the position below is simply the offset between
    // the panel's corner and the canvas's.
    root_->SetAnchor({0.0f, 1.0f});
    root_->SetPivot({0.0f, 1.0f});
    root_->SetAnchoredPosition({30.0f, -190.0f});
    root_->SetSize({360.0f, 86.0f});
    root_->SetColor(ScreenStyle::Panel);

    levelText_ = &root_->AddChild<Label>("Level");
    // The anchors stretch the label with the panel, so the size is a difference from the anchored
    // area: 360 - 24 = 336 wide.
    levelText_->SetAnchors({0.0f, 0.45f}, {1.0f, 1.0f});
    levelText_->SetSize({-24.0f, 0.0f});
    levelText_->SetFontSize(ScreenStyle::BodySize);
    levelText_->SetBold(true);

    auto& back = root_->AddChild<Image>("Bar");
    back.SetAnchors({0.0f, 0.15f}, {1.0f, 0.35f});
    back.SetSize({-24.0f, 0.0f});
    back.SetColor(ScreenStyle::BarBack);
    back.SetRaycastTarget(false);
    fill_ = &back.AddChild<Image>("Fill");
    fill_->StretchToParent();
    fill_->SetColor(ScreenStyle::BarFill);
    fill_->SetRaycastTarget(false);
    fill_->SetFillMethod(FillMethod::Horizontal);

    popup_ = &root_->AddChild<Widget>("Popup");
    // The popup's left edge is tied to the panel's right edge, so it appears beside the badge with
    // a gap of 16.
    popup_->SetAnchor({1.0f, 0.5f});
    popup_->SetPivot({0.0f, 0.5f});
    popup_->SetAnchoredPosition({16.0f, 0.0f});
    popup_->SetSize({160.0f, 60.0f});
    popupText_ = &popup_->AddChild<Label>("Amount");
    popupText_->StretchToParent();
    popupText_->SetFontSize(ScreenStyle::BodySize);
    popupText_->SetBold(true);
    popupText_->SetColor(ScreenStyle::BarFill);
    popup_->SetActive(false);
}

void StoreLevelUI::Start() {
    StoreLevelController& level = level_;
    levelUpdated_ = level.OnStoreLevelUpdated.Subscribe([this] { ShowLevel(); });
    experienceUpdated_ = level.OnStoreExperienceUpdated.Subscribe(
        [this](int amount) { StoreLevelController_OnStoreExperienceUpdated(amount); });
    // The events report changes only, so the state found at the start has to be drawn once here.
    ShowLevel();
    fill_->SetFillAmount(level.GetStoreExperienceNormalized());
}

void StoreLevelUI::OnDestroy() {
    levelUpdated_.Reset();
    experienceUpdated_.Reset();
    // Null when Awake never built the badge, or when it is already gone.
    if (root_ != nullptr) {
        // The scheduled calls hold the popup as a raw pointer. Both the shrink and the hide carry
        // it as their target, so this one call ends them, and it must come before the widgets are
        // destroyed.
        GetScene().GetScheduler().CancelTarget(popup_);
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

void StoreLevelUI::ShowLevel() {
    levelText_->SetText(FormatText("Store level {0}", {level_.StoreLevel()}));
}

void StoreLevelUI::StoreLevelController_OnStoreExperienceUpdated(int amount) {
    Scheduler& scheduler = GetScene().GetScheduler();
    // The controller has already updated the record, so a gain that raised the level shows an
    // empty bar.
    fill_->SetFillAmount(level_.GetStoreExperienceNormalized());
    popupText_->SetText(FormatText("+{0}", {amount}));
    // A popup still on screen stays as it is and only has its hide timer restarted.
    if (storeExperienceIncrementLTUniqueId_ != kNoTween &&
        scheduler.IsRunning(storeExperienceIncrementLTUniqueId_)) {
        // The hide call exists only once the shrink has finished, so the popup is at normal size
        // here. The tween below then runs from 1 to 1, with no visible change, and starts a new
        // hide timer when it completes.
        scheduler.Cancel(storeExperienceIncrementLTUniqueId_);
    } else {
        // Reached when no hide is pending: the popup is hidden or still shrinking, and it starts
        // again from the large size.
        popup_->SetLocalScale(glm::vec2(kPopupGrowScale));
    }
    popup_->SetActive(true);
    Widget* popup = popup_;
    // A gain while the popup is still shrinking restarts the shrink rather than running two.
    scheduler.Cancel(shrinkTween_);
    // Starting from the current scale serves both branches above. A single gain shrinks from 1.5
    // to 1 in 0.2 seconds and is hidden 1.5 seconds later, so it shows for about 1.7 seconds.
    shrinkTween_ = scheduler
                       .Value(popup->LocalScale().x, 1.0f, kPopupShrinkSeconds,
                              [popup](float s) { popup->SetLocalScale(s); })
                       .SetTarget(popup)
                       .OnComplete([this, &scheduler, popup] {
                           storeExperienceIncrementLTUniqueId_ = scheduler.DelayedCall(
                               kPopupHideDelay, [popup] { popup->SetActive(false); }, popup);
                       });
}

} // namespace qm
