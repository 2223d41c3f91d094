/*
 * Builds a workbench out of child objects of a furniture piece, sized from its FurnitureSO.
 * AddWorkbenchLook shapes the visible bench, while AddWorkbench makes the camera, the leave point,
 * the spawn point and the animated carton, then hands them to a new Workbench as its Points.
 * Positions are local to the piece, with y = 0 at the floor and the bench top at so.size.y. The
 * view and the carton start inactive and wait for the Workbench to turn them on.
 */
#include "game/workbench/WorkbenchParts.hpp"

#include "game/store/Catalog.hpp"
#include "game/workbench/Workbench.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <string>

namespace qm {

namespace {

constexpr float kTopThickness = 0.06f;
constexpr float kLegSide = 0.07f;
constexpr glm::vec4 kMat{0.18f, 0.42f, 0.32f, 1.0f};
constexpr glm::vec4 kCard{0.96f, 0.9f, 0.74f, 1.0f};
constexpr glm::vec4 kTape{0.78f, 0.66f, 0.42f, 1.0f};
constexpr glm::vec4 kCarton{0.72f, 0.55f, 0.34f, 1.0f};
constexpr glm::vec3 kCartonSize{0.3f, 0.16f, 0.22f};
constexpr float kLidThickness = 0.015f;
// The lid hangs above the open carton, comes down onto it and is pressed shut by the tape.
constexpr float kLidRaised = 0.22f;
// Shorter than WorkbenchInteraction::kPackingSeconds, 3.3 against 3.5, so the clip can finish
// before the player stands up and the carton is turned off.
constexpr float kPackSeconds = 3.3f;
// Seen from above the player's seat, looking down at the carton on the top.
constexpr float kViewHeight = 0.75f;
constexpr float kViewBack = 0.55f;
constexpr float kViewPitch = -50.0f;
constexpr float kLeaveStep = 0.7f;

// The position is the centre of the part, so one resting on a surface is raised by half its
// height. Parts take their parent's layer.
MeshRenderer& AddPart(GameObject& parent, const char* name, MeshShape shape, glm::vec3 size, glm::vec3 at,
                      glm::vec4 color) {
    GameObject& part = parent.GetScene().CreateObject(name, &parent.GetTransform());
    part.SetLayer(parent.Layer());
    part.GetTransform().SetLocalPosition(at);
    return part.AddComponent<MeshRenderer>(shape, size, color);
}

Transform& AddPoint(GameObject& piece, const char* name, glm::vec3 at, glm::vec3 angles = glm::vec3(0.0f)) {
    GameObject& point = piece.GetScene().CreateObject(name, &piece.GetTransform());
    point.SetLayer(piece.Layer());
    point.GetTransform().SetLocalPosition(at);
    point.GetTransform().SetLocalEulerAngles(angles);
    return point.GetTransform();
}

// The camera hangs above and in front of the bench, with a negative pitch to look down. It starts
// inactive so that it does not compete with the player's camera.
GameObject& BuildView(GameObject& piece, const FurnitureSO& so) {
    GameObject& view = piece.GetScene().CreateObject("WorkbenchCamera", &piece.GetTransform());
    view.GetTransform().SetLocalPosition({0.0f, so.size.y + kViewHeight, 0.5f * so.size.z + kViewBack});
    view.GetTransform().SetLocalEulerAngles({kViewPitch, 0.0f, 0.0f});
    view.AddComponent<Camera>();
    view.SetActive(false);
    return view;
}

// The track names must match the "Lid" and "Tape" objects made in BuildPackingProp. The times come
// from Workbench's cue constants, which keeps picture and sound together when those change.
AnimationClip PackClip() {
    AnimationClip clip(Workbench::kPackClip, kPackSeconds);
    // Height of the lid's centre when it rests on the carton: 0.16 + 0.0075 = 0.1675.
    const float closed = kCartonSize.y + 0.5f * kLidThickness;
    clip.Track("Lid")
        .PositionKey(0.0f, {0.0f, closed + kLidRaised, 0.0f})
        .PositionKey(Workbench::kLidDownSeconds, {0.0f, closed, 0.0f}, Ease::OutCubic)
        .PositionKey(kPackSeconds, {0.0f, closed, 0.0f});
    // The tape has no width until the last card cue's step is over, at 1.65 + 5 * 0.083 = 2.065
    // seconds, then spreads along x until 2.8. Without the second key it would start growing at
    // once.
    clip.Track("Tape")
        .ScaleKey(0.0f, {0.0f, 1.0f, 1.0f})
        .ScaleKey(Workbench::kFirstCardSeconds + Workbench::kCardCues * Workbench::kCardStepSeconds,
                  {0.0f, 1.0f, 1.0f})
        .ScaleKey(Workbench::kTapedSeconds, {1.0f, 1.0f, 1.0f});
    return clip;
}

// The carton stands on the top at the bundle box's spot; hidden until packing starts.
GameObject& BuildPackingProp(GameObject& piece, const glm::vec3& at, ClipPlayer*& animation) {
    GameObject& prop = piece.GetScene().CreateObject("PackingProp", &piece.GetTransform());
    prop.SetLayer(piece.Layer());
    prop.GetTransform().SetLocalPosition(at);
    AddPart(prop, "Carton", MeshShape::Box, kCartonSize, {0.0f, 0.5f * kCartonSize.y, 0.0f}, kCarton);
    const glm::vec3 lid{kCartonSize.x + 0.01f, kLidThickness, kCartonSize.z + 0.01f};
    GameObject& lidObject =
        AddPart(prop, "Lid", MeshShape::Box, lid, {0.0f, kCartonSize.y + kLidRaised, 0.0f}, kCarton * 0.9f)
            .Object();
    // A child of the lid, so it rides down with it. Slightly wider than the lid, it shows at both
    // ends.
    AddPart(lidObject, "Tape", MeshShape::Box, {lid.x + 0.004f, 0.004f, 0.05f},
            {0.0f, 0.5f * kLidThickness, 0.0f}, kTape);
    animation = &prop.AddComponent<ClipPlayer>();
    animation->AddClip(PackClip());
    prop.SetActive(false);
    return prop;
}

} // namespace

void AddWorkbenchLook(GameObject& piece, const FurnitureSO& so) {
    const glm::vec4 darker(so.color * 0.7f, 1.0f);
    const float w = so.size.x;
    const float d = so.size.z;
    const float h = so.size.y;
    // The piece's own mesh is shrunk to a slab and lifted so that its upper face lies at h; legs
    // of h - kTopThickness then meet it from below.
    if (auto* top = piece.GetComponent<MeshRenderer>()) {
        top->SetSize({w, kTopThickness, d});
        top->SetOffset({0.0f, h - 0.5f * kTopThickness, 0.0f});
        top->SetTexture("wood");
    }
    const float legH = h - kTopThickness;
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            // Leg centres sit one leg side in from the edges, so the outer faces are 0.035 inside
            // the top's outline.
            AddPart(piece, "BenchLeg", MeshShape::Box, {kLegSide, legH, kLegSide},
                    {x * (0.5f * w - kLegSide), 0.5f * legH, z * (0.5f * d - kLegSide)}, darker);
        }
    }
    AddPart(piece, "BenchShelf", MeshShape::Box, {w - 0.2f, 0.03f, d - 0.15f}, {0.0f, 0.18f, 0.0f}, darker);
    AddPart(piece, "CuttingMat", MeshShape::Box, {0.5f * w, 0.006f, 0.7f * d}, {0.0f, h + 0.003f, 0.0f},
            kMat);
    // The mat reaches 0.25 * w from the middle, so at 0.36 * w the cards and the tape roll lie
    // beside it on the bare top: for w = 1.2 the mat ends at 0.3 and they sit at 0.432.
    AddPart(piece, "CardStack", MeshShape::Box, {0.063f, 0.04f, 0.088f}, {-0.36f * w, h + 0.02f, 0.05f},
            kCard);
    AddPart(piece, "TapeRoll", MeshShape::Cylinder, {0.1f, 0.05f, 0.1f}, {0.36f * w, h + 0.025f, -0.1f},
            kTape);
}

Furniture& AddWorkbench(GameObject& piece, const Furniture::Settings& settings, const FurnitureSO& so) {
    // The carton stands on the cutting mat, whose upper face is 0.006 above the top.
    const glm::vec3 spot{0.0f, so.size.y + 0.006f, 0.0f};
    Workbench::Points points;
    points.viewCamera = &BuildView(piece, so);
    points.leaveTransform = &AddPoint(piece, "LeavePosition", {0.0f, 0.0f, 0.5f * so.size.z + kLeaveStep});
    points.bundleBoxSpawnTransform = &AddPoint(piece, "BundleBoxSpawn", spot + glm::vec3(0.0f, 0.1f, 0.0f));
    // Also fills points.bundleBoxAnimation through its last parameter, so it must run before the
    // points are passed to the Workbench.
    points.packingProp = &BuildPackingProp(piece, spot, points.bundleBoxAnimation);
    return piece.AddComponent<Workbench>(settings, points);
}

} // namespace qm
