/*
 * Turns each catalog entry into a template that builds a whole piece of furniture on an empty
 * object. BuildPiece sets the order: body and collider, an empty preview child, parts registered
 * by other systems, the preview's meshes copied from what stands so far, and last the Furniture
 * class with its doors or bin points. Sizes come from the entry, and the piece's origin lies at
 * the middle of its foot, so the offsets here lift shapes by half their height.
 */
#include "game/furniture/FurnitureTemplates.hpp"

#include "game/furniture/AnimatedFurniture.hpp"
#include "game/furniture/FurnitureKinds.hpp"
#include "game/furniture/PlacingMode.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/core/Layers.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {

namespace {
constexpr const char* kTrashBinKind = "TrashBin";
constexpr float kMass = 1.0f;
// The preview's trigger stays a hair inside the piece, so pieces may stand flush side by side
// and its foot never reaches into the floor.
constexpr float kPreviewInset = 0.02f;
constexpr float kTallPiece = 0.6f;
constexpr float kDoorSeconds = 0.4f;
constexpr float kDoorOpenYaw = 100.0f;
constexpr float kCapThickness = 0.05f;
constexpr glm::vec4 kGlass{0.75f, 0.88f, 0.95f, 0.35f};

// A mesh with its place relative to the object that carries it; the offset moves only the drawing,
// not the object's origin.
struct Look {
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
};

// Told by kind name because the furniture type is shared with bins that do sell goods.
bool IsTrashBin(const FurnitureSO& so) {
    return so.furniture == kTrashBinKind;
}

bool HasDoors(const FurnitureSO& so) {
    return so.furnitureType == FurnitureType::Fridge || so.furnitureType == FurnitureType::Freezer;
}

// Composed shapes stand on the origin; stretched ones are centred and lifted onto it.
Look BodyLook(const FurnitureSO& so) {
    if (so.furnitureType == FurnitureType::Shelf) {
        return {MeshShape::Shelf, so.size, glm::vec3(0.0f)};
    }
    if (so.furnitureType == FurnitureType::CheckoutTable) {
        return {MeshShape::Counter, so.size, glm::vec3(0.0f)};
    }
    if (IsTrashBin(so)) {
        // The can ends where the closed cap sits, not at the entry's full height, so the lid
        // closes it without overlap.
        const glm::vec3 can(so.size.x, TrashBin::kCapClosedY, so.size.z);
        return {MeshShape::Cylinder, can, glm::vec3(0.0f, can.y * 0.5f, 0.0f)};
    }
    return {MeshShape::Box, so.size, glm::vec3(0.0f, so.size.y * 0.5f, 0.0f)};
}

// A bin is as solid as its can plus the closed lid, 0.05 above kCapClosedY. The preview's trigger
// uses the same box, so both agree on the space a piece takes.
glm::vec3 ColliderSize(const FurnitureSO& so) {
    return IsTrashBin(so) ? glm::vec3(so.size.x, TrashBin::kCapClosedY + kCapThickness, so.size.z) : so.size;
}

MeshRenderer& AddLook(GameObject& o, const Look& look, const glm::vec4& color) {
    auto& r = o.AddComponent<MeshRenderer>(look.shape, look.size, color);
    r.SetOffset(look.offset);
    return r;
}

// Half the piece's size goes into the carry offset, so its near side keeps the same distance
// however big it is. A piece 1 wide, 2 high and 0.5 deep is tall and gets (0.75, -0.6, -0.35); one
// 0.5 high and 0.5 deep gets (0, -0.05, -0.3). A height of exactly 0.6 still counts as low.
Furniture::Settings SettingsFor(const FurnitureSO& so) {
    Furniture::Settings s;
    s.furnitureID = so.ID;
    s.isDisplayFurniture = IsDisplayFurnitureKind(so);
    s.isStorageFurniture = IsStorageFurnitureKind(so);
    // Tall pieces are carried low and to the right, so the view ahead stays free for the preview.
    s.positionOffset = so.size.y > kTallPiece
                           ? glm::vec3(0.25f + 0.5f * so.size.x, -0.6f, -(0.1f + 0.5f * so.size.z))
                           : glm::vec3(0.0f, -0.05f, -(0.05f + 0.5f * so.size.z));
    return s;
}

void BuildBody(GameObject& piece, const FurnitureSO& so) {
    piece.SetTag(Tags::Furniture);
    piece.SetLayer(Layers::Furniture);
    AddLook(piece, BodyLook(so), glm::vec4(so.color, 1.0f));
    const glm::vec3 box = ColliderSize(so);
    piece.AddComponent<BoxCollider>(box, glm::vec3(0.0f, box.y * 0.5f, 0.0f));
    // Kinematic, so gravity and pushes don't move a standing piece.
    piece.AddComponent<Rigidbody>(kMass).SetKinematic(true);
}

// The inset is shared by opposite sides: a piece 1 high gets a trigger 0.98 high centred at 0.5,
// reaching from 0.01 to 0.99. The preview has no meshes yet; ShapePreview adds them.
GameObject& BuildPreview(GameObject& piece, const FurnitureSO& so) {
    GameObject& preview = piece.GetScene().CreateObject("PlacingMode", &piece.GetTransform());
    preview.SetActive(false);
    preview.SetLayer(piece.Layer());
    const glm::vec3 box = ColliderSize(so) - glm::vec3(kPreviewInset);
    preview.AddComponent<BoxCollider>(box, glm::vec3(0.0f, kPreviewInset * 0.5f + box.y * 0.5f, 0.0f))
        .SetTrigger(true);
    preview.AddComponent<PlacingMode>();
    return preview;
}

// A null transform means the mesh sits on the piece itself. Otherwise a child at height 1 with a
// mesh offset of 0.5 gives a copy at 1.5, measured from the piece.
void AddPreviewCopy(GameObject& preview, const MeshRenderer& part, const Transform* at) {
    auto& copy = preview.AddComponent<MeshRenderer>(part.Shape(), part.Size(), PlacingMode::GREEN_COLOR);
    // Parts stand unturned on their piece, so their place folds into the copy's offset.
    copy.SetOffset(at != nullptr ? at->LocalPosition() + at->LocalRotation() * part.Offset() : part.Offset());
    copy.SetPreview(PreviewTint::Valid);
}

// The preview takes the piece's own shape, part by part (a computer's desk, monitor and tower
// as a shelf's frame and boards), once every part is built.
void ShapePreview(GameObject& piece, GameObject& preview) {
    for (const auto& c : piece.Components()) {
        if (const auto* body = dynamic_cast<const MeshRenderer*>(c.get())) {
            AddPreviewCopy(preview, *body, nullptr);
        }
    }
    // Only direct children are visited, so a mesh nested deeper gets no copy in the preview.
    for (const Transform* child : piece.GetTransform().Children()) {
        // The preview is a child of the piece too. Visiting it would copy its own copies and grow
        // the component list while the loop walks it.
        if (&child->Owner() == &preview) {
            continue;
        }
        for (const auto& c : child->Owner().Components()) {
            if (const auto* part = dynamic_cast<const MeshRenderer*>(c.get())) {
                AddPreviewCopy(preview, *part, child);
            }
        }
    }
}

// The track carries the name of the hinge object made in BuildDoors, so the two must change
// together. Opening and closing are the same clip with the yaws swapped.
AnimationClip DoorClip(const char* name, float fromYaw, float toYaw) {
    AnimationClip clip(name, kDoorSeconds);
    clip.Track("Door")
        .EulerKey(0.0f, {0.0f, fromYaw, 0.0f}, Ease::OutCubic)
        .EulerKey(kDoorSeconds, {0.0f, toYaw, 0.0f});
    return clip;
}

// A glass door hinged at the front left corner; a positive turn swings it out towards the front.
void BuildDoors(GameObject& piece, const FurnitureSO& so) {
    GameObject& hinge = piece.GetScene().CreateObject("Door", &piece.GetTransform());
    hinge.SetLayer(piece.Layer());
    hinge.GetTransform().SetLocalPosition({-0.5f * so.size.x, 0.0f, -0.5f * so.size.z});
    const glm::vec3 door(so.size.x, so.size.y * 0.92f, 0.03f);
    // The mesh is shifted by half its width, so the hinge's origin lies on its left edge and the
    // door swings about that edge rather than its middle. At 0.92 of the height, a piece 2 high
    // gets a door from 0.08 to 1.92, lying just outside the front face.
    AddLook(hinge, {MeshShape::Box, door, {0.5f * door.x, 0.5f * so.size.y, -0.5f * door.z}}, kGlass);
    auto& clips = piece.AddComponent<ClipPlayer>();
    clips.AddClip(DoorClip(AnimatedFurniture::ANIMATION_OPEN, 0.0f, kDoorOpenYaw));
    clips.AddClip(DoorClip(AnimatedFurniture::ANIMATION_CLOSE, kDoorOpenYaw, 0.0f));
}

Transform& AddPoint(GameObject& piece, const char* name, const glm::vec3& local) {
    GameObject& point = piece.GetScene().CreateObject(name, &piece.GetTransform());
    point.SetLayer(piece.Layer());
    point.GetTransform().SetLocalPosition(local);
    return point.GetTransform();
}

// The points are children of the piece and move with it; the bin receives only pointers to them.
// The cap's origin is the underside of the lid, which is why its mesh is raised by half its
// thickness, and the lid stands out 3% of the bin's width on either side.
TrashBin::Points BuildTrashBinPoints(GameObject& piece, const FurnitureSO& so) {
    TrashBin::Points points;
    points.discardPosition = &AddPoint(piece, "DiscardPosition", {0.0f, so.size.y + 0.45f, 0.0f});
    points.trashPosition = &AddPoint(piece, "TrashPosition", {0.0f, 0.25f, 0.0f});
    points.cap = &AddPoint(piece, "Cap", {0.0f, TrashBin::kCapClosedY, 0.0f});
    const glm::vec3 lid(so.size.x * 1.06f, kCapThickness, so.size.z * 1.06f);
    AddLook(points.cap->Owner(), {MeshShape::Cylinder, lid, {0.0f, 0.5f * kCapThickness, 0.0f}},
            glm::vec4(so.color * 0.8f, 1.0f));
    return points;
}

Furniture& AddFurniture(GameObject& piece, const FurnitureSO& so) {
    const Furniture::Settings settings = SettingsFor(so);
    // A registered class wins over the built-in choices, even for a trash bin or a fridge. Such a
    // piece gets neither bin points nor doors from here, so its maker must add what its class
    // needs.
    if (const auto* make = FurnitureKinds::Of(piece.GetScene()).FurnitureClass(so.furniture)) {
        return (*make)(piece, settings, so);
    }
    if (IsTrashBin(so)) {
        return piece.AddComponent<TrashBin>(settings, BuildTrashBinPoints(piece, so));
    }
    if (HasDoors(so)) {
        // Doors and their clips go on first, so the ClipPlayer is already on the piece when
        // AnimatedFurniture is added.
        BuildDoors(piece, so);
        return piece.AddComponent<AnimatedFurniture>(settings);
    }
    return piece.AddComponent<Furniture>(settings);
}

void BuildPiece(GameObject& piece, const FurnitureSO& so) {
    // Everything wakes together when the pool first hands the piece out, fully built.
    piece.SetActive(false);
    BuildBody(piece, so);
    GameObject& preview = BuildPreview(piece, so);
    // Must come before ShapePreview, or the registered parts would be missing from the preview.
    // Doors and the bin's lid arrive later with AddFurniture, so the preview doesn't show them.
    FurnitureKinds::Of(piece.GetScene()).AddParts(piece, so);
    ShapePreview(piece, preview);
    AddFurniture(piece, so);
}
} // namespace

