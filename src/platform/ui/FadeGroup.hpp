#pragma once

#include "platform/Easing.hpp"
#include "platform/Scheduler.hpp"
#include "platform/ui/Widget.hpp"

#include <string>

namespace qm {

// A widget whose alpha fades a whole panel. It can also switch off interaction for every
// widget under it, and let pointers pass through the panel to whatever lies beneath; a group
// that blocks pointers keeps blocking them while faded out.
class FadeGroup : public Widget {
public:
    explicit FadeGroup(std::string name);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Tweens the alpha from its value when the tween begins. The tween targets this group, so
    // Scheduler::CancelTarget(&group) stops it; it does nothing once the group is destroyed.
    TweenRef FadeTo(Scheduler& scheduler, float to, float seconds, Ease ease = Ease::Linear);

protected:
    bool BlocksRaycastsSelf() const override { return blocksRaycasts_; }
    bool InteractableSelf() const override { return interactable_; }
    float RaycastAlphaFactor() const override { return 1.0f; }

private:
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace qm
