/*
 * Slides and fades a sub-tab's panel when its tab opens or closes, or jumps straight to the end
 * state; each path first cancels the tweens still targeting the panel, so old and new motion do
 * not fight.
 */
#include "game/computer/PanelTabUI.hpp"

#include "platform/Scheduler.hpp"
#include "platform/ui/FadeGroup.hpp"

namespace qm {

namespace {
// The panel is set as the tween's target, which lets CancelTarget find the slide. Only y is
// animated; x is read again at each step.
void MoveY(Scheduler& scheduler, FadeGroup& panel, float to, float seconds) {
    FadeGroup* p = &panel;
    scheduler
        .Value(panel.AnchoredPosition().y, to, seconds,
               [p](float y) {
                   p->SetAnchoredPosition({p->AnchoredPosition().x, y});
               })
        .SetTarget(p);
}
} // namespace

void PanelTabUI::OpenTab() {
    TabUI::OpenTab();
    Scheduler& scheduler = GetScheduler();
    scheduler.CancelTarget(&panel_);
    panel_.SetActive(true);
    panel_.SetAlpha(0.0f);
    panel_.SetAnchoredPosition({panel_.AnchoredPosition().x, kHiddenY});
    panel_.FadeTo(scheduler, 1.0f, kSeconds);
    MoveY(scheduler, panel_, 0.0f, kSeconds);
}

void PanelTabUI::CloseTab() {
    TabUI::CloseTab();
    Scheduler& scheduler = GetScheduler();
    scheduler.CancelTarget(&panel_);
    FadeGroup* panel = &panel_;
    // The panel turns inactive only once the fade completes, since hiding it now would cut the
    // animation short.
    panel_.FadeTo(scheduler, 0.0f, kSeconds).OnComplete([panel] { panel->SetActive(false); });
    MoveY(scheduler, panel_, kHiddenY, kSeconds);
}

void PanelTabUI::SetOpenAtOnce(bool open) {
    TabUI::SetOpenAtOnce(open);
    GetScheduler().CancelTarget(&panel_);
    panel_.SetActive(open);
    panel_.SetAlpha(open ? 1.0f : 0.0f);
    panel_.SetAnchoredPosition({panel_.AnchoredPosition().x, open ? 0.0f : kHiddenY});
}

} // namespace qm
