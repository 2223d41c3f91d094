/*
 * Answers a component's state questions and forwards enable changes to its scene.
 */
#include "platform/Component.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace qm {

Scene& Component::GetScene() const {
    return object_->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before Awake or on an inactive object only the flag changes; the scene is not told.
    if (awoken_ && !destroyed_ && object_->ActiveInHierarchy()) {
        object_->GetScene().EnableChanged(*this, enabled);
    }
}

} // namespace qm
