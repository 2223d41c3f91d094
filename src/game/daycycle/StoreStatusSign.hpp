#pragma once

#include "game/core/IInteractable.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/Scheduler.hpp"

#include <vector>

namespace qm {

class MeshRenderer;
class StoreStatus;
class Transform;

// The open/closed sign at the door. A tap turns it and opens or closes the store; it never
// starts a lasting mode. The board shows "OPEN" to the sales floor while the store is open and
// "CLOSED" while it is shut, and follows every change of the store's state, whoever makes it.
class StoreStatusSign : public Component, public IInteractable {
public:
    static constexpr const char* kInteractionText = "Tap to interact";
    static constexpr const char* kNoCheckoutMessage = "Can't open store (Please place Checkout table)";
    static constexpr float kTurnSeconds = 0.5f;

    // The board turns about the sign's up axis; the renderers light up while it is looked at.
    StoreStatusSign(Transform& board, std::vector<MeshRenderer*> outline, StoreStatus& status);

    bool InAnimation() const { return inAnimation_; }
    bool Highlighted() const { return highlighted_; }

    // IInteractable
    InteractionType GetInteractionType() const override { return interactionType_; }
    void SetInteractionType(InteractionType type) override { interactionType_ = type; }
    void StartInteraction() override;
    void StopInteraction() override;
    bool Interact(InteractType interactType) override;
    std::string GetInteractionText() const override { return kInteractionText; }
    InteractType GetInteractType() const override { return InteractType::Tap; }
    GameObject& InteractableObject() override { return Object(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static bool CheckoutAvailable();
    void TurnToStatus();

    Transform& board_;
    std::vector<MeshRenderer*> outline_;
    StoreStatus& status_;
    InteractionType interactionType_ = InteractionType::StoreStatusSign;
    bool inAnimation_ = false;
    bool highlighted_ = false;
    bool shownOpen_ = false; // the face the board turns to
    TweenId turnTween_ = kNoTween;
    Subscription statusChanged_;
};

} // namespace qm
