/*
 * Tracks which colliders touch the preview and tints its renderers by whether the piece may stand
 * there. Trigger callbacks keep the overlap set, the mover reports the surface, and a change in
 * either leads to Recolour. Enabling starts with an empty set, and disabling also resets the local
 * pose.
 */
#include "game/furniture/PlacingMode.hpp"

#include "platform/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {

void PlacingMode::Awake() {
    Object().GetComponentsInChildren(rendererArray_);
}

void PlacingMode::SetExtraTag(std::string tag) {
    // Emptiness is read before the move below takes the string's contents away.
    useExtraTag_ = !tag.empty();
    extraTag_ = std::move(tag);
}

void PlacingMode::OnEnable() {
    colliderHashSet_.clear();
    // The hold makes whatever it carried solid again when it lets go, this trigger included.
    std::vector<Collider*> own;
    Object().GetComponentsInChildren(own);
    for (Collider* c : own) {
        c->SetTrigger(true);
    }
    Recolour();
}

void PlacingMode::OnDisable() {
    colliderHashSet_.clear();
    Transform& t = GetTransform();
    // Puts the preview back exactly on its parent, whatever pose it was moved to.
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

bool PlacingMode::Ignores(const Collider& other) const {
    const GameObject& o = other.Object();
    return o.CompareTag(TAG_FLOOR) || o.CompareTag(TAG_PLAYER) || (useExtraTag_ && o.CompareTag(extraTag_));
}

void PlacingMode::OnTriggerEnter(Collider& other) {
    // A repeated enter for a collider already in the set changes nothing, so it brings no
    // recolouring.
    if (!Ignores(other) && colliderHashSet_.insert(&other).second) {
        Recolour();
    }
}

void PlacingMode::OnTriggerExit(Collider& other) {
    if (!Ignores(other) && colliderHashSet_.erase(&other) > 0) {
        Recolour();
    }
}

void PlacingMode::SetPlacedOnCorrectSurface(bool placedOnCorrectSurface) {
    if (placedOnCorrectSurface == placedOnCorrectSurface_) {
        return;
    }
    placedOnCorrectSurface_ = placedOnCorrectSurface;
    Recolour();
}

void PlacingMode::Recolour() {
    const bool fits = CanBePlaced();
    for (MeshRenderer* r : rendererArray_) {
        r->SetColor(fits ? GREEN_COLOR : RED_COLOR);
        r->SetPreview(fits ? PreviewTint::Valid : PreviewTint::Invalid);
    }
}

} // namespace qm
