#pragma once

#include "game/core/IAnimatable.hpp"
#include "game/core/IInteractable.hpp"
#include "game/core/IShelfSlot.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace qm {

class Camera;
class Collider;
class TouchInput;
class Interaction;
struct Ray;

// Between the player's touches and the world: finds the usable object under the screen centre,
// turns touches on it (or on the on-screen control) into taps and holds by its gesture, calls
// its Interact and enables the interaction unit for its kind. The units live on this object.
// While a piece of furniture is looked at, a second ray picks the display slot looked at, for
// the price and take buttons.
class InteractionController : public Component, public SceneInstance<InteractionController> {
public:
    static constexpr float kTapSeconds = 0.5f;
    // A finger that wanders farther than this from where it went down (window pixels on a
    // 1080-pixel-high screen, scaled with the screen's height) is looking around: it neither
    // taps nor holds what it started on.
    static constexpr float kTouchSlopPixels = 12.0f;
    static constexpr const char* kAdNotReadyText = "Reward Ad is not ready";

    float raycastDistance = 3.0f;
    float holdToInteractTimer = 0.5f;
    std::uint32_t interactableLayer = 0;
    std::uint32_t displaySlotLayer = 0;

    void SetInteractable(IInteractable* interactable);
    // Uses the looked-at object; nothing happens when there is none.
    void Interact(InteractType interactType);
    void InteractionEnd(Interaction& interaction);
    // Asks the running mode to leave through its own way out; false when none did.
    bool LeaveCurrentMode();
    // The press of the on-screen interact control.
    void CheckForHoldToInteract();
    // Its release.
    void ReleaseHoldToInteract();
    void OpenAnimation();
    void CloseAnimation();
    // The set-price button: opens the price screen for the looked-at slot.
    void SetPrice();
    // The price screen closes after a confirmed price.
    void Return();
    // The take button: a product out of the looked-at slot (or box) into the hand, which starts
    // the single-product mode.
    void TakeProduct();
    void SetDisplaySlot(IShelfSlot* slot);

    IInteractable* GetInteractableObject() const { return interactable_; }
    IShelfSlot* GetDisplaySlot() const { return displaySlot_; }
    bool IsPersonalDisplay() const;
    bool CanTakeFromDisplaySlot() const;
    bool CanTakeProductFromBox() const;
    // Whether a unit for single products stands ready; without it nothing can be taken in hand.
    bool CanHoldSingleProducts() const;
    bool IsSettingPrice() const { return settingPrice_; }
    IAnimatable* GetAnimatableObject() const { return animatable_; }
    bool InInteraction() const { return inInteraction_; }
    // The unit whose mode runs, or null (none runs, or only the price screen is open).
    Interaction* RunningUnit() const;
    bool HoldingToInteract() const { return holdingToInteract_; }

    Event<> OnInteractionStarted;
    Event<> OnInteractionEnded;
    Event<> OnInteracted;
    Event<> OnAnimatableInteract;
    Event<> OnDisplaySlotInteractionStarted;
    Event<> OnDisplaySlotInteractionEnded;
    Event<> OnDisplaySlotSetPrice;
    Event<> OnProductTaken;
    Event<float> OnHoldToInteract;
    Event<bool> OnInInteractionChanged;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void SetInInteraction(bool value);
    bool LookedAtStillExists();
    void FindLookedAtObject();
    void FindLookedAtDisplaySlot();
    bool DisplaySlotStillExists() const;
    void ReadTouch();
    // The tracked finger went past the slop: its tap and hold are off.
    void CheckTouchSlop(const TouchInput& input);
    void AdvanceHold(float dt);
    void StartHold();
    // A hold that was running ends; a quick one on a tap-or-hold object is its tap use.
    void EndHold(bool allowTap);
    // How a ray through a touch meets the looked-at object.
    enum class TouchHit { Miss, Direct, ThroughChild };
    TouchHit HitLookedAt(const Ray& ray) const;
    IInteractable* InteractableOn(const Collider& collider, bool& throughParent) const;
    // The usable object a ray meets first, and the collider it was met through.
    struct Pick {
        IInteractable* interactable = nullptr;
        const Collider* collider = nullptr;
        bool throughParent = false;
    };
    Pick PickAlong(const Ray& ray) const;
    Interaction* UnitFor(InteractionType type) const;
    // An unclaimed gift box is used only while a rewarded ad is shown for it.
    bool GiftBoxAdShown(IInteractable& used) const;
    Camera* MainCamera() const;
    float Now() const;

    IInteractable* interactable_ = nullptr;
    std::uint64_t interactableObjectId_ = 0;
    IAnimatable* animatable_ = nullptr;
    const Collider* lastInteracted_ = nullptr;
    bool inInteraction_ = false;
    std::optional<float> lastTouchDown_;
    bool holdingToInteract_ = false;
    float holdToInteractCounter_ = 0.0f;
    int trackedFinger_ = -1;
    glm::vec2 trackedDownAt_{0.0f};
    bool trackedLooks_ = false; // the tracked finger moved past the slop
    IShelfSlot* displaySlot_ = nullptr;
    std::uint64_t displaySlotObjectId_ = 0;
    const Collider* lastDisplaySlot_ = nullptr;
    bool settingPrice_ = false;
    Subscription priceConfirmed_;
};

} // namespace qm
