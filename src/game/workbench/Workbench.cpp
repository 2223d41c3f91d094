/*
 * Runs the packing bench: a tap switches to the bench's own camera, BundleCards takes a box from
 * the pool and starts the packing show, and Leave ends both and moves the player to the leaving
 * point. Other interactions are passed on to the furniture base class. Switching the view off and
 * stopping the show do no harm when neither is on, so Leave and OnPoolReset call them without
 * asking. The scene parts in points_ may be null, and the code checks each before use.
 */
#include "game/workbench/Workbench.hpp"

#include "game/core/Feedback.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/PlayerController.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/visual/Camera.hpp"

#include <cmath>
#include <utility>

namespace qm {

namespace {
const ProductSO* BundleBoxProduct() {
    const IDManager* ids = IDManager::Instance();
    return ids != nullptr ? ids->GetProductFromID(Workbench::BundleBoxProductID) : nullptr;
}
} // namespace

Workbench::Workbench(const Settings& settings, Points points) : Furniture(settings), points_(points) {}

bool Workbench::Interact(InteractType interactType) {
    if (interactType == InteractType::Tap) {
        SetInteractionType(InteractionType::Workbench);
        SetCameraView(true);
        return true;
    }
    // Set afresh on this path because an earlier tap leaves the type at Workbench.
    SetInteractionType(InteractionType::Furniture);
    if (!Furniture::Interact(interactType)) {
        return false;
    }
    // The move mode takes the piece the dispatcher points at; it must be this very bench.
    InteractionController* dispatcher = InteractionController::Instance();
    if (dispatcher != nullptr && dispatcher->GetInteractableObject() != this) {
        dispatcher->SetInteractable(this);
    }
    return true;
}

// Returns the packed box inactive and with its interaction stopped, so the caller has to bring it
// into play. Null, with no show started, when the product, the spawn point or a usable pooled
// object is lacking.
Product* Workbench::BundleCards() {
    const ProductSO* product = BundleBoxProduct();
    if (product == nullptr || points_.bundleBoxSpawnTransform == nullptr) {
        return nullptr;
    }
    GameObject* item = GetScene().Pool().Take(product->product, points_.bundleBoxSpawnTransform->Position(),
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Product* box = item != nullptr ? item->GetComponent<Product>() : nullptr;
    if (box == nullptr) {
        // An object without a Product component goes back to the pool, since no caller would ever
        // get hold of it to return it.
        if (item != nullptr) {
            GetScene().Pool().Give(*item);
        }
        return nullptr;
    }
    box->SetProductSO(*product);
    box->StopInteraction();
    item->SetActive(false);
    PlayPacking();
    return box;
}

void Workbench::Leave() {
    SetCameraView(false);
    StopPacking();
    if (PlayerController* player = PlayerController::Instance()) {
        player->SetPositionAndRotation(LeavePosition(), LeaveEulerAngles());
    }
}

bool Workbench::PackingShown() const {
    return points_.packingProp != nullptr && points_.packingProp->ActiveSelf();
}

glm::vec3 Workbench::LeavePosition() const {
    return points_.leaveTransform != nullptr ? points_.leaveTransform->Position() : GetTransform().Position();
}

glm::vec3 Workbench::LeaveEulerAngles() const {
    const Transform& at = points_.leaveTransform != nullptr ? *points_.leaveTransform : GetTransform();
    // Forward is local -z, and a yaw of 0 looks along world -z, so both parts are negated below.
    // Forward (0, 0, -1) gives atan2(0, 1) = 0 and forward (-1, 0, 0) gives atan2(1, 0) = 90
    // degrees. Only the heading is taken from the transform; the pitch is fixed.
    const glm::vec3 forward = at.Rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    const float yaw = glm::degrees(std::atan2(-forward.x, -forward.z));
    return {kLeavePitch, yaw, 0.0f};
}

void Workbench::SetCameraView(bool on) {
    GameObject* view = points_.viewCamera;
    // Recorded before the early return, so the flag follows the request even when the bench has no
    // camera of its own.
    viewShown_ = on;
    // Returning when the view is already as asked keeps a repeated switch on from replacing
    // playerCamera_ while the player's camera is disabled.
    if (view == nullptr || view->ActiveSelf() == on) {
        return;
    }
    if (on) {
        // The view that was showing steps aside while the bench's own is on.
        playerCamera_ = Camera::Main(GetScene());
        if (playerCamera_ != nullptr) {
            playerCamera_->SetEnabled(false);
        }
        view->SetActive(true);
        return;
    }
    view->SetActive(false);
    // The camera that was disabled is the one enabled again, and the pointer is cleared so that it
    // is not held between visits.
    if (playerCamera_ != nullptr) {
        playerCamera_->SetEnabled(true);
        playerCamera_ = nullptr;
    }
}

void Workbench::PlayPacking() {
    // Ends a show still running, so its remaining cues do not sound over the new one.
    StopPacking();
    if (points_.packingProp != nullptr) {
        points_.packingProp->SetActive(true);
    }
    if (points_.bundleBoxAnimation != nullptr) {
        points_.bundleBoxAnimation->Play(kPackClip);
    }
    // The lid comes down, the cards drop in one after another, the tape goes on.
    CueLater(kLidDownSeconds, AudioName::PlaceObject);
    // Card i sounds at the first card's time plus i steps, so the last one comes kCardCues - 1
    // steps after the first.
    for (int i = 0; i < kCardCues; ++i) {
        CueLater(kFirstCardSeconds + static_cast<float>(i) * kCardStepSeconds, AudioName::PlaceProduct);
    }
    CueLater(kTapedSeconds, AudioName::PlaceObject);
}

void Workbench::StopPacking() {
    Scheduler& scheduler = GetScene().GetScheduler();
    // The list may also hold cues that have already played, as IDs are removed only here, all at
    // once.
    for (const TweenId id : cues_) {
        scheduler.Cancel(id);
    }
    cues_.clear();
    if (points_.bundleBoxAnimation != nullptr) {
        points_.bundleBoxAnimation->Stop();
    }
    if (points_.packingProp != nullptr) {
        points_.packingProp->SetActive(false);
    }
}

void Workbench::CueLater(float seconds, AudioName cue) {
    // The callback uses this bench when it fires, so the ID is kept for StopPacking to cancel.
    cues_.push_back(GetScene().GetScheduler().DelayedCall(
        seconds, [this, cue] { Cue(GetScene(), cue); }, this));
}

void Workbench::OnPoolReset() {
    Furniture::OnPoolReset();
    // A bench can be returned to the pool while in use. Without these two calls the player's
    // camera would stay disabled and pending cues would still sound.
    SetCameraView(false);
    StopPacking();
}

} // namespace qm
