/*
 * Assembles the first-person player out of tuning values from the store layout, passing a fallback
 * with each. The body is made first, because the camera rig is told to follow its transform. The
 * hand anchor hangs under the camera and gets its animator before the hold settings look that
 * animator up. The movement screen comes before the player controller, whose settings point at the
 * screen's stick and look area. Both controllers end up on the body, while the camera and the hand
 * are objects of their own.
 */
#include "game/player/PlayerRig.hpp"

#include "game/player/FirstPersonLook.hpp"
#include "game/player/HoldController.hpp"
#include "game/core/Layers.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/PlayerController.hpp"
#include "game/core/StoreLayout.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/visual/Camera.hpp"

namespace qm {

namespace {
// Both strings are component keys in the tuning rules too, so a rename here must be matched there,
// or the authored values are no longer found.
constexpr const char* kPlayer = "PlayerController";
constexpr const char* kHold = "HoldController";
// Transitions and the default state refer to animator states by these names, so each has to match
// a state that was added.
constexpr const char* kWalk = "Walk";
constexpr const char* kIdle = "Idle";

// Everything a carried object can bump into; the player's own body is never in the way.
constexpr std::uint32_t kThrowObstacles = Layers::Mask(Layers::Default) | Layers::Mask(Layers::Interactable) |
                                          Layers::Mask(Layers::Box) | Layers::Mask(Layers::Furniture) |
                                          Layers::Mask(Layers::Product);

GameObject& BuildBody(Scene& scene, const StoreLayout& layout) {
    const float radius = layout.Tuning(kPlayer, "radius", 0.3f);
    // With the fallback of 1.8 the collider's centre lies at 0.9, so the capsule reaches from 0 to
    // 1.8 above the origin. The eye height is tuned separately and does not follow this value.
    const float height = layout.Tuning(kPlayer, "height", 1.8f);
    GameObject& body = scene.CreateObject("Player");
    body.SetTag(Tags::Player);
    body.SetLayer(Layers::Ignore);
    body.GetTransform().SetPosition(layout.points.playerSpawn);
    // The capsule stands on the body's origin, so the origin is where the feet touch the floor.
    body.AddComponent<CapsuleCollider>(radius, height, glm::vec3(0.0f, height * 0.5f, 0.0f));
    auto& rigidbody = body.AddComponent<Rigidbody>(layout.Tuning(kPlayer, "mass", 1.0f));
    // All three axes are frozen, so contacts cannot tip the capsule over.
    rigidbody.SetFrozenRotation(glm::bvec3(true));
    // The camera follows this body, so uneven motion between physics steps would show in the whole
    // view.
    rigidbody.SetInterpolate(true);
    return body;
}

// The rig is not a child of the body; it is handed a pointer to the body's transform, which must
// stay valid while the rig follows it.
FirstPersonLook& BuildCameraRig(Scene& scene, const StoreLayout& layout, const Transform& body) {
    GameObject& rig = scene.CreateObject("PlayerCamera");
    auto& look = rig.AddComponent<FirstPersonLook>(layout.Tuning(kPlayer, "pitchLimit", 80.0f));
    look.SetFollow(&body, glm::vec3(0.0f, layout.Tuning(kPlayer, "eyeHeight", 1.6f), 0.0f));
    // The view starts level, with the spawn yaw and a pitch of 0.
    look.SetAngles(layout.points.playerSpawnYaw, 0.0f);
    rig.AddComponent<Camera>();
    return look;
}

// One bool drives both directions: true blends from idle to walk and false blends back. Its name
// comes from HoldController, so the graph and that controller share a single spelling.
AnimatorControllerData HandsController() {
    AnimatorControllerData hands;
    hands.AddBool(HoldController::kWalkingParameter, false);
    hands.AddState(AnimatorState(kIdle, 2.0f));
    hands.AddState(AnimatorState(kWalk, 0.6f));
    hands.AddTransition(kIdle, kWalk)
        .When(AnimatorCondition::Bool(HoldController::kWalkingParameter, true))
        .Duration(0.2f);
    hands.AddTransition(kWalk, kIdle)
        .When(AnimatorCondition::Bool(HoldController::kWalkingParameter, false))
        .Duration(0.2f);
    hands.SetDefaultState(kIdle);
    return hands;
}

// Each fallback is the default already held in s, so a value the layout leaves out keeps the
// setting's own default.
HoldController::Settings HoldSettings(const StoreLayout& layout, Transform& camera, GameObject& hand) {
    HoldController::Settings s;
    s.holderTransform = &hand.GetTransform();
    // The animator must already be on the hand when this runs.
    s.holderAnimator = hand.GetComponent<Animator>();
    s.mainCamTransform = &camera;
    s.swayScale = layout.Tuning(kHold, "swayScale", s.swayScale);
    s.swapClamp = layout.Tuning(kHold, "swapClamp", s.swapClamp);
    s.swapRotationSpeed = layout.Tuning(kHold, "swapRotationSpeed", s.swapRotationSpeed);
    s.forwardThrowForce = layout.Tuning(kHold, "forwardThrowForce", s.forwardThrowForce);
    s.upwardThrowForce = layout.Tuning(kHold, "upwardThrowForce", s.upwardThrowForce);
    s.raycastDistance = layout.Tuning(kHold, "raycastDistance", s.raycastDistance);
    s.overlapCastDistance = layout.Tuning(kHold, "overlapCastDistance", s.overlapCastDistance);
    s.interactionLayer = kThrowObstacles;
    return s;
}

PlayerController::Settings MoveSettings(const StoreLayout& layout, MovementUI& screen,
                                        FirstPersonLook& look) {
    PlayerController::Settings s;
    // These pointers refer to parts of the screen, so the screen has to outlive the controller
    // that receives them.
    s.movementJoystick = &screen.MovementJoystick();
    s.lookArea = &screen.LookArea();
    s.playerVCam = &look;
    s.moveSpeed = layout.Tuning(kPlayer, "moveSpeed", s.moveSpeed);
    s.inputMovementSmooth = layout.Tuning(kPlayer, "inputMovementSmooth", s.inputMovementSmooth);
    s.cameraRotateSensitivity = layout.Tuning(kPlayer, "cameraRotateSensitivity", s.cameraRotateSensitivity);
    return s;
}
} // namespace

void BuildPlayer(Scene& scene, const StoreLayout& layout, Canvas& canvas) {
    GameObject& body = BuildBody(scene, layout);
    FirstPersonLook& look = BuildCameraRig(scene, layout, body.GetTransform());

    GameObject& hand = scene.CreateObject("HandAnchor", &look.GetTransform());
    // The offset is local to the camera: the fallback puts the hand 0.35 below the eye and 0.6
    // ahead of it, forward being negative z.
    hand.GetTransform().SetLocalPosition(layout.TuningVec3(kHold, "holderOffset", {0.0f, -0.35f, -0.6f}));
    hand.AddComponent<Animator>(HandsController());

    auto& screen = scene.CreateObject("MovementUI").AddComponent<MovementUI>(canvas);
    body.AddComponent<PlayerController>(MoveSettings(layout, screen, look));
    body.AddComponent<HoldController>(HoldSettings(layout, look.GetTransform(), hand));
}

} // namespace qm