// The ID keeps entries of one kind apart: two shelves with IDs 3 and 4 become "Shelf#3" and
// "Shelf#4". Whoever asks for a template must build the name here too.
std::string FurnitureTemplateName(const FurnitureSO& so) {
    return so.furniture + "#" + std::to_string(so.ID);
}

bool IsDisplayFurnitureKind(const FurnitureSO& so) {
    if (IsTrashBin(so)) {
        return false; // a trash can shares the bin's type but holds nothing for sale
    }
    switch (so.furnitureType) {
    case FurnitureType::Shelf:
    case FurnitureType::Fridge:
    case FurnitureType::Freezer:
    case FurnitureType::Bin:
    case FurnitureType::GlassDisplay:
        return true;
    default:
        return false;
    }
}

// No type is in both this test and the display one, so a piece never counts as both.
bool IsStorageFurnitureKind(const FurnitureSO& so) {
    return so.furnitureType == FurnitureType::StorageRack;
}

// Nothing is built yet. FurnitureKinds is read when a piece is made, so a kind may still be
// registered after this call, as long as it comes before its first piece.
void RegisterFurnitureTemplates(Scene& scene, const Catalog& catalog) {
    for (const FurnitureSO& so : catalog.furnitureList) {
        // The entry is captured by value, so the template doesn't depend on the catalog staying
        // alive or unchanged.
        scene.Templates().Register(FurnitureTemplateName(so),
                                   [so](GameObject& piece) { BuildPiece(piece, so); });
    }
}

} // namespace qm
