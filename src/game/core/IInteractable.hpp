#pragma once

#include "game/core/InteractionType.hpp"

#include <string>

namespace qm {

class GameObject;

// Everything the player can use by looking at it through the screen centre.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    // Two-use objects rewrite their kind inside Interact to route the dispatcher.
    virtual InteractionType GetInteractionType() const = 0;
    virtual void SetInteractionType(InteractionType type) = 0;
    // Looked at: highlight on. No longer looked at, or just used: highlight off.
    virtual void StartInteraction() = 0;
    virtual void StopInteraction() = 0;
    // True when the object entered a lasting mode whose unit is to be enabled.
    virtual bool Interact(InteractType interactType) = 0;
    virtual std::string GetInteractionText() const = 0;
    virtual InteractType GetInteractType() const = 0;
    virtual bool IsAnimatable() const { return false; }
    // The scene object behind the interface (for rays, pools and lifetime checks).
    virtual GameObject& InteractableObject() = 0;
};

} // namespace qm
