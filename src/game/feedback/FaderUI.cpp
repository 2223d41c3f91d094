/*
 * Builds a black overlay once and keeps it inactive until a fade is asked for. Fade needs the
 * group made in Awake; it chains two tweens, to opaque and back to clear, and the second one's
 * completion switches the group off again.
 */
#include "game/feedback/FaderUI.hpp"

#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"

namespace qm {

FaderUI::FaderUI(Canvas& canvas) : canvas_(canvas) {}

void FaderUI::Awake() {
    faderCG_ = &canvas_.AddChild<FadeGroup>("Fader");
    faderCG_->StretchToParent();
    // Only a curtain: touches still reach whatever is under it.
    faderCG_->SetBlocksRaycasts(false);
    faderCG_->SetInteractable(false);
    auto& black = faderCG_->AddChild<Image>("Black");
    black.StretchToParent();
    black.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    black.SetRaycastTarget(false);
    faderCG_->SetActive(false);
}

void FaderUI::OnDestroy() {
    if (faderCG_ != nullptr) {
        // The fade's callbacks hold a bare pointer to the group, so they must be cancelled before
        // it is destroyed.
        GetScene().GetScheduler().CancelTarget(faderCG_);
        canvas_.DestroyChild(*faderCG_);
        faderCG_ = nullptr;
    }
}

void FaderUI::Fade() {
    Scheduler& scheduler = GetScene().GetScheduler();
    FadeGroup* group = faderCG_;
    // A fade started over a running one begins again from clear.
    scheduler.CancelTarget(group);
    // Widgets added to the canvas since the last fade would otherwise be drawn over the black.
    group->SetAsLastSibling();
    group->SetActive(true);
    group->SetAlpha(0.0f);
    group->FadeTo(scheduler, 1.0f, kFadeSeconds, Ease::OutSine).OnComplete([group, &scheduler] {
        group->FadeTo(scheduler, 0.0f, kFadeSeconds, Ease::InSine).OnComplete([group] {
            group->SetActive(false);
        });
    });
}

} // namespace qm
