#include "game/boxes/StorageRackParts.hpp"

#include "game/boxes/Storage.hpp"
#include "game/boxes/StorageSlot.hpp"
#include "game/furniture/FurnitureKinds.hpp"
#include "game/furniture/SlotGrid.hpp"
#include "game/core/Layers.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace qm {

namespace {

// Wide and tall enough for the largest storage grid of any box kind.
constexpr float kMinSlotWidth = 0.78f;
constexpr float kMinLevelHeight = 0.62f;
constexpr float kBottomBoard = 0.08f;
constexpr float kBoardThickness = 0.02f;
constexpr float kMargin = 0.02f;
constexpr float kStandDistance = 0.6f;
// The aiming volume reaches a little out of the rack's front, so a ray that sees triggers meets
// it before the rack's own body.
constexpr float kAimReach = 0.04f;

void AddSlot(GameObject& piece, const std::string& name, const glm::vec3& at, const glm::vec3& space,
             const glm::vec4& color) {
    Scene& scene = piece.GetScene();
    GameObject& slot = scene.CreateObject(name, &piece.GetTransform());
    slot.SetLayer(Layers::Furniture);
    slot.GetTransform().SetLocalPosition(at);
    auto& board =
        slot.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(space.x, kBoardThickness, space.z), color);
    board.SetOffset({0.0f, -kBoardThickness * 0.5f, 0.0f});
    // The box unit's aim finds the slot by this volume; it pushes nothing.
    const glm::vec3 aim{space.x, space.y, space.z + kMargin + kAimReach};
    auto& volume =
        slot.AddComponent<BoxCollider>(aim, glm::vec3(0.0f, space.y * 0.5f, -(kMargin + kAimReach) * 0.5f));
    volume.SetTrigger(true);
    GameObject& area = scene.CreateObject("ProductArea", &slot.GetTransform());
    area.SetLayer(Layers::Furniture);
    slot.AddComponent<StorageSlot>(&board, area.GetTransform());
    slot.SetActive(false);
}

} // namespace

void AddStorageRackParts(GameObject& piece, const FurnitureSO& so) {
    const SlotGrid grid = SlotGrid::For(so.size, {kMinSlotWidth, kMinLevelHeight, kBottomBoard, kMargin});
    const glm::vec4 steel(so.color * 0.85f, 1.0f);
    for (std::size_t k = 0; k < grid.places.size(); ++k) {
        AddSlot(piece, "StorageSlot" + std::to_string(k), grid.places[k], grid.space, steel);
    }
    Transform& stand = SlotGrid::AddStandingPoint(piece, "StoragePosition", so.size.z, kStandDistance);
    piece.AddComponent<Storage>(stand);
}

void RegisterStorageRackParts(Scene& scene, const Catalog& catalog) {
    std::set<std::string> kinds;
    for (const FurnitureSO& so : catalog.furnitureList) {
        if (so.furnitureType == FurnitureType::StorageRack) {
            kinds.insert(so.furniture);
        }
    }
    FurnitureKinds& registry = FurnitureKinds::Of(scene);
    for (const std::string& kind : kinds) {
        registry.AddPart(kind, AddStorageRackParts);
    }
}

} // namespace qm
