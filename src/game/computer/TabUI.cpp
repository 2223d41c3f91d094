/*
 * Switches a sub-tab's button between its open and closed look, either with a pair of tweens or at
 * once. Both ways first cancel what is still running on the button, so the last call decides how
 * it ends up.
 */
#include "game/computer/TabUI.hpp"

#include "game/core/ColorUtility.hpp"
#include "game/core/ScreenStyle.hpp"
#include "platform/Scheduler.hpp"
#include "platform/ui/Button.hpp"

namespace qm {

TabUI::TabUI(Button& button, Scheduler& scheduler) : button_(button), scheduler_(scheduler) {
    // The open tab takes the panel's colour; the border keeps it reading as a button.
    button_.SetBorder(2.0f, ScreenStyle::PanelBorder);
}

void TabUI::OpenTab() {
    Animate(1.0f, true);
}

void TabUI::CloseTab() {
    Animate(kClosedScale, false);
}

void TabUI::SetOpenAtOnce(bool open) {
    scheduler_.CancelTarget(&button_);
    button_.SetLocalScale(open ? 1.0f : kClosedScale);
    button_.SetColor(open ? ColorUtility::HighlightedColor : ColorUtility::UnhighlightedColor);
}

void TabUI::Animate(float toScale, bool toHighlighted) {
    // Both tweens below carry the button as their target, so this one call covers the pair.
    scheduler_.CancelTarget(&button_);
    Button* button = &button_;
    // Starting from the present scale avoids a jump when a running animation is cut short: closed
    // at 0.9, the button shrinks from 0.9 to 0.8.
    const float fromScale = button_.LocalScale().x;
    scheduler_.Value(fromScale, toScale, kSeconds, [button](float s) { button->SetLocalScale(s); })
        .SetTarget(button);
    scheduler_
        .Value(0.0f, 1.0f, kSeconds,
               [button, toHighlighted](float t) {
                   button->SetColor(toHighlighted ? ColorUtility::ToHighlighted(t)
                                                  : ColorUtility::FromHighlighted(t));
               })
        .SetTarget(button);
}

} // namespace qm
