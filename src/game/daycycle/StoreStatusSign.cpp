/*
 * Lets the player open and close the store by tapping the door sign, and turns the board to match.
 * Interact only changes StoreStatus; the turn follows from its change event, so a change made
 * elsewhere, such as the clock's forced close at day end, turns the board too.
 */
#include "game/daycycle/StoreStatusSign.hpp"

#include "game/core/AudioName.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/ICheckoutAvailability.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <glm/gtc/quaternion.hpp>

namespace qm {

StoreStatusSign::StoreStatusSign(Transform& board, std::vector<MeshRenderer*> outline, StoreStatus& status)
    : board_(board), outline_(std::move(outline)), status_(status) {}

void StoreStatusSign::Start() {
    StoreStatus& status = status_;
    statusChanged_ = status.OnStatusChanged.Subscribe([this] { TurnToStatus(); });
    shownOpen_ = status.IsOpen();
    // Set at once, without a turn, so the board starts on the right face.
    board_.SetLocalRotation(glm::angleAxis(glm::radians(shownOpen_ ? 180.0f : 0.0f), glm::vec3(0, 1, 0)));
}

void StoreStatusSign::OnDestroy() {
    statusChanged_.Reset();
    // The turn's completion callback writes to this component, so it must not run afterwards.
    GetScene().GetScheduler().CancelTarget(this);
}

void StoreStatusSign::StartInteraction() {
    highlighted_ = true;
    for (MeshRenderer* r : outline_) {
        r->SetOutline(true);
    }
}

void StoreStatusSign::StopInteraction() {
    highlighted_ = false;
    for (MeshRenderer* r : outline_) {
        r->SetOutline(false);
    }
}

bool StoreStatusSign::CheckoutAvailable() {
    ICheckoutAvailability* checkouts = ICheckoutAvailability::Instance();
    return checkouts != nullptr && checkouts->IsCheckoutAvailable();
}

bool StoreStatusSign::Interact(InteractType /*interactType*/) {
    StoreStatus& status = status_;
    // Only opening needs a ready counter; closing is possible without one.
    if (!status.IsOpen() && !CheckoutAvailable()) {
        Toast(GetScene(), kNoCheckoutMessage, MessageColors::Red);
        Cue(GetScene(), AudioName::Error);
        return false;
    }
    const DayNightManager* clock = DayNightManager::Instance();
    // The clock closes the store through this method before it marks the day as ended, or this
    // check would refuse its tap.
    if ((clock != nullptr && clock->DayEnded()) || inAnimation_) {
        return false;
    }
    inAnimation_ = true;
    status.SetIsOpen(!status.IsOpen());
    Cue(GetScene(), AudioName::CheckoutBell);
    return false;
}

void StoreStatusSign::TurnToStatus() {
    const bool open = status_.IsOpen();
    // The status raises its event even when the value is unchanged; without this check a repeat
    // would restart the turn.
    if (open == shownOpen_) {
        return;
    }
    shownOpen_ = open;
    // Also set here for changes that did not come through Interact, so taps are ignored until the
    // turn completes.
    inAnimation_ = true;
    Scheduler& scheduler = GetScene().GetScheduler();
    // A turn that is overtaken by the next change hands over from wherever the board stands.
    scheduler.Cancel(turnTween_);
    const glm::quat to = glm::angleAxis(glm::radians(open ? 180.0f : 0.0f), glm::vec3(0, 1, 0));
    turnTween_ = scheduler.RotateLocal(board_, to, kTurnSeconds)
                     .SetEase(Ease::OutSine)
                     .SetTarget(this)
                     .OnComplete([this] {
                         turnTween_ = kNoTween;
                         inAnimation_ = false;
                     });
}

} // namespace qm
