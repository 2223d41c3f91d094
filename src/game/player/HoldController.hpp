#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace qm {

class Animator;
class BoxCollider;
class GameObject;
class Transform;

// What the player carries: a box, a piece of furniture or a product, held at the hand anchor in
// front of the camera with its physics off. The held object eases into its holding pose and
// sways with the look input; throwing hands it back to physics with a push unless something is
// in the way, dropping simply lets go for the caller to place it. Products of a stackable kind
// fly into a stack in the hand without becoming the held object.
class HoldController : public Component, public SceneInstance<HoldController> {
public:
    static constexpr float kAddItemSeconds = 0.3f;
    static constexpr float kWalkingSqrSpeed = 0.1f;
    static constexpr const char* kWalkingParameter = "Walking";

    struct Settings {
        Transform* holderTransform = nullptr; // the hand anchor, under the camera
        Animator* holderAnimator = nullptr;   // the hands, with the bool "Walking"
        Transform* mainCamTransform = nullptr;
        float swayScale = 0.002f;       // metres per degree of look input
        float swapClamp = 20.0f;        // degrees of look input the sway follows at most
        float swapRotationSpeed = 0.1f; // tilt degrees per degree of look input
        float forwardThrowForce = 3.5f;
        float upwardThrowForce = 1.5f;
        float raycastDistance = 0.9f; // a throw needs this much free space in front of the eye
        float overlapCastDistance = 0.15f;
        std::uint32_t interactionLayer = 0; // what may block a throw
    };

    explicit HoldController(const Settings& settings);

    // Holds the object at the pose (position in the anchor's space, rotation as Euler degrees),
    // easing into it at swapSpeed per second. Callers pick up only with empty hands.
    void PickUpItem(GameObject& itemToHold, const glm::vec3& positionOffset, const glm::vec3& rotationOffset,
                    float swapSpeed);
    // Flies a product into the stack in hand, arriving at the pose after kAddItemSeconds.
    void AddItem(GameObject& itemToHold, const glm::vec3& positionOffset, const glm::vec3& rotationOffset);
    // False (with the Error cue) when something is in the way; the object then stays in hand.
    // bin: the bin aimed at, which the throw ray looks through (it is where the throw goes).
    bool ThrowItem(bool intoBin, const GameObject* bin = nullptr);
    // Lets go without a push; the body stays as the pick-up left it, for the caller to place.
    void DropItem();

    GameObject* HeldObject() const;
    bool IsHolding() const { return HeldObject() != nullptr; }
    bool IsWalking() const { return isWalking_; }
    const Settings& GetSettings() const { return settings_; }

protected:
    void Start() override;
    void Update(float dt) override;
    // After all movement, so the sway reads this frame's look and the anchor's final pose.
    void LateUpdate(float dt) override;

private:
    bool Blocked(GameObject& held, bool intoBin, const GameObject* bin) const;
    void Release(GameObject& held);
    void SetColliderTriggers(bool trigger);
    void UpdateWalking();
    void Sway(Transform& held, float dt) const;

    Settings settings_;
    std::uint64_t heldId_ = 0; // 0: empty hands; an id, so a destroyed object is never touched
    // Each collider of the held object with what it was before it was carried, and the id of
    // its object, so that a collider whose object has gone is never touched.
    struct HeldCollider {
        BoxCollider* collider;
        std::uint64_t objectId;
        bool wasTrigger;
    };
    std::vector<HeldCollider> heldColliderArray_;
    glm::vec3 heldPositionOffset_{0.0f};
    glm::vec3 heldRotationOffset_{0.0f};
    float swapSpeed_ = 0.0f;
    glm::vec3 zRotationAxis_{0.0f, 0.0f, -1.0f};
    glm::vec3 xRotationAxis_{1.0f, 0.0f, 0.0f};
    bool isWalking_ = false;
};

} // namespace qm
