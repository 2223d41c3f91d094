/*
 * Moves one object at a time between the physics world and the hand anchor. PickUpItem makes its
 * body kinematic, turns its colliders into triggers and parents it to the holder; LateUpdate then
 * sways it until ThrowItem or DropItem goes through Release, which undoes the parenting and the
 * triggers. HeldObject looks the stored id up afresh on each call, so an object destroyed in the
 * hand reads as empty hands. A throw first asks Blocked, and a refusal leaves the hold as it was.
 */
#include "game/player/HoldController.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/Layers.hpp"
#include "game/feedback/ArcFlight.hpp"
#include "game/player/PlayerController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <algorithm>

namespace qm {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

glm::quat TurnAbout(const glm::vec3& axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
} // namespace

HoldController::HoldController(const Settings& settings) : settings_(settings) {}

void HoldController::Start() {
    isWalking_ = false;
    if (settings_.holderAnimator != nullptr) {
        settings_.holderAnimator->SetBool(kWalkingParameter, false);
    }
}

GameObject* HoldController::HeldObject() const {
    return heldId_ == 0 ? nullptr : GetScene().FindById(heldId_);
}

void HoldController::PickUpItem(GameObject& itemToHold, const glm::vec3& positionOffset,
                                const glm::vec3& rotationOffset, float swapSpeed) {
    heldPositionOffset_ = positionOffset;
    heldRotationOffset_ = rotationOffset;
    swapSpeed_ = swapSpeed;
    // The view's forward and right as the object sees them, so the tilt reads the same
    // whichever way the object is turned in the hand.
    const glm::quat unturn = TurnAbout(kUp, -rotationOffset.y);
    // With a rotationOffset.y of 90 the view's forward becomes the object's own +x. Sway
    // multiplies these axes in after the holding rotation, which is why they must be in the
    // object's space.
    zRotationAxis_ = unturn * glm::vec3(0.0f, 0.0f, -1.0f);
    xRotationAxis_ = unturn * glm::vec3(1.0f, 0.0f, 0.0f);

    heldId_ = itemToHold.Id();
    if (auto* body = itemToHold.GetComponent<Rigidbody>()) {
        if (!body->IsKinematic()) {
            // Cleared while the body is still dynamic, so that no old motion is left over for the
            // moment it is released.
            body->SetVelocity(glm::vec3(0.0f));
            body->SetKinematic(true);
        }
        body->SetInterpolate(false);
    }
    heldColliderArray_.clear();
    std::vector<BoxCollider*> colliders;
    itemToHold.GetComponentsInChildren(colliders);
    for (BoxCollider* collider : colliders) {
        // The trigger flag has to be read before SetColliderTriggers overwrites it, as Release
        // restores from this record.
        heldColliderArray_.push_back({collider, collider->Object().Id(), collider->IsTrigger()});
    }
    // While carried the object pushes nothing: not the player, not what it is carried past.
    SetColliderTriggers(true);
    itemToHold.GetTransform().SetParent(settings_.holderTransform, true);
}

void HoldController::AddItem(GameObject& itemToHold, const glm::vec3& positionOffset,
                             const glm::vec3& rotationOffset) {
    itemToHold.GetTransform().SetParent(settings_.holderTransform, true);
    // heldId_ and the collider list are left alone, so a later throw or drop acts on the held
    // object, not on this product.
    ArcFlight::Start(GetScene().GetScheduler(), itemToHold.GetTransform(), positionOffset,
                     QuatFromEuler(rotationOffset), std::nullopt, kAddItemSeconds);
}

bool HoldController::ThrowItem(bool intoBin, const GameObject* bin) {
    GameObject* held = HeldObject();
    if (held == nullptr) {
        return false;
    }
    if (Blocked(*held, intoBin, bin)) {
        Cue(GetScene(), AudioName::Error);
        return false;
    }
    // Release clears heldId_, so from here on the object is reachable only through the local
    // pointer.
    Release(*held);
    if (auto* body = held->GetComponent<Rigidbody>()) {
        body->SetKinematic(false);
        body->SetInterpolate(true);
        const glm::vec3 forward = settings_.mainCamTransform->Forward();
        // With the default forces and a level view the push is 3.5 forward and 1.5 up. The upward
        // part follows the world, not the view, so a throw aimed at the floor still gets some
        // lift.
        body->AddForce(forward * settings_.forwardThrowForce + kUp * settings_.upwardThrowForce,
                       ForceMode::Impulse);
        Cue(GetScene(), AudioName::Interact);
    }
    return true;
}

bool HoldController::Blocked(GameObject& held, bool intoBin, const GameObject* bin) const {
    PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (world == nullptr) {
        return false;
    }
    // The camera and the object have moved since the last step.
    world->SyncTransforms();
    const Transform& eye = *settings_.mainCamTransform;
    // Every hit along the ray is checked, not just the nearest: the bin may be passed through, but
    // one other object before or behind it blocks the throw.
    for (const RaycastHit& hit : world->RaycastAll(Ray{eye.Position(), eye.Forward()},
                                                   settings_.raycastDistance, settings_.interactionLayer)) {
        const bool isTheBin =
            intoBin && bin != nullptr && hit.object->GetTransform().IsChildOf(bin->GetTransform());
        if (!isTheBin) {
            return true;
        }
    }
    // A bin takes what is thrown at it however close the object already is.
    if (intoBin) {
        return false;
    }
    // The held object's own layer is taken out of the mask, or the sphere around its centre would
    // find the object itself. Other things on that layer do not count here either.
    const std::uint32_t others = settings_.interactionLayer & ~Layers::Mask(held.Layer());
    return !world->OverlapSphere(held.GetTransform().Position(), settings_.overlapCastDistance, others)
                .empty();
}

void HoldController::DropItem() {
    if (GameObject* held = HeldObject()) {
        Release(*held);
    }
}

void HoldController::Release(GameObject& held) {
    held.GetTransform().SetParent(nullptr, true);
    // Must run before the list is cleared, since the list holds the flags to restore.
    SetColliderTriggers(false);
    heldColliderArray_.clear();
    heldId_ = 0;
}

void HoldController::SetColliderTriggers(bool carried) {
    // Letting go restores each collider as it was: the parts that were triggers before (a
    // placing preview, a rack slot's aiming volume) stay triggers.
    for (const HeldCollider& held : heldColliderArray_) {
        // The lookup by id comes first because the collider pointer may dangle once its object has
        // been destroyed.
        if (GetScene().FindById(held.objectId) != nullptr) {
            held.collider->SetTrigger(carried || held.wasTrigger);
        }
    }
}

void HoldController::Update(float /*dt*/) {
    if (IsHolding()) {
        UpdateWalking();
    }
}

void HoldController::UpdateWalking() {
    const PlayerController* player = PlayerController::Instance();
    const float sqrSpeed = player != nullptr ? player->GetRigidbodySqrMagnitude() : 0.0f;
    // Compared squared, which saves a root: 0.1 is a speed of about 0.32. Without a player the
    // speed counts as zero.
    const bool walking = sqrSpeed >= kWalkingSqrSpeed;
    if (walking == isWalking_) {
        return;
    }
    isWalking_ = walking;
    if (settings_.holderAnimator != nullptr) {
        settings_.holderAnimator->SetBool(kWalkingParameter, walking);
    }
}

void HoldController::LateUpdate(float dt) {
    if (GameObject* held = HeldObject()) {
        Sway(held->GetTransform(), dt);
    }
}

void HoldController::Sway(Transform& held, float dt) const {
    const PlayerController* player = PlayerController::Instance();
    const glm::vec2 look = player != nullptr ? player->GetTouchDeltaPos() : glm::vec2(0.0f);
    const float c = settings_.swapClamp;
    // The object lags behind the turn (left when the view turns right) and reaches out as it looks up.
    const glm::vec3 lag(std::clamp(-look.x, -c, c), 0.0f, -std::clamp(look.y, -c, c));
    // A look.x of 30 is cut to 20 and, scaled by 0.002, shifts the object 0.04 to the left.
    const glm::vec3 targetPosition = heldPositionOffset_ + settings_.swayScale * lag;
    // The share of the remaining distance covered this frame: speed 10 at 0.02 seconds gives 0.2.
    // The cap at 1 keeps a long frame from overshooting the target.
    const float blend = Clamp01(swapSpeed_ * dt);
    held.SetLocalPosition(held.LocalPosition() + (targetPosition - held.LocalPosition()) * blend);

    // The tilt uses the look input unclamped, unlike the shift above: 30 degrees at 0.1 tilts by
    // 3.
    const glm::quat targetRotation = QuatFromEuler(heldRotationOffset_) *
                                     TurnAbout(zRotationAxis_, look.x * settings_.swapRotationSpeed) *
                                     TurnAbout(xRotationAxis_, look.y * settings_.swapRotationSpeed);
    held.SetLocalRotation(glm::slerp(held.LocalRotation(), targetRotation, blend));
}

} // namespace qm
