/*
 * Carries one pack through the reveal with scheduler tweens: Take, then Shakes, then Throw, whose
 * end calls Release. The pack is remembered by id and looked up again through Held at each later
 * step, so a pack that was destroyed or moved to another parent is left alone. The tween callbacks
 * capture this object, which therefore has to outlive them.
 */
#include "game/cards/CardOpeningPack.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/Layers.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <glm/geometric.hpp>
#include <vector>

namespace qm {

namespace {
constexpr glm::quat kPackUpright{1.0f, 0.0f, 0.0f, 0.0f};

glm::quat PackTurn(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

void SetColliders(GameObject& pack, bool on) {
    std::vector<Collider*> colliders;
    pack.GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        collider->SetEnabled(on);
    }
}
} // namespace

// Only one pack is tracked, so an earlier one must be released before the next is taken.
void CardOpeningPack::Take(GameObject& pack) {
    packId_ = pack.Id();
    openRotation_ = kPackUpright;
    // Held up before the camera, the pack is out of the world: nothing may bump or find it.
    SetColliders(pack, false);
    collidersOff_ = true;
    if (auto* body = pack.GetComponent<Rigidbody>()) {
        // Remembered so that GiveBack can restore the body as it was; while held, the tweens move
        // the pack, not physics.
        wasKinematic_ = body->IsKinematic();
        body->SetKinematic(true);
    }
    Transform& t = pack.GetTransform();
    t.SetParent(&anchor_, false);
    pack.SetLayerRecursively(Layers::CardReveal);
    t.SetLocalPosition(kStart);
    t.SetLocalRotation(kPackUpright);
    Scheduler& scheduler = scene_.GetScheduler();
    scheduler.Scale(t, t.LocalScale() * kGrowScale, kGrowSeconds);
    // The rise cancels the starting offset: -0.07 + 0.07 ends at height 0, level with the anchor.
    scheduler.MoveLocalY(t, kStart.y + kRise, kSpinSeconds);
    Spin(pack);
}

// Tweens the angle rather than the rotation, because 0 and 360 degrees are the same pose and a
// blend between them would not move. If a shake cancels the spin early, openRotation_ still holds
// the upright pose set in Take.
void CardOpeningPack::Spin(GameObject& pack) {
    Transform* t = &pack.GetTransform();
    scene_.GetScheduler()
        .Value(0.0f, 360.0f, kSpinSeconds,
               [t](float degrees) { t->SetLocalRotation(PackTurn(degrees, glm::vec3(1.0f, 0.0f, 0.0f))); })
        .SetTarget(&pack)
        .OnComplete([this, t] { openRotation_ = t->LocalRotation(); });
}

GameObject* CardOpeningPack::Held() const {
    GameObject* pack = packId_ == 0 ? nullptr : scene_.FindById(packId_);
    // Taken back by someone else meanwhile: it is no longer the reveal's to move.
    if (pack == nullptr || pack->GetTransform().Parent() != &anchor_) {
        return nullptr;
    }
    return pack;
}

void CardOpeningPack::Shake() {
    GameObject* pack = Held();
    if (pack == nullptr) {
        return;
    }
    Scheduler& scheduler = scene_.GetScheduler();
    // Stops a spin or an earlier shake, which would otherwise write the same rotation as the new
    // one.
    scheduler.CancelTarget(pack);
    Transform* t = &pack->GetTransform();
    const glm::quat rest = openRotation_;
    // Each shake starts from the stored pose, not the current one, so quick taps never add up to a
    // lasting tilt.
    t->SetLocalRotation(rest);
    // Only the look is random here: the shake must not move the simulation's draws.
    Random& looks = scene_.LooksRand();
    glm::vec3 axis{looks.Range(-1.0f, 1.0f), looks.Range(-1.0f, 1.0f), looks.Range(-1.0f, 1.0f)};
    // A vector of almost no length has no direction to normalize, so the z axis stands in.
    axis = glm::length(axis) > 1e-4f ? glm::normalize(axis) : glm::vec3(0.0f, 0.0f, 1.0f);
    scheduler
        .Value(0.0f, kShakeDegrees, kShakeSeconds,
               [t, rest, axis](float degrees) { t->SetLocalRotation(rest * PackTurn(degrees, axis)); })
        .SetPingPong(2)
        .SetTarget(pack);
}

void CardOpeningPack::Throw() {
    GameObject* pack = Held();
    if (pack == nullptr) {
        return;
    }
    Scheduler& scheduler = scene_.GetScheduler();
    scheduler.CancelTarget(pack);
    Transform& t = pack->GetTransform();
    // The target is relative to where the pack is now: from (0, 0, -0.45) it flies to (1, 1.5,
    // -0.45). Release runs only when this move completes.
    scheduler.MoveLocal(t, t.LocalPosition() + kThrowMove, kThrowSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete([this] { Release(); });
    scheduler
        .RotateLocal(t, t.LocalRotation() * PackTurn(kThrowRoll, glm::vec3(0.0f, 0.0f, 1.0f)), kThrowSeconds)
        .SetEase(Ease::OutSine);
    Cue(scene_, AudioName::Interact);
}

void CardOpeningPack::Release() {
    if (GameObject* pack = Held()) {
        GiveBack(*pack);
    }
    // Forgotten even when Held found nothing, so a second Release does nothing.
    packId_ = 0;
}

// Colliders, body and layer are restored before the pool gets the pack, so its next user does not
// receive one still set up for the reveal.
void CardOpeningPack::GiveBack(GameObject& pack) {
    if (collidersOff_) {
        SetColliders(pack, true);
        collidersOff_ = false;
    }
    if (auto* body = pack.GetComponent<Rigidbody>()) {
        body->SetKinematic(wasKinematic_);
    }
    pack.SetLayerRecursively(Layers::Product);
    scene_.Pool().Give(pack);
    if (pack.ActiveSelf() && !pack.PendingDestroy()) {
        scene_.Destroy(pack); // not a pooled item: the empty wrapper simply goes
    }
}

} // namespace qm
