/*
 * Builds one text panel on the canvas, hidden at first, then only switches it on and off. The
 * panel exists from Awake to OnDestroy; outside that span panel_ is null, so SetShown does nothing
 * and Shown answers false.
 */
#include "game/ordering/DeliveryBannerUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

void DeliveryBannerUI::Awake() {
    // Top left, clear of the toast in the middle and the counters on the right.
    panel_ = &canvas_.AddChild<Image>("DeliveryBanner");
    // Anchor and pivot share the top left corner, so the position below puts the panel's own
    // corner 30 right of and 150 under the canvas corner.
    panel_->SetAnchor({0.0f, 1.0f});
    panel_->SetPivot({0.0f, 1.0f});
    panel_->SetSize({440.0f, 70.0f});
    panel_->SetAnchoredPosition({30.0f, -150.0f});
    panel_->SetColor(ScreenStyle::Panel);
    panel_->SetCornerRadius(ScreenStyle::CornerRadius);
    panel_->SetRaycastTarget(false);
    auto& text = panel_->AddChild<Label>("Text");
    text.StretchToParent(10.0f);
    text.SetFontSize(ScreenStyle::BodySize);
    text.SetText(kBannerText);
    panel_->SetActive(false);
}

void DeliveryBannerUI::OnDestroy() {
    if (panel_ != nullptr) {
        canvas_.DestroyChild(*panel_);
        panel_ = nullptr;
    }
}

void DeliveryBannerUI::SetShown(bool shown) {
    if (panel_ != nullptr) {
        panel_->SetActive(shown);
    }
}

bool DeliveryBannerUI::Shown() const {
    return panel_ != nullptr && panel_->ActiveSelf();
}

} // namespace qm
