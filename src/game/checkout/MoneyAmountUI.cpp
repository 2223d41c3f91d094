/*
 * Shows a price that fades in, drifts and fades out, then deactivates its group, which is what
 * makes InUse false again.
 */
#include "game/checkout/MoneyAmountUI.hpp"

#include "platform/Format.hpp"
#include "platform/Scheduler.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

bool MoneyAmountUI::InUse() const {
    return amountCG_.ActiveSelf();
}

void MoneyAmountUI::SetAmount(Scheduler& scheduler, float amount, glm::vec2 canvasPoint,
                              const glm::vec4& color) {
    FadeGroup* group = &amountCG_;
    // Drops animations left from an earlier use; otherwise the old completion could hide the new
    // amount.
    scheduler.CancelTarget(group);
    const glm::vec2 from = canvasPoint + glm::vec2(0.0f, kLift);
    group->SetAnchoredPosition(from);
    group->SetActive(true);
    amountText_.SetColor(color);
    amountText_.SetText(FormatText("${0:0.00}", {amount}));
    group->SetAlpha(0.0f);
    group->SetLocalScale(kStartScale);
    group->FadeTo(scheduler, 1.0f, kFade);
    group->FadeTo(scheduler, 0.0f, kFade).SetDelay(kHold);
    scheduler.Value(kStartScale, 1.0f, kFade, [group](float s) { group->SetLocalScale(s); }).SetTarget(group);
    // The end of this rise frees the label, not the end of the fade. With a lift of 20, a point at
    // y 100 starts at 120 and ends at 140.
    scheduler
        .Value(from.y, from.y + kLift, kRise,
               [group, from](float y) {
                   group->SetAnchoredPosition({from.x, y});
               })
        .SetTarget(group)
        .OnComplete([group] { group->SetActive(false); });
}

} // namespace qm
