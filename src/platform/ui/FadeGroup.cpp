/*
 * Fades a group through a scheduler tween that may outlive it.
 */
#include "platform/ui/FadeGroup.hpp"

#include <utility>

namespace qm {

FadeGroup::FadeGroup(std::string name) : Widget(std::move(name)) {}

TweenRef FadeGroup::FadeTo(Scheduler& scheduler, float to, float seconds, Ease ease) {
    const std::weak_ptr<void> alive = LifeToken();
    // Both callbacks test the token before using this; a destroyed group reads as 0 and ignores
    // writes.
    auto get = [this, alive] { return alive.expired() ? 0.0f : Alpha(); };
    auto set = [this, alive](float alpha) {
        if (!alive.expired()) {
            SetAlpha(alpha);
        }
    };
    return scheduler.Alpha(get, set, to, seconds).SetEase(ease).SetTarget(this);
}

} // namespace qm
