/*
 * Runs the move of one lifted piece: the piece is hidden in the hand while its preview follows the
 * camera's ray. Received detaches the preview and remembers where the piece came from, and Update
 * then steers the preview and tracks any bin under the ray. The move ends by placing, throwing or
 * calling it off, and each of these goes through Finish, which shows the piece, returns the
 * preview and clears the shared state. The preview pointer and its transform are set and cleared
 * together, and both are null between moves.
 */
#include "game/furniture/FurnitureInteraction.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/PiecePlaced.hpp"
#include "game/furniture/PlacingMode.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/InteractionController.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

// Snaps to the nearest quarter turn, with each boundary going to the higher one: 45 gives 90 and
// 44 gives 0. Rounding to thousandths turns 134.9999 into 135, so it gives 180 and not 90.
float FurnitureInteraction::GetClosestAngle(float yawDegrees) {
    // Read back from a rotation, an authored 135° can come out a hair below it.
    float yaw = std::round(yawDegrees * 1000.0f) / 1000.0f;
    yaw = std::fmod(yaw, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270, which the last
    // range returns as -90.
    if (yaw < 0.0f) {
        yaw += 360.0f;
    }
    if (yaw >= 45.0f && yaw < 135.0f) {
        return 90.0f;
    }
    if (yaw >= 135.0f && yaw < 225.0f) {
        return 180.0f;
    }
    if (yaw >= 225.0f && yaw < 315.0f) {
        return -90.0f;
    }
    return 0.0f;
}

// A piece without a preview stays in the hand with no pose remembered; it can still be thrown, but
// not placed or put back by TryLeave.
void FurnitureInteraction::Received(Furniture& furniture) {
    furniturePlacingMode_ = furniture.GetPlacingMode();
    if (furniturePlacingMode_ == nullptr) {
        return;
    }
    // The lift has only just parented the piece to the hand, keeping its place in the world.
    homePosition_ = furniture.GetTransform().Position();
    homeRotation_ = furniture.GetTransform().Rotation();
    homeThrown_ = furniture.ThrownWhenLifted();
    placingModeTransform_ = &furniturePlacingMode_->GetTransform();
    // The preview leaves the piece with its world pose kept, and before HidePiece, which would
    // otherwise hide its renderers along with the piece's.
    placingModeTransform_->SetParent(nullptr, true);
    HidePiece(furniture);
    const float yaw = placingModeTransform_->LocalEulerAngles().y;
    // Pitch and roll are dropped, so the preview stands upright however the piece lay.
    placingModeTransform_->SetLocalEulerAngles({0.0f, GetClosestAngle(yaw), 0.0f});
    previewTargetRotation_ = placingModeTransform_->LocalRotation();
    furniturePlacingMode_->Object().SetActive(true);
    Cue(GetScene(), AudioName::Interact);
}

void FurnitureInteraction::Update(float /*dt*/) {
    if (MovedFurniture() != nullptr && furniturePlacingMode_ != nullptr) {
        CheckRaycast();
    }
}

void FurnitureInteraction::CheckRaycast() {
    const Camera* camera = Camera::Main(GetScene());
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (camera == nullptr || world == nullptr) {
        return;
    }
    const Ray ray{camera->Position(), camera->Forward()};
    const std::optional<RaycastHit> hit =
        world->Raycast(ray, settings_.raycastDistance, settings_.furniturePlaceableLayer);
    if (!hit) {
        SetCurrentTrashBin(nullptr);
        furniturePlacingMode_->SetPlacedOnCorrectSurface(false);
        // With nothing in reach the preview hangs at the far end of the ray and cannot count as
        // being on a correct surface.
        MoveFurniture(ray.At(settings_.raycastDistance));
        return;
    }
    const GameObject& surface = hit->collider->Object();
    // Searching the parents lets a hit on a child collider of a bin count as the bin; any other
    // surface gives null and ends the highlight.
    SetCurrentTrashBin(surface.GetComponentInParent<TrashBin>());
    const PlacingMode& preview = *furniturePlacingMode_;
    furniturePlacingMode_->SetPlacedOnCorrectSurface(
        surface.CompareTag(TAG_FLOOR) || (preview.UseExtraTag() && surface.CompareTag(preview.ExtraTag())));
    MoveFurniture(hit->point);
}

void FurnitureInteraction::MoveFurniture(const glm::vec3& target) {
    // Covers a share of the remaining gap each frame: at a speed of 10, a 0.016 s frame covers 16
    // percent. The clamp stops a long frame from overshooting the target.
    const float blend = std::clamp(settings_.moveSpeed * GetScene().GetTime().deltaTime, 0.0f, 1.0f);
    const glm::vec3 position = placingModeTransform_->Position();
    placingModeTransform_->SetPosition(position + (target - position) * blend);
}

void FurnitureInteraction::SetCurrentTrashBin(TrashBin* trashBin) {
    // This runs every frame while aiming, so the early return limits the highlight calls to real
    // changes and keeps each start paired with one stop.
    if (trashBin == currentTrashBin_) {
        return;
    }
    if (currentTrashBin_ != nullptr) {
        currentTrashBin_->StopInteraction();
    }
    currentTrashBin_ = trashBin;
    if (currentTrashBin_ != nullptr) {
        currentTrashBin_->StartInteraction();
    }
}

void FurnitureInteraction::RotateFurniture() {
    if (MovedFurniture() == nullptr || placingModeTransform_ == nullptr) {
        return;
    }
    // Turns add up from where the last one is headed, so quick presses never lose a step.
    previewTargetRotation_ =
        previewTargetRotation_ * glm::angleAxis(glm::radians(ROTATION_ANGLE), glm::vec3(0.0f, 1.0f, 0.0f));
    Scheduler& scheduler = GetScene().GetScheduler();
    // The old turn is cancelled so that two tweens do not drive the same rotation; the new one
    // starts from wherever the preview is now.
    scheduler.Cancel(rotateTween_);
    rotateTween_ = scheduler.RotateLocal(*placingModeTransform_, previewTargetRotation_, kRotateSeconds);
}

// Jumps to the end of a turn still in progress, so a piece placed just after a key press does not
// take an angle from halfway.
void FurnitureInteraction::SettlePreviewRotation() {
    GetScene().GetScheduler().Cancel(rotateTween_);
    rotateTween_ = kNoTween;
    placingModeTransform_->SetLocalRotation(previewTargetRotation_);
}

void FurnitureInteraction::PlaceFurniture() {
    Furniture* furniture = MovedFurniture();
    if (furniture == nullptr || furniturePlacingMode_ == nullptr || !furniturePlacingMode_->CanBePlaced()) {
        return;
    }
    SettlePreviewRotation();
    if (HoldController* hold = HoldController::Instance()) {
        // Released from the hand first, so the piece can glide to the preview's pose in the world.
        hold->DropItem();
    }
    Scheduler& scheduler = GetScene().GetScheduler();
    Transform& piece = furniture->GetTransform();
    scheduler.Move(piece, placingModeTransform_->Position(), kPlaceSeconds);
    // Both tweens last equally long, so the end of this one stands for the end of the move.
    // Colliders stay off during the glide, and the piece counts as placed only when it arrives.
    // The callback keeps its own pointer because Finish, called right below, clears the moved
    // piece.
    scheduler.Rotate(piece, placingModeTransform_->Rotation(), kPlaceSeconds).OnComplete([furniture] {
        furniture->EnableColliders(false);
        if (Rigidbody* body = furniture->GetRigidbody()) {
            body->SetKinematic(true);
        }
        Cue(furniture->GetScene(), AudioName::PlaceObject);
        furniture->GetScene().Signals().Raise(PiecePlaced{furniture->FurnitureID()});
    });
    Finish();
}

void FurnitureInteraction::ThrowFurniture() {
    Furniture* furniture = MovedFurniture();
    if (furniture == nullptr) {
        return;
    }
    HoldController* hold = HoldController::Instance();
    const bool intoBin = currentTrashBin_ != nullptr;
    const GameObject* bin = intoBin ? &currentTrashBin_->Object() : nullptr;
    // On refusal nothing has been changed yet, so the piece stays in the hand and the move goes
    // on.
    if (hold == nullptr || !hold->ThrowItem(intoBin, bin)) {
        Toast(GetScene(), kCantThrowMessage, MessageColors::Red);
        return;
    }
    if (intoBin) {
        // Out of reach of the player's ray while it flies into the bin.
        furniture->Object().SetLayerRecursively(Layers::Default);
        GetScene()
            .GetScheduler()
            .Move(furniture->GetTransform(), currentTrashBin_->DiscardPosition(), kIntoBinSeconds)
            .SetEase(Ease::OutSine);
        // Cleared only after the discard position has been read for the flight.
        SetCurrentTrashBin(nullptr);
    }
    furniture->EnableColliders(true);
    Finish();
}

void FurnitureInteraction::HidePiece(Furniture& furniture) {
    // The preview is out of the piece by now, so only the piece's own looks are found.
    std::vector<MeshRenderer*> looks;
    furniture.Object().GetComponentsInChildren(looks);
    hidden_.clear();
    for (MeshRenderer* look : looks) {
        // Only renderers that were visible are noted, so ShowPiece does not reveal ones that were
        // hidden before the lift.
        if (look->Visible()) {
            look->SetVisible(false);
            hidden_.push_back(look);
        }
    }
}

void FurnitureInteraction::ShowPiece() {
    for (MeshRenderer* look : hidden_) {
        look->SetVisible(true);
    }
    hidden_.clear();
}

// Calls the move off and returns the piece at once to the pose it was lifted from. False means
// there was nothing to put back, either no moved piece or one without a preview.
bool FurnitureInteraction::TryLeave() {
    Furniture* furniture = MovedFurniture();
    if (furniture == nullptr || furniturePlacingMode_ == nullptr) {
        return false;
    }
    if (HoldController* hold = HoldController::Instance()) {
        hold->DropItem();
    }
    Transform& piece = furniture->GetTransform();
    piece.SetPosition(homePosition_);
    piece.SetRotation(homeRotation_);
    // Restores the earlier state, not just the pose: a piece that lay loose is loose again and
    // free to fall, a placed one is back in service and kinematic.
    furniture->EnableColliders(homeThrown_);
    if (Rigidbody* body = furniture->GetRigidbody()) {
        body->SetKinematic(!homeThrown_);
    }
    Finish();
    return true;
}

void FurnitureInteraction::Finish() {
    // Fetched before ClearObject, since the preview still has to be attached to this piece.
    Furniture* furniture = MovedFurniture();
    ShowPiece();
    // A turn still running would otherwise go on rotating the preview after it has rejoined the
    // piece.
    GetScene().GetScheduler().Cancel(rotateTween_);
    rotateTween_ = kNoTween;
    if (furniturePlacingMode_ != nullptr) {
        // Hidden first, so it rejoins its piece at rest and out of the physics world.
        furniturePlacingMode_->Object().SetActive(false);
        placingModeTransform_->SetParent(&furniture->GetTransform(), false);
    }
    SetCurrentTrashBin(nullptr);
    furniturePlacingMode_ = nullptr;
    placingModeTransform_ = nullptr;
    ClearObject();
    if (InteractionController* controller = InteractionController::Instance()) {
        controller->InteractionEnd(*this);
    } else {
        SetInteractionEnabled(false);
    }
}

} // namespace qm
