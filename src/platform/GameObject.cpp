/*
 * Keeps an object's own active flag apart from its state in the hierarchy, which also needs an
 * active parent. SetActive changes the flag, tells the scene so that kept answers go stale, then
 * walks down the subtree to awaken, enable or disable components. RefreshActive works the answer
 * out again on the next query and stores it with the generation it belongs to. Attach links a
 * component to its object before the scene registers it.
 */
#include "platform/GameObject.hpp"

#include "platform/Scene.hpp"

namespace qm {

GameObject::GameObject(Scene& scene, std::uint64_t id, std::string name)
    : scene_(scene), activityGeneration_(&scene.activityGeneration_), id_(id), name_(std::move(name)),
      transform_(*this) {}

GameObject::~GameObject() {
    transform_.SetParent(nullptr, false);
    // Children are destroyed by the scene first; any left are detached so they hold no dangling parent.
    while (!transform_.Children().empty()) {
        // Detaching takes the child out of this list, which is what ends the loop.
        transform_.Children().back()->SetParent(nullptr, false);
    }
}

bool GameObject::RefreshActive() const {
    // The parent's own kept answer, when it is current, spares the walk up the chain.
    const Transform* parent = transform_.Parent();
    activeCache_ = activeSelf_ && (parent == nullptr || parent->Owner().ActiveInHierarchy());
    activeCacheGeneration_ = *activityGeneration_;
    return activeCache_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent only the flag changes, because the subtree stays inactive either
    // way.
    const bool parentActive =
        transform_.Parent() == nullptr || transform_.Parent()->Owner().ActiveInHierarchy();
    activeSelf_ = active;
    scene_.ActivityChanged();
    if (parentActive && !pendingDestroy_) {
        PropagateActivation(active);
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    // Components of this object first, then the children that follow its state.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive) {
            if (!c.awoken_) {
                // A component attached while the object was inactive is awakened here, on the
                // first activation; later ones only report the enable.
                scene_.Awaken(c);
            } else if (c.enabled_) {
                scene_.EnableChanged(c, true);
            }
        } else if (c.awoken_ && c.enabled_) {
            scene_.EnableChanged(c, false);
        }
    }
    // A copy, so a child list that changes during the walk does not invalidate the loop.
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) {
        // A child switched off by itself stays inactive whatever happens above, so its whole
        // subtree is skipped.
        if (child->Owner().activeSelf_) {
            child->Owner().PropagateActivation(nowActive);
        }
    }
}

namespace {

std::uint64_t g_layerChanges = 0;

} // namespace

void GameObject::SetLayer(int layer) {
    if (layer != layer_) {
        layer_ = layer;
        ++g_layerChanges;
    }
}

std::uint64_t GameObject::LayerChanges() {
    return g_layerChanges;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_.Children()) {
        child->Owner().SetLayerRecursively(layer);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.transform_ = &transform_;
    components_.push_back(std::move(component));
    scene_.Register(c);
    if (ActiveInHierarchy()) {
        scene_.Awaken(c);
    }
}

} // namespace qm
